// Lines 1 to 19 of the settings file as the game writes them from the starting options;
// the four frame lines that follow depend on the window.
// The desktop tests read the list from here too (tests/desktop/common.sh): keep one quoted
// line to a row, indented by four blanks.
#pragma once

#include <QStringList>

inline const QStringList kDefaultOptionLines{
    "[Pairlore]",
    " ",
    "Player 1 = Person",
    "Player 1 Person Name = Player One",
    "Player 1 Computer Skill = 5",
    " ",
    "Player 2 = Person",
    "Player 2 Person Name = Player Two",
    "Player 2 Computer Skill = 5",
    " ",
    "Match Flip Time = 2",
    "No Match Flip Time = 3",
    "Time Between Computer Selections = 3",
    "Time Between Computer Matches = 15",
    " ",
    "Card Back = Island",
    " ",
    "Save Options on Exit = No",
    " ",
};
