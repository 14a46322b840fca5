/*
 * Turns clicks, arrow keys and values set by a screen reader into one signal, stepped. The widget
 * never changes its own number: the owner answers a step and hands the result back through
 * setShownValue, which stores the text and announces it. The accessible class holds no state of
 * its own and reads the text and range from the widget whenever it is asked.
 */
#include "UpDownArrows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace {

// The arrows as a spin button: role, value and range. A value set by a screen reader becomes
// the steps that lead to it, so the owner's rules still apply.
class UpDownArrowsAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownArrowsAccessible(UpDownArrows* arrows)
        : QAccessibleWidget(arrows, QAccessible::SpinBox) {}

    // Qt reaches the value methods only through this cast; without the ValueInterface case the
    // role would be a spin button that offers no value.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Text that is not a whole number, such as the empty text before the first setShownValue,
    // gives an invalid QVariant, not 0.
    QVariant currentValue() const override {
        bool ok = false;
        const int value = arrows()->shownValue().toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    // Sends the difference, not the value: with 12 shown and 15 wanted it emits stepped(3). If
    // either side is not a number, nothing is sent.
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const int wanted = value.toInt(&ok);
        const QVariant current = currentValue();
        if (ok && current.isValid())
            emit arrows()->stepped(wanted - current.toInt());
    }
    QVariant maximumValue() const override { return arrows()->maximum(); }
    QVariant minimumValue() const override { return arrows()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDownArrows* arrows() const { return static_cast<UpDownArrows*>(widget()); }
};

// A null result tells Qt that this factory does not handle the object, so other widgets keep their
// usual interfaces.
QAccessibleInterface* arrowsFactory(const QString&, QObject* object) {
    if (auto* arrows = qobject_cast<UpDownArrows*>(object))
        return new UpDownArrowsAccessible(arrows);
    return nullptr;
}

} // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this)) {
    // The factory is global to the process, so a function-local static installs it once, however
    // many arrow pairs are made.
    static const bool installed = [] {
        QAccessible::installFactory(arrowsFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton* b : {m_up, m_down}) {
        // Clicking a button must not take the focus, since the keys and the focus mark belong to
        // the pair as a whole.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setIconSize(QSize(7, 7));
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void UpDownArrows::resizeEvent(QResizeEvent*) {
    // The buttons leave a one-pixel rim where the focus mark is drawn.
    const int upper = height() / 2;
    m_up->setGeometry(1, 1, width() - 2, upper - 1);
    m_down->setGeometry(1, upper, width() - 2, height() - upper - 1);
}

void UpDownArrows::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        emit stepped(+1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        emit stepped(-1);
        break;
    default:
        // The base class ignores the key, which lets it travel on to the parent, so Esc and Enter
        // still reach a dialog.
        QWidget::keyPressEvent(event);
    }
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
    // A one-pixel outline is drawn one pixel wider and taller than its rectangle, so the right and
    // bottom edges are pulled in to stay visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void UpDownArrows::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void UpDownArrows::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void UpDownArrows::setShownValue(const QString& text) {
    if (text == m_value)
        return;
    // Stored before the event goes out, because a listener may read currentValue in reply. The
    // same text again returns above and announces nothing.
    m_value = text;
    bool ok = false;
    const int value = text.toInt(&ok);
    QAccessibleValueChangeEvent event(this, ok ? QVariant(value) : QVariant());
    QAccessible::updateAccessibility(&event);
}

// The range is only reported to screen readers; steps are not limited by it here. Until this is
// called both ends are 0.
void UpDownArrows::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}
