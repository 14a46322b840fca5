// The words for cards and places that the game says aloud: a face as "Queen of Hearts", a
// rank's pair as "Queens", and a place on the table as "row 2, place 5" with its state.
// They are in the player's language; the comments give the English ones.
#pragma once

#include "CardTable.h"

#include <QString>

#include <cstdint>

// The grammatical form a face's name takes in the sentence it goes into. In English both
// are "Queen of Hearts"; other languages add an article or change the case.
enum class CardForm {
    Named,  // standing alone: "row 2, place 5, Queen of Hearts"
    Turned, // what is turned over: "Anna turns the Queen of Hearts"
};

// "Queen of Hearts" for face id 0..51, in the form its sentence needs.
QString faceName(int32_t faceId, CardForm form = CardForm::Named);
// A rank's pair as "Pair of %1 taken" names it: "Aces", "Twos" ... "Kings" for rank 0..12.
QString pairName(int32_t rank);

// "row 2, place 5": the position's row 1..6 and its place within that row.
QString placeName(int position);
// The place and what lies there: "row 2, place 5, face down", "row 2, place 5, Queen of
// Hearts" when its face shows, "row 2, place 5, taken" once the pair left the table. A card
// lying face down is never named.
QString placeDescription(const CardTable& cards, int position);
