// The records as a table for the Records window: one row per pairing and one per player
// alone, the most recently played first, with the current pairing marked. The columns are
// what a player reads at a glance: who against whom, the games (and how many over the
// network), wins, losses, ties, the win percentage, points (2 a pair, as the status bar
// counts them) and the deals each side left unfinished, each of two sides as "first :
// second"; the rest of a record (best game, best turn, streaks) is in details(), which the
// window shows for the chosen row. A player alone at the table has their record marked. Each cell
// has a text to show and a key to sort by (Qt::UserRole); the marked row is bold, tinted and
// described as the current pairing to screen readers.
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
        WinShareColumn,
        PointsColumn,
        LeftUnfinishedColumn,
        LastPlayedColumn,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole;

    // One line of a record's details: what it counts and each side's value (the second
    // empty for a player alone).
    struct DetailLine {
        QString label;
        std::array<QString, 2> values;
    };

    explicit RecordsModel(QObject* parent = nullptr);

    // The records to show, and the two players of the game on the table (none when it is
    // not recordable); `alone`: the first of them plays alone, whose record alone is marked.
    void setRecords(const RecordBook& book, std::optional<std::array<PlayerIdentity, 2>> current,
                    bool alone = false);
    void setCurrentBrush(const QBrush& brush) { m_currentBrush = brush; }

    // The row of the current pairing; -1 when it has no record.
    int currentRow() const { return m_currentRow; }
    // The record a row shows: a pairing, or a player alone; the other is null.
    const PairingRecord* pairing(int row) const;
    const SoloRecord* solo(int row) const;
    // The row of the record of a and b (in either order), or of a alone when b is null; -1
    // when there is none.
    int rowOf(const PlayerIdentity& a, const PlayerIdentity* b) const;

    // A player as the window names them: a person by name, a computer with its skill.
    static QString displayName(const PlayerIdentity& who);
    // The same, set into a sentence: a name that could reorder the text around it is set
    // off as an isolate, as in the game's own sentences.
    static QString nameInSentence(const PlayerIdentity& who);
    // The order a column sorts in when chosen: names from A, numbers and dates from the top.
    static Qt::SortOrder naturalOrder(int column);
    // Points as the status bar counts them: 2 a pair.
    static int points(int pairs);
    // The lines of a record's details, in the order shown.
    static std::vector<DetailLine> details(const PairingRecord& r);
    static std::vector<DetailLine> details(const SoloRecord& r);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        bool solo = false;
        size_t index = 0; // into m_pairings or m_solos
    };

    QVariant text(const PairingRecord& r, int column) const;
    QVariant text(const SoloRecord& r, int column) const;
    QVariant sortKey(int row, int column) const;
    // The accessible text of a cell of two sides: each value with its player's name.
    QString twoSidesSpoken(const PairingRecord& r, const std::array<int, 2>& values) const;

    std::vector<PairingRecord> m_pairings;
    std::vector<SoloRecord> m_solos;
    std::vector<Row> m_rows;
    int m_currentRow = -1;
    QBrush m_currentBrush;
};
