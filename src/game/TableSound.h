// What a player may hear of the table. A header of its own, so that the sound player can name
// the sounds without linking the turn engine.
#pragma once

enum class TableSound {
    CardTurned, // a card turns face up
    PairTaken,  // a pair leaves the table
    GameWon,    // the last pair is taken and the result shows
};
