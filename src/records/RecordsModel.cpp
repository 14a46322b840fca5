#include "RecordsModel.h"

#include "ElidedLabel.h"
#include "PlayerNames.h"

#include <QFont>
#include <QLocale>

#include <algorithm>

RecordsModel::RecordsModel(QObject* parent)
    : QAbstractTableModel(parent) {
}

void RecordsModel::setRecords(std::vector<PairingRecord> records,
                              std::optional<std::array<PlayerIdentity, 2>> current) {
    beginResetModel();
    m_records = std::move(records);
    m_currentRow = -1;
    if (current) {
        for (size_t row = 0; row < m_records.size(); ++row)
            if (m_records[row].isPairing((*current)[0], (*current)[1]))
                m_currentRow = static_cast<int>(row);
    }
    endResetModel();
}

QString RecordsModel::displayName(const PlayerIdentity& who) {
    return who.computer ? nameInSentence(who) : who.name;
}

QString RecordsModel::nameInSentence(const PlayerIdentity& who) {
    if (!who.computer)
        return isolatedName(who.name);
    //: %1 is the computer's name ("Chip"), %2 its skill from 0 to 10.
    return tr("%1 (computer, skill %2)").arg(isolatedName(who.name)).arg(who.skill);
}

Qt::SortOrder RecordsModel::naturalOrder(int column) {
    return column == PlayerColumn || column == OpponentColumn ? Qt::AscendingOrder
                                                              : Qt::DescendingOrder;
}

int RecordsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int RecordsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case PlayerColumn:
        return tr("Player");
    case OpponentColumn:
        return tr("Opponent");
    case GamesColumn:
        return tr("Games");
    case WinsColumn:
        return tr("Wins");
    case LossesColumn:
        return tr("Losses");
    case TiesColumn:
        return tr("Ties");
    case PairsColumn:
        return tr("Pairs");
    case OpponentPairsColumn:
        return tr("Opponent's pairs");
    case BestGameColumn:
        return tr("Best game");
    case LongestRunColumn:
        return tr("Longest run");
    case StreakColumn:
        return tr("Streak");
    case OpponentStreakColumn:
        return tr("Opponent's streak");
    case LastPlayedColumn:
        return tr("Last played");
    default:
        return {};
    }
}

QString RecordsModel::holder(const PairingRecord& r, const std::array<int, 2>& values) const {
    if (values[0] == values[1])
        //: A count both players reached ("13 (both)").
        return tr("%1 (both)").arg(values[0]);
    const size_t side = values[0] > values[1] ? 0 : 1;
    //: A count and the player who reached it ("18 (Ann)").
    return tr("%1 (%2)").arg(values[side]).arg(isolatedName(r.players[side].name));
}

QVariant RecordsModel::text(const PairingRecord& r, int column) const {
    switch (column) {
    case PlayerColumn:
        return displayName(r.players[0]);
    case OpponentColumn:
        return displayName(r.players[1]);
    case GamesColumn:
        if (r.networkGames > 0)
            //: Games of a pairing, and how many of them were played over the network, each
            //: player at a computer of their own ("5 (2 over the network)").
            return tr("%1 (%2 over the network)").arg(r.games).arg(r.networkGames);
        return r.games;
    case WinsColumn:
        return r.wins[0];
    case LossesColumn:
        return r.wins[1];
    case TiesColumn:
        return r.ties;
    case PairsColumn:
        return r.pairs[0];
    case OpponentPairsColumn:
        return r.pairs[1];
    case BestGameColumn:
        return holder(r, r.bestGame);
    case LongestRunColumn:
        return holder(r, r.longestRun);
    case StreakColumn:
        //: Games won in a row up to now, and the most ever won in a row ("2 (longest 4)").
        return tr("%1 (longest %2)").arg(r.streak[0]).arg(r.longestStreak[0]);
    case OpponentStreakColumn:
        //: Games won in a row up to now, and the most ever won in a row ("2 (longest 4)").
        return tr("%1 (longest %2)").arg(r.streak[1]).arg(r.longestStreak[1]);
    case LastPlayedColumn:
        return QLocale().toString(r.lastPlayed.toLocalTime(), QLocale::ShortFormat);
    default:
        return {};
    }
}

QVariant RecordsModel::sortKey(int row, const PairingRecord& r, int column) const {
    switch (column) {
    case PlayerColumn:
    case OpponentColumn:
        return text(r, column);
    case GamesColumn:
        return r.games;
    case BestGameColumn:
        return std::max(r.bestGame[0], r.bestGame[1]);
    case LongestRunColumn:
        return std::max(r.longestRun[0], r.longestRun[1]);
    case StreakColumn:
        return r.streak[0];
    case OpponentStreakColumn:
        return r.streak[1];
    case LastPlayedColumn:
        // The records are kept most recent first; the clock may have been set back since.
        return rowCount() - row;
    default:
        return text(r, column);
    }
}

QVariant RecordsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const PairingRecord& r = m_records[static_cast<size_t>(index.row())];
    const bool current = index.row() == m_currentRow;
    switch (role) {
    case Qt::DisplayRole:
        return text(r, index.column());
    case SortRole:
        return sortKey(index.row(), r, index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == PlayerColumn || index.column() == OpponentColumn)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        if (current) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        return current ? QVariant(m_currentBrush) : QVariant();
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        // The cells with a name, which the table may show cut: whole, as plain text.
        if (index.column() == PlayerColumn || index.column() == OpponentColumn ||
            index.column() == BestGameColumn || index.column() == LongestRunColumn) {
            const QString whole = text(r, index.column()).toString();
            return role == Qt::ToolTipRole ? plainToolTip(whole) : whole;
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        return current ? tr("Current pairing") : QVariant();
    default:
        return {};
    }
}
