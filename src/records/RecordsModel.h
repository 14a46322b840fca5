// The records as a table for the Records window: one row per pairing, in the order the
// records keep (most recent first), with the current pairing marked. Each cell has a text to
// show and a key to sort by (Qt::UserRole); the marked row is bold, tinted and described as
// the current pairing to screen readers. The games column says how many of a pairing's
// games were played over the network, when any were.
#pragma once

#include "RecordBook.h"

#include <QAbstractTableModel>
#include <QBrush>

#include <optional>

class RecordsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        PlayerColumn,
        OpponentColumn,
        GamesColumn,
        WinsColumn,
        LossesColumn,
        TiesColumn,
        PairsColumn,
        OpponentPairsColumn,
        BestGameColumn,
        LongestRunColumn,
        StreakColumn,
        OpponentStreakColumn,
        LastPlayedColumn,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    explicit RecordsModel(QObject* parent = nullptr);

    // The records to show, and the two players of the game on the table (none when it is
    // not recordable).
    void setRecords(std::vector<PairingRecord> records,
                    std::optional<std::array<PlayerIdentity, 2>> current);
    void setCurrentBrush(const QBrush& brush) { m_currentBrush = brush; }

    // The row of the current pairing; -1 when it has no record.
    int currentRow() const { return m_currentRow; }
    const PairingRecord& record(int row) const { return m_records[static_cast<size_t>(row)]; }

    // A player as the window names them: a person by name, a computer with its skill.
    static QString displayName(const PlayerIdentity& who);
    // The same, set into a sentence: a name that could reorder the text around it is set
    // off as an isolate, as in the game's own sentences.
    static QString nameInSentence(const PlayerIdentity& who);
    // The order a column sorts in when chosen: names from A, numbers and dates from the top.
    static Qt::SortOrder naturalOrder(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant text(const PairingRecord& r, int column) const;
    QVariant sortKey(int row, const PairingRecord& r, int column) const;
    QString holder(const PairingRecord& r, const std::array<int, 2>& values) const;

    std::vector<PairingRecord> m_records;
    int m_currentRow = -1;
    QBrush m_currentBrush;
};
