// Deriving the players' display names from their kinds and typed names.
#pragma once

struct OptionValues;
struct CommonVariables;

// Trims the typed names (spaces only), puts a default into an empty one, then derives
// PlayerNames: a computer is "Chip" (or "Meg" beside another "Chip"), and equal names get
// " (1)" and " (2)".
void SetPlayerNames(OptionValues& options, CommonVariables& common);
