// The keyboard's way onto the Deck tab's thumbnails, and the mark on the chosen one. The
// dialog paints the fourteen backs and takes the mouse presses; this see-through widget lies
// over them, marks the back whose name the label shows, takes the keyboard focus, draws a
// focus frame on one thumbnail and lets the arrow keys move it and Space or Enter choose that
// back. For screen readers it is a list of the backs by name, the chosen one selected.
#pragma once

#include "AccessibleItems.h"
#include "CardBackChoice.h"

#include <QWidget>

#include <functional>

class QPainter;

class CardBackPicker : public QWidget, public AccessibleItemSource {
    Q_OBJECT
public:
    // `chosenRow` tells the row 1..14 of the chosen back, or 0 when the chosen name is none
    // of them; `choose` picks row 1..14, as a click on its thumbnail does.
    CardBackPicker(std::function<int()> chosenRow, std::function<void(int)> choose,
                   QWidget* parent);

    // Lies over the thumbnails of `cells`.
    void setCells(const CardBackCells& cells);
    // The row 1..14 the focus frame is on.
    int focusRow() const { return m_row; }
    // Moves the chosen mark to the chosen row, telling screen readers of the change.
    void followChoice();

    // AccessibleItemSource: item k is row k + 1.
    int itemCount() const override;
    QString itemName(int index) const override;
    QRect itemRect(int index) const override;
    int focusedItem() const override;
    bool itemSelected(int index) const override;
    void activateItem(int index) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect rowRect(int row) const;
    void moveTo(int row);
    void paintChosenMark(QPainter& painter, const QRect& cell) const;

    std::function<int()> m_chosenRow;
    std::function<void(int)> m_choose;
    CardBackCells m_cells;
    int m_row = 1;
    int m_marked = 0;
};
