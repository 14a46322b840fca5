#include "CardNames.h"

#include "CardLib.h"
#include "KeyboardFocus.h"

#include <array>

namespace {

constexpr std::array<const char*, 13> kRanks = {"Ace",  "Two",   "Three", "Four", "Five",
                                                "Six",  "Seven", "Eight", "Nine", "Ten",
                                                "Jack", "Queen", "King"};

const char* suitWord(int32_t suit) {
    switch (suit) {
    case kSuitClubs:
        return "Clubs";
    case kSuitDiamonds:
        return "Diamonds";
    case kSuitHearts:
        return "Hearts";
    case kSuitSpades:
        return "Spades";
    default:
        return "";
    }
}

} // namespace

QString rankName(int32_t rank) {
    if (rank < 0 || rank >= static_cast<int32_t>(kRanks.size()))
        return {};
    return QString::fromLatin1(kRanks[static_cast<size_t>(rank)]);
}

QString rankPluralName(int32_t rank) {
    const QString name = rankName(rank);
    if (name.isEmpty())
        return name;
    return name + (name.endsWith(QLatin1Char('x')) ? QStringLiteral("es") : QStringLiteral("s"));
}

QString suitName(int32_t suit) {
    return QString::fromLatin1(suitWord(suit));
}

QString faceName(int32_t faceId) {
    if (faceId < 0 || faceId >= kFaces)
        return {};
    return rankName(rankOf(faceId)) + QStringLiteral(" of ") + suitName(faceId % 4);
}

QString placeName(int position) {
    return QStringLiteral("row %1, place %2")
        .arg(rowNumberOf(position))
        .arg(placeInRowOf(position));
}

QString placeDescription(const CardTable& cards, int position) {
    QString state;
    if (!cards.isOnTable(position))
        state = QStringLiteral("taken");
    else if (cards(position, CardFaceDown) != 0)
        state = QStringLiteral("face down");
    else
        state = faceName(cards(position, CardValue));
    return placeName(position) + QStringLiteral(", ") + state;
}
