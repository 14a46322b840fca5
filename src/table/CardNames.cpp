#include "CardNames.h"

#include "CardLib.h"
#include "KeyboardFocus.h"

#include <QCoreApplication>

#include <array>

namespace {

// Every word here is said by the screen reader, so each goes through the translation.
QString translated(const char* text) {
    return QCoreApplication::translate("CardNames", text);
}

constexpr std::array<const char*, 13> kRanks = {
    QT_TRANSLATE_NOOP("CardNames", "Ace"),   QT_TRANSLATE_NOOP("CardNames", "Two"),
    QT_TRANSLATE_NOOP("CardNames", "Three"), QT_TRANSLATE_NOOP("CardNames", "Four"),
    QT_TRANSLATE_NOOP("CardNames", "Five"),  QT_TRANSLATE_NOOP("CardNames", "Six"),
    QT_TRANSLATE_NOOP("CardNames", "Seven"), QT_TRANSLATE_NOOP("CardNames", "Eight"),
    QT_TRANSLATE_NOOP("CardNames", "Nine"),  QT_TRANSLATE_NOOP("CardNames", "Ten"),
    QT_TRANSLATE_NOOP("CardNames", "Jack"),  QT_TRANSLATE_NOOP("CardNames", "Queen"),
    QT_TRANSLATE_NOOP("CardNames", "King")};

// The ranks as the pair of them is named: "Pair of %1 taken".
constexpr std::array<const char*, 13> kRanksPlural = {
    QT_TRANSLATE_NOOP("CardNames", "Aces"),   QT_TRANSLATE_NOOP("CardNames", "Twos"),
    QT_TRANSLATE_NOOP("CardNames", "Threes"), QT_TRANSLATE_NOOP("CardNames", "Fours"),
    QT_TRANSLATE_NOOP("CardNames", "Fives"),  QT_TRANSLATE_NOOP("CardNames", "Sixes"),
    QT_TRANSLATE_NOOP("CardNames", "Sevens"), QT_TRANSLATE_NOOP("CardNames", "Eights"),
    QT_TRANSLATE_NOOP("CardNames", "Nines"),  QT_TRANSLATE_NOOP("CardNames", "Tens"),
    QT_TRANSLATE_NOOP("CardNames", "Jacks"),  QT_TRANSLATE_NOOP("CardNames", "Queens"),
    QT_TRANSLATE_NOOP("CardNames", "Kings")};

const char* suitWord(int32_t suit) {
    switch (suit) {
    case kSuitClubs:
        return QT_TRANSLATE_NOOP("CardNames", "Clubs");
    case kSuitDiamonds:
        return QT_TRANSLATE_NOOP("CardNames", "Diamonds");
    case kSuitHearts:
        return QT_TRANSLATE_NOOP("CardNames", "Hearts");
    case kSuitSpades:
        return QT_TRANSLATE_NOOP("CardNames", "Spades");
    default:
        return "";
    }
}

} // namespace

QString rankName(int32_t rank) {
    if (rank < 0 || rank >= static_cast<int32_t>(kRanks.size()))
        return {};
    return translated(kRanks[static_cast<size_t>(rank)]);
}

QString rankPluralName(int32_t rank) {
    if (rank < 0 || rank >= static_cast<int32_t>(kRanksPlural.size()))
        return {};
    return translated(kRanksPlural[static_cast<size_t>(rank)]);
}

QString suitName(int32_t suit) {
    const char* word = suitWord(suit);
    return *word ? translated(word) : QString();
}

QString faceName(int32_t faceId) {
    if (faceId < 0 || faceId >= kFaces)
        return {};
    //: A card: %1 is its rank ("Queen"), %2 its suit ("Hearts").
    return QCoreApplication::translate("CardNames", "%1 of %2")
        .arg(rankName(rankOf(faceId)), suitName(faceId % 4));
}

QString placeName(int position) {
    return QCoreApplication::translate("CardNames", "row %1, place %2")
        .arg(QString::number(rowNumberOf(position)), QString::number(placeInRowOf(position)));
}

QString placeDescription(const CardTable& cards, int position) {
    QString state;
    if (!cards.isOnTable(position))
        state = translated(QT_TRANSLATE_NOOP("CardNames", "taken"));
    else if (cards(position, CardFaceDown) != 0)
        state = translated(QT_TRANSLATE_NOOP("CardNames", "face down"));
    else
        state = faceName(cards(position, CardValue));
    return placeName(position) + QStringLiteral(", ") + state;
}
