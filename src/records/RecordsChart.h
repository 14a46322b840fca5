// A small chart of one record's latest games for the Records window, drawn with QPainter.
// A pairing's games are bars of the difference in points, one per game in the order played:
// up when the player listed first won, down when the other did, a tie a mark on the line,
// and a deal left unfinished an outlined bar of the points when it was left, so leaving
// while behind shows where it happened among the games. A player's games alone are bars of
// the turns each took, the fewest marked. A screen reader reads it as a sentence (see
// RecordSummary), which it also shows under the bars.
#pragma once

#include "RecordBook.h"

#include <QWidget>

#include <array>
#include <vector>

class RecordsChart : public QWidget {
    Q_OBJECT

public:
    explicit RecordsChart(QWidget* parent = nullptr);

    // The names are the sides' as the window shows them.
    void showPairing(const PairingRecord& record, const std::array<QString, 2>& names);
    void showSolo(const SoloRecord& record, const QString& name);
    void showNothing();

    // The sentence the chart is read as.
    QString summary() const { return m_summary; }
    bool isSolo() const { return m_solo; }
    const std::vector<HistoryEntry>& entries() const { return m_entries; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setSummary(const QString& summary, const QString& legend);
    void paintPairing(QPainter& painter, const QRect& area);
    void paintSolo(QPainter& painter, const QRect& area);
    QRect barsArea() const;

    std::vector<HistoryEntry> m_entries;
    std::array<QString, 2> m_names;
    bool m_solo = false;
    QString m_summary;
};
