// The words for cards and places that the game says aloud: a face as "Queen of Hearts", a
// rank's pair as "Queens", and a place on the table as "row 2, place 5" with its state.
// They are in the player's language; the comments give the English ones.
#pragma once

#include "CardTable.h"

#include <QString>

#include <cstdint>

// "Ace", "Two" ... "Ten", "Jack", "Queen", "King" for rank 0..12.
QString rankName(int32_t rank);
// "Aces", "Twos" ... "Sixes" ... "Kings".
QString rankPluralName(int32_t rank);
// "Clubs", "Diamonds", "Hearts", "Spades" for suit 0..3 (face id % 4).
QString suitName(int32_t suit);
// "Queen of Hearts" for face id 0..51.
QString faceName(int32_t faceId);

// "row 2, place 5": the position's row 1..6 and its place within that row.
QString placeName(int position);
// The place and what lies there: "row 2, place 5, face down", "row 2, place 5, Queen of
// Hearts" when its face shows, "row 2, place 5, taken" once the pair left the table. A card
// lying face down is never named.
QString placeDescription(const CardTable& cards, int position);
