// Deriving the players' display names from their kinds and typed names, and setting a name
// into a sentence.
#pragma once

#include <QString>

struct OptionValues;
struct CommonVariables;

// Trims the typed names (spaces only), puts a default into an empty one, then derives
// PlayerNames: a person's typed name as shown (a default name in the player's language), a
// computer "Chip" (or "Meg" beside another "Chip") in every language, and equal names get
// " (1)" and " (2)".
void SetPlayerNames(OptionValues& options, CommonVariables& common);

// The name a computer plays under ("Chip"), the same in every language.
QString computerPlayerName();

// A display name as it is set into the game's sentences (panels, winner, announcements).
// A name that holds right-to-left letters or bidirectional controls could reorder the text
// around it, so it is set off as a Unicode isolate (FSI ... PDI); stray controls that would
// end the isolate early are left out and isolates it leaves open are closed. Any other name
// is returned as it is. The stored names never change.
QString isolatedName(const QString& name);
