#include "UpDownArrows.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this)) {
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton* b : {m_up, m_down}) {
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
        QWidget::keyPressEvent(event);
    }
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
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
