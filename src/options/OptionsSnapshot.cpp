/*
 * Copies the options and the main window's placement into a snapshot and back again. CardBack is
 * not part of the copy: both directions derive it from the back's name. PlayerNames is not updated
 * here either.
 */
#include "OptionsSnapshot.h"

#include "CardBackChoice.h"
#include "CommonVariables.h"

namespace {

// An unknown name leaves CardBack at its present value, which after a restore need not be the one
// it had when the snapshot was taken.
void followBackName(const QString& name, CommonVariables& common) {
    if (const auto id = cardBackIdForName(name))
        common.CardBack = *id;
}

} // namespace

SavedOptions saveSnapshot(const OptionValues& values, CommonVariables& common,
                          const MainWindowGeometry& mainWindow) {
    SavedOptions saved;
    for (size_t i = 1; i <= 2; ++i) {
        const PlayerOptions& p = values.player[i];
        saved.player[i] = {p.kind == PlayerKind::Person, p.typedName,
                           p.kind == PlayerKind::Computer, p.skill};
    }
    for (size_t slot = 1; slot <= 4; ++slot)
        saved.delay[slot] = values.delay[slot];
    saved.backName = values.backName;
    followBackName(saved.backName, common);
    saved.saveOptionsOnExit = values.SaveOptionsOnExitCheck;
    // Without a getter the snapshot keeps a default-constructed placement.
    if (mainWindow.get)
        saved.window = mainWindow.get();
    return saved;
}

void restoreSnapshot(const SavedOptions& saved, OptionValues& values, CommonVariables& common,
                     const MainWindowGeometry& mainWindow) {
    for (size_t i = 1; i <= 2; ++i) {
        const SavedOptions::Player& s = saved.player[i];
        PlayerOptions& p = values.player[i];
        // Selecting a button is what changes the kind; a cleared button leaves it as it is.
        if (s.personSelected)
            p.kind = PlayerKind::Person;
        p.typedName = s.name;
        // Tested after the person flag, so the computer wins if both are set; with neither set,
        // the kind stays.
        if (s.computerSelected)
            p.kind = PlayerKind::Computer;
        p.skill = s.skill;
    }
    for (size_t slot = 1; slot <= 4; ++slot)
        values.delay[slot] = saved.delay[slot];
    values.backName = saved.backName;
    followBackName(values.backName, common);
    values.SaveOptionsOnExitCheck = saved.saveOptionsOnExit;
    if (mainWindow.set)
        mainWindow.set(saved.window);
}
