/*
 * Builds the player-language wording for cards and places from fixed tables of English phrases.
 * The tables are only marked for translation where they stand; the lookup happens on each call, so
 * a translator installed later still takes effect. Face ids and ranks serve directly as table
 * indexes, which makes the order of the entries part of the code's meaning. A place's description
 * joins its row and place with a state, and that state borrows the standing-alone face name when
 * the card shows.
 */
#include "CardNames.h"

#include "CardLib.h"
#include "KeyboardFocus.h"

#include <QCoreApplication>

#include <array>

namespace {

// A text with the disambiguation that tells a translator which sentence it goes into.
struct Phrase {
    // The English text, which is both the key for the lookup and what the player sees when no
    // translation is found. It must stay first, because QT_TRANSLATE_NOOP3 expands to a braced
    // pair of text and disambiguation in that order.
    const char* source;
    // Part of the lookup key too: "Queen of Hearts" with "turned" and "Queen of Hearts" without it
    // are two separate entries in a translation, so this must reach the lookup unchanged.
    const char* comment;
};

// The context given here has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses
// and the English text comes back. A null comment looks up the entry that has no disambiguation,
// as the standing-alone faces and the states "taken" and "face down" need.
QString translated(const char* text, const char* comment = nullptr) {
    return QCoreApplication::translate("CardNames", text, comment);
}

// Every face is named whole, not put together from a rank and a suit, so that a language
// can give each the article, case and word order its sentences need ("la dame de cœur",
// "damę kier", "die Herz-Dame"). Face id = rank * 4 + suit (clubs, diamonds, hearts, spades).

// A face standing alone, as a place on the table says what lies there.
constexpr std::array<const char*, kFaces> kFaceNames = {
    QT_TRANSLATE_NOOP("CardNames", "Ace of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Ace of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Ace of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Ace of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Two of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Two of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Two of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Two of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Three of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Three of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Three of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Three of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Four of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Four of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Four of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Four of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Five of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Five of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Five of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Five of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Six of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Six of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Six of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Six of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Seven of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Seven of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Seven of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Seven of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Eight of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Eight of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Eight of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Eight of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Nine of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Nine of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Nine of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Nine of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Ten of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Ten of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Ten of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Ten of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Jack of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Jack of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Jack of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Jack of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "Queen of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "Queen of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "Queen of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "Queen of Spades"),
    QT_TRANSLATE_NOOP("CardNames", "King of Clubs"),
    QT_TRANSLATE_NOOP("CardNames", "King of Diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "King of Hearts"),
    QT_TRANSLATE_NOOP("CardNames", "King of Spades"),
};

// A face as the thing turned over in "%1 turns the %2".
constexpr std::array<Phrase, kFaces> kTurnedFaceNames = {{
    QT_TRANSLATE_NOOP3("CardNames", "Ace of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Ace of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Ace of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Ace of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Two of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Two of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Two of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Two of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Three of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Three of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Three of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Three of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Four of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Four of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Four of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Four of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Five of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Five of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Five of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Five of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Six of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Six of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Six of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Six of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Seven of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Seven of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Seven of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Seven of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Eight of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Eight of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Eight of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Eight of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Nine of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Nine of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Nine of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Nine of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Ten of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Ten of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Ten of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Ten of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Jack of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Jack of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Jack of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Jack of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Queen of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Queen of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Queen of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "Queen of Spades", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "King of Clubs", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "King of Diamonds", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "King of Hearts", "turned"),
    QT_TRANSLATE_NOOP3("CardNames", "King of Spades", "turned"),
}};

// The ranks as a pair of them is named in "Pair of %1 taken".
constexpr std::array<Phrase, 13> kPairNames = {{
    QT_TRANSLATE_NOOP3("CardNames", "Aces", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Twos", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Threes", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Fours", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Fives", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Sixes", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Sevens", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Eights", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Nines", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Tens", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Jacks", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Queens", "pair taken"),
    QT_TRANSLATE_NOOP3("CardNames", "Kings", "pair taken"),
}};

} // namespace

// The id picks the entry directly: the Queen of Hearts is rank 11, suit 2, so 11 * 4 + 2 = 46, and
// entry 46 of either face table is that card. Both tables must therefore keep the same order, by
// rank and then by suit.
QString faceName(int32_t faceId, CardForm form) {
    // An id outside the tables gives an empty text. This covers the -1 that CardTable::ForgetFaces
    // stores for an unknown face, and it has to come before the cast below, which would turn -1
    // into a huge index.
    if (faceId < 0 || faceId >= kFaces)
        return {};
    const auto face = static_cast<size_t>(faceId);
    // Only this form carries a disambiguation, so its text and comment are passed together; any
    // other form falls through to the plain names.
    if (form == CardForm::Turned)
        return translated(kTurnedFaceNames[face].source, kTurnedFaceNames[face].comment);
    return translated(kFaceNames[face]);
}

// Ranks count from 0 for the Aces, so 11 gives "Queens". These are plurals with their own
// disambiguation, not derived from the face names.
QString pairName(int32_t rank) {
    // The upper limit comes from the table itself, and a rank of -1, as stored for a forgotten
    // face, yields an empty text.
    if (rank < 0 || rank >= static_cast<int32_t>(kPairNames.size()))
        return {};
    const Phrase& pair = kPairNames[static_cast<size_t>(rank)];
    return translated(pair.source, pair.comment);
}

// The position is not checked here; callers pass one that lies on the table, counted from 1 as
// CardTable counts.
QString placeName(int position) {
    // The phrase is translated whole, with its markers, so a language may put the place before the
    // row. Both numbers go in with a single arg call, which replaces the two markers in one pass
    // and takes strings, hence the conversions.
    return QCoreApplication::translate("CardNames", "row %1, place %2")
        .arg(QString::number(rowNumberOf(position)), QString::number(placeInRowOf(position)));
}

// The state is settled in a fixed order: taken, then face down, then the face. The face value is
// read only in the last case, which is what keeps a hidden card's name from being spoken.
QString placeDescription(const CardTable& cards, int position) {
    QString state;
    // Asked first, so a card that has left the table is "taken" whatever its face-down flag and
    // value still hold.
    if (!cards.isOnTable(position))
        state = translated(QT_TRANSLATE_NOOP("CardNames", "taken"));
    else if (cards(position, CardFaceDown) != 0)
        state = translated(QT_TRANSLATE_NOOP("CardNames", "face down"));
    else
        state = faceName(cards(position, CardValue));
    // The comma is joined on outside the translation, so the place comes before the state in every
    // language.
    return placeName(position) + QStringLiteral(", ") + state;
}
