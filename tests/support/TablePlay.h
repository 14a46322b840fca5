// What the window tests do with the real main window again and again: show it with its table
// at the design size, press on a card, and play a deal to its end with two people.
#pragma once

#include "CardTable.h"
#include "PlayTable.h"

#include <QMenuBar>
#include <QTest>

namespace tableplay {

// The table's size at the window's design size: the client area less the status bar.
inline QSize designTableSize() {
    return {PlayTable::kDesignClientWidth,
            PlayTable::kDesignClientHeight - PlayTable::kStatusBarHeight};
}

// Shows the window with the table at its design size; true once it is on screen and laid out.
inline bool showAtDesignSize(PlayTable* window) {
    window->show();
    window->resize(PlayTable::kDesignClientWidth,
                   window->menuBar()->height() + PlayTable::kDesignClientHeight);
    return QTest::qWaitForWindowExposed(window) &&
           QTest::qWaitFor([window] { return window->tableWidget()->size() == designTableSize(); });
}

// A press of the left button just inside the card at `position`.
inline void pressOn(PlayTable* window, int position) {
    CardTable& cards = window->cards();
    QTest::mousePress(window->tableWidget(), Qt::LeftButton, {},
                      QPoint(cards(position, CardLeft) + 5, cards(position, CardTop) + 5));
}

// Two people play the deal to its end with the delays the options hold (set them to 0 for
// a game without waiting): player one misses once, then player two takes every pair.
inline void playToTheEnd(PlayTable* window) {
    CardTable& cards = window->cards();
    int other = 2;
    while (cards(other, CardRank) == cards(1, CardRank))
        ++other;
    pressOn(window, 1);
    pressOn(window, other);
    for (int rank = 0; rank <= 12; ++rank)
        for (int p = 1; p <= kPositions; ++p)
            if (cards(p, CardRank) == rank)
                pressOn(window, p);
}

} // namespace tableplay
