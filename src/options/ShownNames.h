// The one place where a stored name meets the text a player reads. The settings file keeps
// the English names whatever the language: a card back's name ("Island") and the default
// typed names of the players ("Player One", "Player Two"). Shown, they are in the player's
// language; a name that is none of these (a name the player typed, a back name from the
// file that matches no back) is shown as it is.
#pragma once

#include <QString>

// The back's name in the player's language when `stored` names one of the fourteen backs
// exactly; otherwise `stored` unchanged.
QString shownBackName(const QString& stored);

// The default names "Player One" and "Player Two" in the player's language; any other typed
// name unchanged.
QString shownPlayerName(const QString& typed);

// The reverse of shownPlayerName for what the name box holds: the shown default name of
// player one or two gives back the English one, so the file stays the same in every
// language; any other text is the typed name itself.
QString typedPlayerName(const QString& shown);
