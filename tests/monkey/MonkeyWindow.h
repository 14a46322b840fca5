// The real main window on a virtual clock, with the commands a player can give it, for the
// random-event and fixed-matrix tests.
#pragma once

#include "PlayTable.h"
#include "VirtualClock.h"

#include <QStringList>

#include <memory>

struct MonkeyWindow {
    explicit MonkeyWindow(uint64_t seed);
    ~MonkeyWindow();
    MonkeyWindow(const MonkeyWindow&) = delete;
    MonkeyWindow& operator=(const MonkeyWindow&) = delete;

    // Sets the kinds and delays and deals afresh.
    void startGame(PlayerKind one, PlayerKind two, const QStringList& delays);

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
