// The options as the program starts with them, before any window shows them.
#pragma once

#include <functional>

struct CommonVariables;
struct OptionValues;

// The start-up load: both players persons, the back "Island", the skills and delays their
// defaults; then `readSettings` (which fills the values from the settings file and may
// place the main window); then the players' shown names.
void loadOptions(OptionValues& values, CommonVariables& common,
                 const std::function<void()>& readSettings);
