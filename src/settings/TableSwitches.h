// The player's switches for the table: whether cards are shown moving, whether the game
// makes sounds, and whether Player One plays alone. They are kept apart from Pairlore.ini (whose
// lines are fixed) in a small file of their own in the user's configuration folder, read and
// written with the settings file's care: regular files only, a bounded read, an atomic write that
// never goes through a link. A line the reader does not know, or a value it cannot read, leaves
// that switch as it was, so a damaged file costs at most the switch it damaged.
//
//   [Table]
//   AnimateCards=Desktop     Desktop: as the desktop wishes (the default), On, Off
//   Sounds=On                On (the default), Off
//   PlayAlone=On             On; Off (the default) is not written, so the file of a player
//                            who never plays alone stays as it was before the switch came
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

inline constexpr char kSwitchesFileName[] = "Switches.ini";
// No more lines than this are read.
inline constexpr qsizetype kSwitchesLineCap = 32;

struct TableSwitches {
    // The player's own choice; none follows the desktop.
    std::optional<bool> animateCards;
    bool sounds = true;
    bool playAlone = false;
    bool operator==(const TableSwitches&) const = default;
};

// The file's lines for the switches.
QStringList tableSwitchesLines(const TableSwitches& switches);
// Applies the lines it understands to `switches`.
void applyTableSwitchesLines(const QStringList& lines, TableSwitches& switches);

// Reads the file into `switches`; false (and `switches` untouched) when there is none to read.
bool readTableSwitches(const QString& path, TableSwitches& switches);
// Writes the file as one step, making its folder when missing; false when it was not written.
bool writeTableSwitches(const QString& path, const TableSwitches& switches);

// Switches.ini in the user's configuration folder for Pairlore; empty when there is none.
QString tableSwitchesPath();
