// The real main window on a virtual clock, with the commands a player can give it, for the
// random-event and fixed-matrix tests.
#pragma once

#include "PlayTable.h"
#include "VirtualClock.h"

#include <QStringList>

#include <memory>

struct MonkeyWindow {
    // `endProcess` stands for the end of the process; by default the test goes on.
    explicit MonkeyWindow(uint64_t seed, std::function<void()> endProcess = {});
    ~MonkeyWindow();
    MonkeyWindow(const MonkeyWindow&) = delete;
    MonkeyWindow& operator=(const MonkeyWindow&) = delete;

    // Sets the kinds and delays and deals afresh.
    void startGame(PlayerKind one, PlayerKind two, const QStringList& delays);

    // Starts a game that reaches the named pause ("match", "no match", "between selections",
    // "computer evaluation", "between games"), runs `command` one second inside it and plays
    // on for twelve seconds of virtual time.
    void sendInsidePause(const QString& pause, const std::function<void()>& command);
    // The four delays the game of sendInsidePause runs with.
    static QStringList delaysFor(const QString& pause);

    void pressF2();
    void pressF1AndClose();
    void openAboutAndClose();
    // F4; `edit` runs inside the open dialog and must close it.
    void pressF4(const std::function<void(frmOptions&)>& edit);
    void press(int position, Qt::MouseButton button = Qt::LeftButton);
    // Two positions of equal rank / of different ranks still on the table, or {0, 0}.
    std::pair<int, int> aPair() const;
    std::pair<int, int> aMiss() const;

    QStringList delays() const;
    // The first broken rule, or an empty text. `topLevel`: no pause is running.
    QString brokenRule(bool topLevel) const;

    std::shared_ptr<VirtualClock> clock;
    PlayTable* window = nullptr;
    QStringList settingsWrites; // mode and the four delays of every write
};

// Closes the options dialog as a player would: "ok", "cancel" or "close" (title bar).
void closeOptions(frmOptions& dialog, const QString& how);
