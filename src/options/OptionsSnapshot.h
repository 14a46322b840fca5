// The copy of the options taken when the dialog opens or is confirmed, and put back on
// Cancel. It holds eighteen slots: for each player whether Person and Computer are selected,
// the typed name and the skill; the four delay texts; the back's name; the remember-on-exit
// box; and the main window's outer height, width, top and left in twips.
#pragma once

#include "OptionValues.h"
#include "WindowPlacement.h"

#include <QString>

#include <array>
#include <functional>

struct CommonVariables;

// How the dialog reads and moves the main window. `set` gets height, width, top and left and
// applies them in that order, skipping any the window refuses. Either may be empty.
struct MainWindowGeometry {
    std::function<WindowPlacement()> get;
    std::function<void(const WindowPlacement&)> set;
};

struct SavedOptions {
    struct Player {
        bool personSelected = true;
        QString name;
        bool computerSelected = false;
        int skill = 5;
    };
    std::array<Player, 3> player;   // slots 0..3 for player 1, 4..7 for player 2
    std::array<QString, 5> delay;   // slots 8..11, indexed by delay slot 1..4
    QString backName;               // slot 12
    bool saveOptionsOnExit = false; // slot 13
    WindowPlacement window;         // slots 14..17
};

// What the dialog does with its copy: take it, or put it back.
enum class SnapshotMode { Save, Restore };

// Takes the slots from the values and the main window, and makes CardBack follow the back's
// name when it names one of the backs.
SavedOptions saveSnapshot(const OptionValues& values, CommonVariables& common,
                          const MainWindowGeometry& mainWindow);

// Puts the slots back into the values in slot order, makes CardBack follow the back's name
// when it names one of the backs, then moves the main window.
void restoreSnapshot(const SavedOptions& saved, OptionValues& values, CommonVariables& common,
                     const MainWindowGeometry& mainWindow);
