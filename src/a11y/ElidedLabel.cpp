/*
 * Keeps the whole text in m_full and gives QLabel a copy cut to the current width. A new text, a
 * resize and a font or style change all end in showFitted(), which cuts again from m_full. The
 * size hints measure m_full too, so a cut text does not make the label ask for less room.
 */
#include "ElidedLabel.h"

#include <QEvent>
#include <QStyle>

#include <algorithm>

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidedLabel::setFullText(const QString& text) {
    m_full = text;
    setAccessibleName(text);
    showFitted();
    updateGeometry();
}

void ElidedLabel::setPreferredChars(int chars) {
    m_preferredChars = chars;
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    const int extra = m.left() + m.right() + 2 * margin() + 2 * indent();
    const int full = fontMetrics().horizontalAdvance(m_full);
    const int cap = fontMetrics().averageCharWidth() * m_preferredChars;
    // A 500 px text with 40 preferred characters of 7 px counts as 280 px; a 90 px text stays at
    // 90.
    return {std::min(full, cap) + extra + 4, QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    // Room for a few letters and the ellipsis; anything beyond it is cut.
    const QMargins m = contentsMargins();
    const int few = fontMetrics().horizontalAdvance(QStringLiteral("MM\u2026MM"));
    return {std::min(few, sizeHint().width()) + m.left() + m.right(),
            QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showFitted();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // New letter widths can make the old cut wrong even when the label keeps its size.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        showFitted();
}

void ElidedLabel::showFitted() {
    const int room = contentsRect().width() - 2 * margin() - 2 * indent();
    const QString shown = fontMetrics().elidedText(m_full, Qt::ElideMiddle, std::max(room, 0));
    // The text set is never markup: a name is shown as typed.
    if (text() != shown)
        setText(shown);
    // An empty tooltip removes the one left from an earlier, narrower width.
    setToolTip(shown == m_full ? QString() : plainToolTip(m_full));
}

QString plainToolTip(const QString& text) {
    if (text.isEmpty())
        return {};
    // Escaping shows typed angle brackets as they are, and pre-wrap keeps line breaks and repeated
    // spaces.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}
