// Screen-reader access to a widget that paints a row or grid of items itself (the cards on
// the table, the card-back thumbnails): the widget shows as a list whose children are its
// items, each with a name, a rectangle on the screen, its state and a "press" action.
//
// A widget takes part by deriving from AccessibleItemSource as well as QWidget and calling
// installAccessibleItems() in its constructor; the accessibility factory then answers for it.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

class AccessibleItemSource {
public:
    virtual ~AccessibleItemSource() = default;

    virtual int itemCount() const = 0;
    // What a screen reader says for item 0..itemCount()-1.
    virtual QString itemName(int index) const = 0;
    // The item's rectangle in the widget's coordinates.
    virtual QRect itemRect(int index) const = 0;
    // The item the keyboard is on, or -1 when none shows a focus.
    virtual int focusedItem() const = 0;
    // The item stands for the current choice; screen readers hear it as selected.
    virtual bool itemSelected(int /*index*/) const { return false; }
    // The item cannot be used (a card taken off the table).
    virtual bool itemUnavailable(int /*index*/) const { return false; }
    // What Space or Enter on the item does.
    virtual void activateItem(int index) = 0;
};

// Installs the accessibility factory for item widgets; once is enough, more do nothing.
void installAccessibleItems();

// Tells assistive tools that the keyboard moved to item `index` of `widget`.
void notifyItemFocused(QWidget* widget, int index);
// Tells assistive tools that item `index` of `widget` was selected or lost its selection.
void notifyItemSelectionChanged(QWidget* widget, int index);
// Tells assistive tools that item `index` of `widget` has a new name.
void notifyItemNameChanged(QWidget* widget, int index);
