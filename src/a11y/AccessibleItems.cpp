/*
 * Presents a self-painting widget to Qt's accessibility layer as a list with one child per item.
 * Qt asks itemsFactory about an object, and a widget that is also an AccessibleItemSource gets an
 * ItemListAccessible, which makes an ItemAccessible for an index the first time it is asked for.
 * Both read names, places and states from the widget on request, so the widget stays the one
 * holder of that data. The notify functions send events that carry only the widget and an index,
 * so the widget must have changed its own state before it calls them.
 */
#include "AccessibleItems.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// QWidget and AccessibleItemSource are unrelated bases, so only a dynamic_cast can cross from one
// to the other. It gives null for a null widget or one that is no item source.
AccessibleItemSource* sourceOf(QWidget* widget) {
    return dynamic_cast<AccessibleItemSource*>(widget);
}

// One item of the list. It holds no object of its own: it reads everything from the widget
// each time it is asked, so it never shows a stale name or place.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemAccessible(QWidget* widget, int index)
        : m_widget(widget)
        , m_index(index) {}

    // Assistive tools may keep an item after its widget is gone or its list has shrunk. QPointer
    // turns null in the first case; in the second the index falls outside the count: with 5 items
    // left, index 5 is invalid and 4 is the last good one.
    bool isValid() const override {
        return m_widget && sourceOf(m_widget) && m_index < sourceOf(m_widget)->itemCount();
    }
    // An item is no QObject, so Qt cannot find this interface through an object. That is why the
    // list registers it and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_widget ? m_widget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_widget.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        const AccessibleItemSource* source = sourceOf(m_widget);
        if (t == QAccessible::Name)
            return source->itemName(m_index);
        // Orca reads a list item's selected state only as "not selected" on the others, and
        // only for lists with a selection interface, which Qt 6.4 does not offer. The chosen
        // item therefore says it in its description, which is read after the name.
        if (t == QAccessible::Description && source->itemSelected(m_index))
            return QStringLiteral("selected");
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Only the corner needs mapping, as the size is the same in both systems: an item at (10, 20)
    // in a widget whose corner is at (300, 200) on the screen is reported at (310, 220).
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = sourceOf(m_widget)->itemRect(m_index);
        return {m_widget->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const AccessibleItemSource* source = sourceOf(m_widget);
        s.focusable = true;
        s.selectable = true;
        // Both conditions are needed: the source may still name a current item while the keyboard
        // is in another widget.
        s.focused = m_widget->hasFocus() && source->focusedItem() == m_index;
        s.selected = source->itemSelected(m_index);
        s.disabled = source->itemUnavailable(m_index);
        s.invisible = !m_widget->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the second base has to happen here, while the type is known: its address
        // differs from that of this object, and a void pointer can no longer be adjusted by the
        // receiver.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // The request can arrive after the item has gone, so validity is checked again before the
        // widget is called.
        if (name == pressAction() && isValid())
            sourceOf(m_widget)->activateItem(m_index);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        return {};
    }

private:
    QPointer<QWidget> m_widget;
    int m_index;
};

// Keeps the ids of its items, not pointers to them. Once registered, an item belongs to Qt's
// accessibility cache and is looked up there by id.
class ItemListAccessible : public QAccessibleWidget {
public:
    explicit ItemListAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::List) {}

    // The items are registered without a QObject whose end would remove them, so the list takes
    // them out of the cache itself. An id of 0 marks a slot whose item was never made.
    ~ItemListAccessible() override {
        for (QAccessible::Id id : m_children) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return source() ? source()->itemCount() : 0; }

    // Makes items on demand. Asking first for index 3 grows the vector to four slots, of which
    // only the last gets an id; later calls return that same item. The vector does not shrink with
    // the list: surplus items stay registered but report themselves invalid, and serve again if
    // the count grows back.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (m_children.size() <= static_cast<size_t>(index))
            m_children.resize(static_cast<size_t>(index) + 1, 0);
        // The reference is taken after the resize, which may move the elements.
        QAccessible::Id& id = m_children[static_cast<size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new ItemAccessible(widget(), index));
        return QAccessible::accessibleInterface(id);
    }

    // Searches only the items made so far; an interface that did not come from child() gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t k = 0; k < m_children.size(); ++k) {
            if (m_children[k] != 0 && QAccessible::accessibleInterface(m_children[k]) == child)
                return static_cast<int>(k);
        }
        return -1;
    }

    // Takes a screen position and compares it in widget coordinates, the reverse of
    // ItemAccessible::rect(). Where rectangles overlap the lowest index wins, and a point between
    // items gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!source())
            return nullptr;
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int k = 0; k < childCount(); ++k) {
            if (source()->itemRect(k).contains(local))
                return child(k);
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        if (!source() || !widget()->hasFocus())
            return nullptr;
        const int focused = source()->focusedItem();
        return focused >= 0 ? child(focused) : nullptr;
    }

private:
    AccessibleItemSource* source() const { return sourceOf(widget()); }

    mutable std::vector<QAccessible::Id> m_children;
};

// Returning null for other objects matters: Qt then goes on to its other factories.
QAccessibleInterface* itemsFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && sourceOf(widget))
        return new ItemListAccessible(widget);
    return nullptr;
}

} // namespace

void installAccessibleItems() {
    static const bool installed = [] {
        QAccessible::installFactory(itemsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void notifyItemFocused(QWidget* widget, int index) {
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// Call it once for each item affected, after the widget has updated its choice, since the event
// type is read from the source here. When the choice moves from item 2 to item 5, the call for 2
// sends SelectionRemove and the call for 5 sends SelectionAdd.
void notifyItemSelectionChanged(QWidget* widget, int index) {
    // A selection event, not a state change: Qt 6.4's AT-SPI bridge passes a change of the
    // "selected" state on only from these (as object:state-changed:selected, with the item's
    // state at that moment) and drops it from a QAccessibleStateChangeEvent.
    const AccessibleItemSource* source = sourceOf(widget);
    const bool selected = source && source->itemSelected(index);
    QAccessibleEvent event(widget,
                           selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void notifyItemNameChanged(QWidget* widget, int index) {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}
