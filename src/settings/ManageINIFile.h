// The settings file Pairlore.ini: reading it at start, writing it at exit, and the interface
// through which it reads and places the main window.
//
//   WindowPlacement   the main window's outer frame in twips (pixels * 15).
//   SettingsWindow    what the main window offers the settings file: its frame, and setters.
//   ProcessINIFile    reads it, or writes all of it or only the window's frame (SettingsMode).
//   settingsFilePath  where the file lives on this machine (see SettingsLocation.h).
#pragma once

#include "WindowPlacement.h"

#include <QString>

struct OptionValues;

// The main window as the settings file sees it. A setter that returns false does not accept
// the value; reading the file stops there as at any other bad line.
class SettingsWindow {
public:
    virtual ~SettingsWindow();
    virtual WindowPlacement outerPlacement() const = 0;
    virtual bool setOuterHeight(float twips) = 0;
    virtual bool setOuterWidth(float twips) = 0;
    virtual bool setOuterTop(float twips) = 0;
    virtual bool setOuterLeft(float twips) = 0;
};

// What ProcessINIFile does with the file.
enum class SettingsMode {
    Read,              // applies the file's values to the options and the window
    WriteEverything,   // writes every line from the options and the window
    WritePositionOnly, // writes the window's frame, the other lines as they were read
};

// Carries out the mode on the file at filePath. When anything goes wrong, the values applied so far
// stay applied and the file is written afresh from the values held then (one attempt). Never
// throws.
void ProcessINIFile(SettingsMode mode, OptionValues& options, SettingsWindow& window,
                    const QString& filePath) noexcept;

// The same on the file at settingsFilePath().
void ProcessINIFile(SettingsMode mode, OptionValues& options, SettingsWindow& window) noexcept;

// Pairlore.ini in the program's folder, or in the user's configuration folder when the
// program's folder will not do (see SettingsLocation.h). Needs a QCoreApplication.
QString settingsFilePath();

// The folder of the records of play: the user's data folder (see userDataFolder); empty
// when there is none, which keeps the records for the session only.
QString recordsFolderPath();
