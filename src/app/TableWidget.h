// The table surface of the main window: shows the backing image and hands presses,
// resizes, paints and focus to the window.
//
// It is also played from the keyboard: the arrow keys move a focus frame over the cards still
// on the table and Space or Enter turns the framed card, under the same rules as a press. The
// frame appears with the first arrow key and goes with the next mouse press; it is painted
// over the backing image, never into it. For screen readers the table is a list of its 52
// places, each named by its row, its place in the row and what lies there.
#pragma once

#include "AccessibleItems.h"

#include <QWidget>

#include <array>

class PlayTable;

class TableWidget : public QWidget, public AccessibleItemSource {
    Q_OBJECT

public:
    explicit TableWidget(PlayTable& window);

    // The position 1..52 the focus frame is on, and whether the frame shows.
    int focusPosition() const { return m_focus; }
    bool focusFrameShown() const { return m_frameShown; }

    // Called after every change of the cards: the frame leaves a card taken off for the
    // nearest one, and screen readers hear of the places whose state changed.
    void cardsChanged();

    // AccessibleItemSource: item k is position k + 1.
    int itemCount() const override;
    QString itemName(int index) const override;
    QRect itemRect(int index) const override;
    int focusedItem() const override;
    bool itemUnavailable(int index) const override;
    void activateItem(int index) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QRect cardRect(int position) const;
    // The card's rectangle with the frame drawn around it.
    QRect frameArea(int position) const;
    void moveFocusTo(int position);
    void paintFocusFrame(QPainter& painter) const;
    int stateOf(int position) const;

    PlayTable& m_window;
    int m_focus = 1;
    bool m_frameShown = false;
    std::array<int, 53> m_states{}; // what screen readers were last told of each place
};
