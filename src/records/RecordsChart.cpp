#include "RecordsChart.h"

#include "ElidedLabel.h"
#include "PlayerNames.h"
#include "RecordSummary.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace {

// Two colours told apart also by those who do not see red and green apart: blue for the
// player listed first (and for the games alone), orange for the other; green for the fewest
// turns.
const QColor kFirstColour(0x2b, 0x6c, 0xb0);
const QColor kSecondColour(0xdd, 0x6b, 0x20);
const QColor kBestColour(0x2f, 0x85, 0x5a);

// Bars are never wider than this share of the chart: a few games do not make a few walls.
constexpr int kFewestSlots = 20;

int pointsAhead(const HistoryEntry& e) {
    // The status bar's count: 2 points a pair.
    return 2 * (e.pairs[0] - e.pairs[1]);
}

} // namespace

RecordsChart::RecordsChart(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("recordsChart"));
    setAccessibleName(tr("Chart of the latest games"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showNothing();
}

QSize RecordsChart::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 48, fontMetrics().height() * 8};
}

QSize RecordsChart::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 16, fontMetrics().height() * 4};
}

void RecordsChart::setSummary(const QString& summary, const QString& legend) {
    m_summary = summary;
    setAccessibleDescription(summary);
    setToolTip(legend.isEmpty() ? QString() : plainToolTip(legend));
    update();
}

void RecordsChart::showPairing(const PairingRecord& record, const std::array<QString, 2>& names) {
    const auto latest = latestEntries(record.history, kChartEntries);
    m_entries.assign(latest.begin(), latest.end());
    m_names = names;
    m_solo = false;
    //: How to read the chart of a pairing's games; %1 and %2 are the two players.
    setSummary(RecordSummary::ofPairing(latest, names),
               tr("Each bar is a game, oldest on the left: up when %1 won, down when %2 won, as "
                  "long as the difference in points. A mark on the line is a tie; an outlined "
                  "bar is a deal left unfinished, with the points when it was left.")
                   .arg(isolatedName(names[0]), isolatedName(names[1])));
}

void RecordsChart::showSolo(const SoloRecord& record, const QString& name) {
    const auto latest = latestEntries(record.history, kChartEntries);
    m_entries.assign(latest.begin(), latest.end());
    m_names = {name, QString()};
    m_solo = true;
    setSummary(RecordSummary::ofSolo(latest),
               tr("Each bar is a game alone, oldest on the left, as tall as the turns it took. "
                  "The game of the fewest turns is marked."));
}

void RecordsChart::showNothing() {
    m_entries.clear();
    m_names = {};
    m_solo = false;
    setSummary(tr("No pairing is chosen."), QString());
}

QRect RecordsChart::barsArea() const {
    const int margin = fontMetrics().height() / 2;
    return rect().adjusted(margin, margin, -margin, -margin);
}

void RecordsChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect area = barsArea();
    if (m_entries.empty() || area.width() < 4 || area.height() < 4)
        return;
    if (m_solo)
        paintSolo(painter, area);
    else
        paintPairing(painter, area);
}

void RecordsChart::paintPairing(QPainter& painter, const QRect& whole) {
    // The names in bands of their own, above and below the bars: whose wins go up, whose go
    // down.
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.85));
    painter.setFont(small);
    const QFontMetrics metrics(small);
    const int nameWidth = whole.width();
    painter.setPen(kFirstColour.darker(120));
    painter.drawText(whole.left(), whole.top() + metrics.ascent(),
                     metrics.elidedText(m_names[0], Qt::ElideMiddle, nameWidth));
    painter.setPen(kSecondColour.darker(120));
    painter.drawText(whole.left(), whole.bottom() - metrics.descent(),
                     metrics.elidedText(m_names[1], Qt::ElideMiddle, nameWidth));
    const QRect area = whole.adjusted(0, metrics.height(), 0, -metrics.height());
    if (area.height() < 4)
        return;

    const int slotCount = std::max<int>(kFewestSlots, static_cast<int>(m_entries.size()));
    const double slot = static_cast<double>(area.width()) / slotCount;
    const double middle = area.top() + area.height() / 2.0;
    int widest = 2; // points; a chart of close games still shows them apart
    for (const HistoryEntry& e : m_entries)
        widest = std::max(widest, std::abs(pointsAhead(e)));
    const double perPoint = (area.height() / 2.0 - 1) / widest;

    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor line = palette().color(QPalette::Text);
    line.setAlpha(110);
    painter.setPen(line);
    painter.drawLine(QPointF(area.left(), middle), QPointF(area.right(), middle));

    const double gap = slot >= 4 ? 1.0 : 0.0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const HistoryEntry& e = m_entries[i];
        const double left = area.left() + static_cast<double>(i) * slot + gap / 2;
        const double width = std::max(1.0, slot - gap);
        const int ahead = pointsAhead(e);
        if (ahead == 0) {
            // A tie (or a deal left level): a short mark across the line.
            painter.fillRect(QRectF(left, middle - 2, width, 4), line);
            if (e.kind != HistoryEntry::Kind::LeftUnfinished)
                continue;
        }
        const double height = std::max(1.0, std::abs(ahead) * perPoint);
        const QRectF bar(left, ahead > 0 ? middle - height : middle, width, height);
        const QColor colour = ahead >= 0 ? kFirstColour : kSecondColour;
        if (e.kind == HistoryEntry::Kind::LeftUnfinished) {
            // Outlined, in the colour of the one who left, whatever the score.
            const QColor leaver = e.leaver == 0 ? kFirstColour : kSecondColour;
            painter.setPen(QPen(leaver, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(bar.adjusted(0.5, 0.5, -0.5, -0.5));
            continue;
        }
        painter.fillRect(bar, colour);
    }
}

void RecordsChart::paintSolo(QPainter& painter, const QRect& area) {
    const int slotCount = std::max<int>(kFewestSlots, static_cast<int>(m_entries.size()));
    const double slot = static_cast<double>(area.width()) / slotCount;
    int most = 1;
    int fewest = 0;
    for (const HistoryEntry& e : m_entries) {
        most = std::max(most, e.turns);
        fewest = fewest > 0 ? std::min(fewest, e.turns) : e.turns;
    }
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.85));
    painter.setFont(small);
    const QFontMetrics metrics(small);
    // Room above the bars for the fewest turns' number.
    const double top = area.top() + metrics.height();
    const double perTurn = (area.bottom() - top) / most;
    const double gap = slot >= 4 ? 1.0 : 0.0;
    bool marked = false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const HistoryEntry& e = m_entries[i];
        const double left = area.left() + static_cast<double>(i) * slot + gap / 2;
        const double width = std::max(1.0, slot - gap);
        const double height = std::max(1.0, e.turns * perTurn);
        // The first game of the fewest turns is the one that set the best.
        const bool best = e.turns == fewest && !marked;
        marked = marked || best;
        painter.fillRect(QRectF(left, area.bottom() - height, width, height),
                         best ? kBestColour : kFirstColour);
        if (best) {
            const QString number = QString::number(e.turns);
            const double textWidth = metrics.horizontalAdvance(number);
            const double x =
                std::clamp(left + width / 2 - textWidth / 2, static_cast<double>(area.left()),
                           static_cast<double>(area.right()) - textWidth);
            painter.setPen(kBestColour.darker(130));
            painter.drawText(QPointF(x, area.bottom() - height - metrics.descent() - 1), number);
        }
    }
}
