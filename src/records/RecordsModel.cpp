#include "RecordsModel.h"

#include "ElidedLabel.h"
#include "PlayerNames.h"

#include <QFont>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

// Two sides' numbers as one cell: the first player's, then the other's, as the status bar
// sets a name and its score apart.
QString twoSides(const std::array<int, 2>& values) {
    return QStringLiteral("%1 : %2").arg(values[0]).arg(values[1]);
}

} // namespace

RecordsModel::RecordsModel(QObject* parent)
    : QAbstractTableModel(parent) {
}

void RecordsModel::setRecords(const RecordBook& book,
                              std::optional<std::array<PlayerIdentity, 2>> current, bool alone) {
    beginResetModel();
    m_pairings = book.pairings();
    m_solos = book.solos();
    // Both lists are most recent first: merged, the most recently played first, a pairing
    // before a player alone at the same moment.
    m_rows.clear();
    m_rows.reserve(m_pairings.size() + m_solos.size());
    size_t p = 0;
    size_t s = 0;
    while (p < m_pairings.size() || s < m_solos.size()) {
        const bool solo = p == m_pairings.size() ||
                          (s < m_solos.size() && m_solos[s].lastPlayed > m_pairings[p].lastPlayed);
        m_rows.push_back(solo ? Row{true, s++} : Row{false, p++});
    }
    m_currentRow = current ? rowOf((*current)[0], alone ? nullptr : &(*current)[1]) : -1;
    endResetModel();
}

const PairingRecord* RecordsModel::pairing(int row) const {
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].solo)
        return nullptr;
    return &m_pairings[m_rows[static_cast<size_t>(row)].index];
}

const SoloRecord* RecordsModel::solo(int row) const {
    if (row < 0 || row >= rowCount() || !m_rows[static_cast<size_t>(row)].solo)
        return nullptr;
    return &m_solos[m_rows[static_cast<size_t>(row)].index];
}

int RecordsModel::rowOf(const PlayerIdentity& a, const PlayerIdentity* b) const {
    const PlayerIdentity one = a.recorded();
    const std::optional<PlayerIdentity> two = b ? std::optional(b->recorded()) : std::nullopt;
    for (int row = 0; row < rowCount(); ++row) {
        if (two) {
            if (const PairingRecord* r = pairing(row); r && r->isPairing(one, *two))
                return row;
        } else if (const SoloRecord* r = solo(row); r && r->player == one) {
            return row;
        }
    }
    return -1;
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

int RecordsModel::points(int pairs) {
    return pairs > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max()
                                                       : 2 * pairs;
}

std::vector<RecordsModel::DetailLine> RecordsModel::details(const PairingRecord& r) {
    const auto numbers = [](const std::array<int, 2>& v) {
        return std::array<QString, 2>{QString::number(v[0]), QString::number(v[1])};
    };
    const auto inPoints = [&numbers](const std::array<int, 2>& pairs) {
        return numbers({points(pairs[0]), points(pairs[1])});
    };
    const auto streak = [&r](size_t side) {
        //: Games won in a row up to now, and the most ever won in a row ("2 (longest 4)").
        return tr("%1 (longest %2)").arg(r.streak[side]).arg(r.longestStreak[side]);
    };
    return {
        {tr("Wins"), numbers(r.wins)},
        //: Points over all games: 2 a pair, as the status bar counts them.
        {tr("Points"), inPoints(r.pairs)},
        //: The most points a player took in one game.
        {tr("Best game"), inPoints(r.bestGame)},
        //: The most points a player took in one turn (pairs in a row, 2 points each).
        {tr("Best turn"), inPoints(r.longestRun)},
        {tr("Streak"), {streak(0), streak(1)}},
        //: Deals a player left before their end (left the network game, or broke it off).
        {tr("Left unfinished"), numbers(r.leftUnfinished)},
    };
}

std::vector<RecordsModel::DetailLine> RecordsModel::details(const SoloRecord& r) {
    const int latest = r.history.empty() ? 0 : r.history.back().turns;
    return {
        {tr("Games"), {QString::number(r.games), QString()}},
        //: The fewest turns a game alone took (a turn is two cards).
        {tr("Fewest turns"), {QString::number(r.bestTurns), QString()}},
        {tr("Turns of the latest game"),
         {latest > 0 ? QString::number(latest) : QString(), QString()}},
    };
}

int RecordsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RecordsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole) {
        switch (section) {
        case WinShareColumn:
            return tr("The player's wins among all games, in percent; a tie is a game not won.");
        case PointsColumn:
            return tr("Points over all games, the player's first: 2 points a pair, as the "
                      "status bar counts them.");
        case LeftUnfinishedColumn:
            return tr("Deals each player left before their end, the player's first: they left "
                      "the network game, or broke the deal off. They are not among the games.");
        default:
            return {};
        }
    }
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
    case WinShareColumn:
        //: The column of each pairing's win percentage.
        return tr("Win %");
    case PointsColumn:
        return tr("Points");
    case LeftUnfinishedColumn:
        return tr("Left unfinished");
    case LastPlayedColumn:
        return tr("Last played");
    default:
        return {};
    }
}

QString RecordsModel::twoSidesSpoken(const PairingRecord& r,
                                     const std::array<int, 2>& values) const {
    //: A count of each of two players, read out ("Ann 120, Bob 98").
    return tr("%1 %2, %3 %4")
        .arg(nameInSentence(r.players[0]), QString::number(values[0]), nameInSentence(r.players[1]),
             QString::number(values[1]));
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
    case WinShareColumn:
        if (r.games == 0)
            return QStringLiteral("\u2013");
        //: A share in percent ("64%"); write it as your language writes percentages.
        return tr("%1%").arg(qRound(100.0 * r.wins[0] / r.games));
    case PointsColumn:
        return twoSides({points(r.pairs[0]), points(r.pairs[1])});
    case LeftUnfinishedColumn:
        return twoSides(r.leftUnfinished);
    case LastPlayedColumn:
        return QLocale().toString(r.lastPlayed.toLocalTime(), QLocale::ShortFormat);
    default:
        return {};
    }
}

QVariant RecordsModel::text(const SoloRecord& r, int column) const {
    switch (column) {
    case PlayerColumn:
        return displayName(r.player);
    case OpponentColumn:
        //: In the Opponent column: the player played alone.
        return tr("(alone)");
    case GamesColumn:
        return r.games;
    case LastPlayedColumn:
        return QLocale().toString(r.lastPlayed.toLocalTime(), QLocale::ShortFormat);
    default:
        return QString();
    }
}

QVariant RecordsModel::sortKey(int row, int column) const {
    if (column == LastPlayedColumn)
        // The rows are kept most recent first; the clock may have been set back since.
        return rowCount() - row;
    if (const SoloRecord* s = solo(row)) {
        if (column == PlayerColumn || column == OpponentColumn)
            return text(*s, column);
        // No score against anyone: below every pairing.
        return column == GamesColumn ? QVariant(s->games) : QVariant(-1);
    }
    const PairingRecord& r = *pairing(row);
    switch (column) {
    case GamesColumn:
        return r.games;
    case WinShareColumn:
        return r.games == 0 ? -1.0 : static_cast<double>(r.wins[0]) / r.games;
    case PointsColumn:
        return r.pairs[0];
    case LeftUnfinishedColumn:
        return static_cast<qint64>(r.leftUnfinished[0]) + r.leftUnfinished[1];
    default:
        return text(r, column);
    }
}

QVariant RecordsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const int row = index.row();
    const int column = index.column();
    const PairingRecord* r = pairing(row);
    const SoloRecord* s = solo(row);
    const bool current = row == m_currentRow;
    switch (role) {
    case Qt::DisplayRole:
        return r ? text(*r, column) : text(*s, column);
    case SortRole:
        return sortKey(row, column);
    case Qt::TextAlignmentRole:
        if (column == PlayerColumn || column == OpponentColumn)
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
    case Qt::AccessibleTextRole: {
        // The cells with a name, which the table may show cut: whole, as plain text; the
        // cells of two sides with the names of both.
        QString whole;
        if (column == PlayerColumn || column == OpponentColumn)
            whole = (r ? text(*r, column) : text(*s, column)).toString();
        else if (r && column == PointsColumn)
            whole = twoSidesSpoken(*r, {points(r->pairs[0]), points(r->pairs[1])});
        else if (r && column == LeftUnfinishedColumn)
            whole = twoSidesSpoken(*r, r->leftUnfinished);
        if (whole.isEmpty())
            return {};
        return role == Qt::ToolTipRole ? plainToolTip(whole) : whole;
    }
    case Qt::AccessibleDescriptionRole:
        if (!current)
            return {};
        return s ? tr("Current player alone") : tr("Current pairing");
    default:
        return {};
    }
}
