// The settings file Pairlore.ini: reading it at start, writing it at exit, and the interface
// through which it reads and places the main window.
//
//   WindowPlacement   the main window's outer frame in twips (pixels * 15).
//   SettingsWindow    what the main window offers the settings file: its frame, and setters.
//   ProcessINIFile    reads ("Read") or writes ("Write Everything", "Write Position Only") it.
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

// Carries out one of the three modes on the file at filePath; any other mode text does
// nothing. When anything goes wrong, the values applied so far stay applied and the file is
// written afresh from the values held then (one attempt). Never throws.
void ProcessINIFile(const QString& mode, OptionValues& options, SettingsWindow& window,
                    const QString& filePath) noexcept;

// The same on the file at settingsFilePath().
void ProcessINIFile(const QString& mode, OptionValues& options, SettingsWindow& window) noexcept;

// Pairlore.ini in the program's folder, or in the user's configuration folder when the
// program's folder will not do (see SettingsLocation.h). Needs a QCoreApplication.
QString settingsFilePath();

// The folder of the records of play: the user's data folder (see userDataFolder); empty
// when there is none, which keeps the records for the session only.
QString recordsFolderPath();
