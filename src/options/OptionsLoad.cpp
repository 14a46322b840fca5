/*
 * Sets defaults before readSettings can replace them, and derives the display names last, from the
 * final kinds and typed names.
 */
#include "OptionsLoad.h"

#include "CardLib.h"
#include "CommonVariables.h"
#include "OptionValues.h"
#include "PlayerNames.h"

void loadOptions(OptionValues& values, CommonVariables& common,
                 const std::function<void()>& readSettings) {
    values.setValuesAtLoad();
    common.CardBack = kDefaultBackId;
    if (readSettings)
        readSettings();
    SetPlayerNames(values, common);
}
