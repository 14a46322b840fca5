// Deriving the players' display names from their kinds and typed names.
#pragma once

struct OptionValues;
struct CommonVariables;

// Trims the typed names (spaces only), puts a default into an empty one, then derives
// PlayerNames: a person's typed name as shown (a default name in the player's language), a
// computer "Chip" (or "Meg" beside another "Chip") in every language, and equal names get
// " (1)" and " (2)".
void SetPlayerNames(OptionValues& options, CommonVariables& common);
