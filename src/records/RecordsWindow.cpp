#include "RecordsWindow.h"

#include "ElidedLabel.h"
#include "OptionValues.h"
#include "PlayerNames.h"
#include "RecordStore.h"
#include "RecordsChart.h"
#include "RecordsModel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for the frame a window manager puts around the window: a title bar and thin borders.
const QSize kFrameRoom(16, 48);
// The table opens this many rows high at least, and at most, as far as there are rows.
constexpr int kFewestTableRows = 3;
constexpr int kMostTableRows = 8;
// The list of latest games opens this many rows high.
constexpr int kHistoryRows = 7;

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Names are shown as they are: nothing in them is ever taken as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

RecordsWindow::RecordsWindow(RecordStore& store,
                             std::function<std::array<PlayerIdentity, 2>()> currentPlayers,
                             QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_store(store)
    , m_currentPlayers(std::move(currentPlayers)) {
    setObjectName(QStringLiteral("RecordsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Pairlore Records"));

    // Everything but the sorting list and the buttons scrolls when the screen is too small.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("recordsScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_body = new QWidget(m_scroll);

    m_current = plainLabel(QString(), m_body);
    m_current->setObjectName(QStringLiteral("currentPairing"));
    m_current->setWordWrap(true);

    m_model = new RecordsModel(this);
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(60);
    m_model->setCurrentBrush(tint);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(RecordsModel::SortRole);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_sorted->setSortLocaleAware(true);

    auto* tableLabel = new QLabel(tr("&Pairings:"), m_body);
    m_table = new QTableView(m_body);
    m_table->setObjectName(QStringLiteral("recordsTable"));
    m_table->setAccessibleName(tr("Records of play"));
    m_table->setModel(m_sorted);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
    m_table->setWordWrap(false);
    // A long name is cut in the middle; its cell's tooltip and accessible text hold it whole.
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setSortingEnabled(true);
    tableLabel->setBuddy(m_table);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RecordsWindow::showSelected);

    // The chosen row's record: its players, the rest of its numbers, a chart of its latest
    // games and the list of them.
    m_selectedTitle = plainLabel(QString(), m_body);
    m_selectedTitle->setObjectName(QStringLiteral("selectedPairing"));
    m_selectedTitle->setWordWrap(true);
    QFont bold = m_selectedTitle->font();
    bold.setBold(true);
    m_selectedTitle->setFont(bold);
    m_details = new QWidget(m_body);
    m_details->setObjectName(QStringLiteral("recordDetails"));
    m_detailsGrid = new QGridLayout(m_details);
    m_detailsGrid->setContentsMargins(0, 0, 0, 0);
    m_chart = new RecordsChart(m_body);
    m_chartSummary = plainLabel(QString(), m_body);
    m_chartSummary->setObjectName(QStringLiteral("chartSummary"));
    m_chartSummary->setWordWrap(true);
    m_history = new QTreeWidget(m_body);
    m_history->setObjectName(QStringLiteral("historyList"));
    m_history->setAccessibleName(tr("Latest games"));
    m_history->setRootIsDecorated(false);
    m_history->setUniformRowHeights(true);
    m_history->setSelectionMode(QAbstractItemView::SingleSelection);
    m_history->setTextElideMode(Qt::ElideMiddle);
    m_history->setColumnCount(3);

    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(m_chart, 1);
    chartColumn->addWidget(m_chartSummary);
    auto* selectedRow = new QHBoxLayout;
    selectedRow->addWidget(m_details, 0, Qt::AlignTop);
    selectedRow->addLayout(chartColumn, 1);
    selectedRow->addWidget(m_history, 1);

    auto* note = new QLabel(tr("Only games played to the end count. Games between two computers "
                               "are not recorded."),
                            m_body);
    note->setObjectName(QStringLiteral("recordsNote"));
    note->setWordWrap(true);
    m_storage = plainLabel(QString(), m_body);
    m_storage->setObjectName(QStringLiteral("storageNote"));
    m_storage->setWordWrap(true);
    m_storage->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(m_current);
    bodyLayout->addWidget(tableLabel);
    bodyLayout->addWidget(m_table, 1);
    bodyLayout->addWidget(m_selectedTitle);
    bodyLayout->addLayout(selectedRow);
    bodyLayout->addWidget(note);
    bodyLayout->addWidget(m_storage);
    m_scroll->setWidget(m_body);

    // Sorting from the keyboard: the header cannot take the focus, so a list of its columns
    // stands below it.
    auto* sortLabel = new QLabel(tr("&Sort by:"), this);
    m_sortBy = new QComboBox(this);
    m_sortBy->setObjectName(QStringLiteral("sortBy"));
    for (int column = 0; column < RecordsModel::ColumnCount; ++column)
        m_sortBy->addItem(m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    sortLabel->setBuddy(m_sortBy);
    connect(m_sortBy, &QComboBox::activated, this, &RecordsWindow::sortBy);
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column) { m_sortBy->setCurrentIndex(column); });
    sortBy(RecordsModel::LastPlayedColumn);

    m_clear = new QPushButton(tr("&Clear records"), this);
    m_clear->setObjectName(QStringLiteral("clearRecords"));
    connect(m_clear, &QPushButton::clicked, this, &RecordsWindow::clearRecords);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_clear, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(sortLabel);
    sortRow->addWidget(m_sortBy);
    sortRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(sortRow);
    layout->addWidget(buttons);

    refresh();
    resize(600, 360);
    m_table->setFocus();
}

void RecordsWindow::sortBy(int column) {
    m_table->sortByColumn(column, RecordsModel::naturalOrder(column));
}

void RecordsWindow::refresh() {
    // Keep the keyboard's place: the same record and column after the rows are rebuilt.
    std::optional<std::pair<PlayerIdentity, std::optional<PlayerIdentity>>> focused;
    const QModelIndex at = m_table->currentIndex();
    int column = at.isValid() ? at.column() : 0;
    if (at.isValid()) {
        const int row = m_sorted->mapToSource(at).row();
        if (const PairingRecord* r = m_model->pairing(row))
            focused.emplace(r->players[0], r->players[1]);
        else if (const SoloRecord* s = m_model->solo(row))
            focused.emplace(s->player, std::nullopt);
    }

    const auto players = m_currentPlayers();
    const bool alone = m_aloneAtTable && m_aloneAtTable();
    const bool recordable = alone ? isRecordable(SoloGame{players[0], 1})
                                  : isRecordable(GameResult{.players = players});
    m_model->setRecords(m_store.book(), recordable ? std::optional(players) : std::nullopt, alone);
    if (alone)
        showCurrentAlone(players[0], recordable);
    else
        showCurrentPairing(players, recordable);
    showStorage();
    m_clear->setEnabled(m_model->rowCount() > 0);

    int row = -1;
    if (focused)
        row = m_model->rowOf(focused->first, focused->second ? &*focused->second : nullptr);
    if (row < 0) {
        row = m_model->currentRow() >= 0 ? m_model->currentRow() : 0;
        column = 0;
    }
    if (m_model->rowCount() > 0) {
        const QModelIndex index = m_sorted->mapFromSource(m_model->index(row, column));
        m_table->setCurrentIndex(index);
        m_table->scrollTo(index);
    }
    showSelected();
    fitColumns();
}

int RecordsWindow::nameWidth() const {
    // Room for a name of the longest a name box takes; a longer one (from an older file) is
    // cut. Never more than a third of the screen, so two names and a sentence fit on it.
    int width = fontMetrics().averageCharWidth() * kMaxNameLength * 3 / 2;
    if (const QScreen* where = screen())
        width = std::min(width, where->availableGeometry().width() / 3);
    return width;
}

QString RecordsWindow::shortName(const PlayerIdentity& who) const {
    PlayerIdentity shown = who;
    shown.name = fontMetrics().elidedText(who.name, Qt::ElideMiddle, nameWidth());
    return RecordsModel::nameInSentence(shown);
}

void RecordsWindow::fitColumns() {
    m_table->resizeColumnsToContents();
    const int widest = nameWidth() +
                       2 * m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                       fontMetrics().horizontalAdvance(QStringLiteral("000 ()"));
    for (int column = 0; column < RecordsModel::ColumnCount; ++column)
        if (m_table->columnWidth(column) > widest)
            m_table->setColumnWidth(column, widest);
}

void RecordsWindow::showCurrentPairing(const std::array<PlayerIdentity, 2>& players,
                                       bool recordable) {
    if (!recordable) {
        m_current->setText(tr("At the table: two computers. Their games are not recorded."));
        m_current->setAccessibleName(m_current->text());
        m_current->setToolTip(QString());
        return;
    }
    QString sentence;
    if (m_model->currentRow() >= 0)
        //: %1 and %2 are the two players at the table (a computer with its skill).
        sentence = tr("At the table: %1 against %2. Their record is marked.");
    else
        //: %1 and %2 are the two players at the table (a computer with its skill).
        sentence = tr("At the table: %1 against %2. They have no record yet.");
    // Shown with each name cut to fit; read whole by a screen reader and in the tooltip.
    const auto cut = [this](const PlayerIdentity& who) {
        PlayerIdentity shown = who;
        shown.name = fontMetrics().elidedText(who.name, Qt::ElideMiddle, nameWidth());
        return RecordsModel::nameInSentence(shown);
    };
    const QString whole = sentence.arg(RecordsModel::nameInSentence(players[0]),
                                       RecordsModel::nameInSentence(players[1]));
    const QString shown = sentence.arg(cut(players[0]), cut(players[1]));
    m_current->setText(shown);
    m_current->setAccessibleName(whole);
    m_current->setToolTip(shown == whole ? QString() : plainToolTip(whole));
}

void RecordsWindow::showCurrentAlone(const PlayerIdentity& player, bool recordable) {
    m_current->setToolTip(QString());
    if (!recordable) {
        m_current->setText(tr("At the table: a computer alone. Its games are not recorded."));
        m_current->setAccessibleName(m_current->text());
        return;
    }
    const QString sentence = m_model->currentRow() >= 0
                                 //: %1 is the person playing alone at the table.
                                 ? tr("At the table: %1 alone. The record is marked.")
                                 //: %1 is the person playing alone at the table.
                                 : tr("At the table: %1 alone, with no record yet.");
    const QString whole = sentence.arg(RecordsModel::nameInSentence(player));
    const QString shown = sentence.arg(shortName(player));
    m_current->setText(shown);
    m_current->setAccessibleName(whole);
    m_current->setToolTip(shown == whole ? QString() : plainToolTip(whole));
}

void RecordsWindow::showSelected() {
    const QModelIndex at = m_table->currentIndex();
    const int row = at.isValid() ? m_sorted->mapToSource(at).row() : -1;
    const PairingRecord* pairing = m_model->pairing(row);
    const SoloRecord* solo = m_model->solo(row);
    if (pairing) {
        //: The chosen pairing, over its details and chart; %1 and %2 are its two players.
        m_selectedTitle->setText(
            tr("%1 against %2")
                .arg(shortName(pairing->players[0]), shortName(pairing->players[1])));
        const std::array<QString, 2> names{pairing->players[0].name, pairing->players[1].name};
        showDetails(names, RecordsModel::details(*pairing));
        m_chart->showPairing(*pairing, names);
    } else if (solo) {
        //: The chosen player's games alone, over their details and chart.
        m_selectedTitle->setText(tr("%1 alone").arg(shortName(solo->player)));
        showDetails({solo->player.name, QString()}, RecordsModel::details(*solo));
        m_chart->showSolo(*solo, solo->player.name);
    } else {
        m_selectedTitle->setText(tr("No records yet."));
        showDetails({}, {});
        m_chart->showNothing();
    }
    m_chartSummary->setText(pairing || solo ? m_chart->summary() : QString());
    showHistory(pairing, solo);
}

void RecordsWindow::showDetails(const std::array<QString, 2>& names,
                                const std::vector<RecordsModel::DetailLine>& lines) {
    while (QLayoutItem* item = m_detailsGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (lines.empty())
        return;
    const int sides = names[1].isEmpty() ? 1 : 2;
    const int width = nameWidth() / 2;
    for (int side = 0; side < sides; ++side) {
        const QString& name = names[static_cast<size_t>(side)];
        QLabel* head =
            plainLabel(fontMetrics().elidedText(name, Qt::ElideMiddle, width), m_details);
        head->setAccessibleName(name);
        head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_detailsGrid->addWidget(head, 0, side + 1);
    }
    int row = 1;
    for (const RecordsModel::DetailLine& line : lines) {
        m_detailsGrid->addWidget(plainLabel(line.label, m_details), row, 0);
        for (int side = 0; side < sides; ++side) {
            QLabel* value = plainLabel(line.values[static_cast<size_t>(side)], m_details);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            //: A line of a record's details read out: what it counts, whose, and the value
            //: ("Best game, Ann: 40").
            value->setAccessibleName(tr("%1, %2: %3")
                                         .arg(line.label, isolatedName(names[size_t(side)]),
                                              line.values[static_cast<size_t>(side)]));
            m_detailsGrid->addWidget(value, row, side + 1);
        }
        ++row;
    }
}

QStringList RecordsWindow::detailTexts() const {
    QStringList texts;
    for (int row = 1; row < m_detailsGrid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_detailsGrid->columnCount(); ++column)
            if (QLayoutItem* item = m_detailsGrid->itemAtPosition(row, column))
                cells << qobject_cast<QLabel*>(item->widget())->text();
        if (!cells.isEmpty())
            texts << cells.join(QStringLiteral(" | "));
    }
    return texts;
}

void RecordsWindow::showHistory(const PairingRecord* pairing, const SoloRecord* solo) {
    m_history->clear();
    if (solo) {
        m_history->setHeaderLabels({tr("Ended"), tr("Turns"), tr("Note")});
        // The first game of the fewest turns, as the chart marks it.
        int fewest = 0;
        for (const HistoryEntry& e : solo->history)
            fewest = fewest > 0 ? std::min(fewest, e.turns) : e.turns;
        bool marked = false;
        QList<QTreeWidgetItem*> items;
        for (const HistoryEntry& e : solo->history) {
            const bool best = !marked && e.turns == fewest;
            marked = marked || best;
            items.prepend(new QTreeWidgetItem(
                {QLocale().toString(e.ended.toLocalTime(), QLocale::ShortFormat),
                 QString::number(e.turns), best ? tr("Fewest turns") : QString()}));
        }
        m_history->addTopLevelItems(items);
    } else {
        m_history->setHeaderLabels({tr("Ended"), tr("Points"), tr("Result")});
        if (pairing) {
            const std::array<QString, 2> names{isolatedName(pairing->players[0].name),
                                               isolatedName(pairing->players[1].name)};
            QList<QTreeWidgetItem*> items;
            for (const HistoryEntry& e : pairing->history) {
                QString result;
                if (e.kind == HistoryEntry::Kind::LeftUnfinished)
                    //: A deal in the list of latest games that one player left before its end.
                    result = tr("Left unfinished by %1").arg(names[e.leaver == 0 ? 0 : 1]);
                else if (e.pairs[0] == e.pairs[1])
                    result = tr("A tie");
                else
                    //: A game in the list of latest games, and who won it.
                    result = tr("%1 won").arg(names[e.pairs[0] > e.pairs[1] ? 0 : 1]);
                if (e.network)
                    //: A result in the list of latest games, of a game over the network.
                    result = tr("%1, over the network").arg(result);
                items.prepend(new QTreeWidgetItem(
                    {QLocale().toString(e.ended.toLocalTime(), QLocale::ShortFormat),
                     QStringLiteral("%1 : %2")
                         .arg(RecordsModel::points(e.pairs[0]))
                         .arg(RecordsModel::points(e.pairs[1])),
                     result}));
            }
            m_history->addTopLevelItems(items);
        }
    }
    for (int column = 0; column < m_history->columnCount(); ++column)
        m_history->resizeColumnToContents(column);
}

void RecordsWindow::showStorage() {
    QStringList lines;
    if (!m_store.setAsidePath().isEmpty())
        //: %1 is the full path of the file kept aside.
        lines << tr("The records file could not be read. It was kept as %1, and new records "
                    "have begun.")
                     .arg(QDir::toNativeSeparators(m_store.setAsidePath()));
    if (!m_store.persistent())
        lines << tr("The records cannot be saved on this computer; they are kept until "
                    "Pairlore ends.");
    else if (m_store.hasUnsaved())
        lines << tr("The latest games could not be saved. Pairlore tries again after the next "
                    "game.");
    if (m_store.droppedPairings() > 0)
        //: %1 is a number of pairings.
        lines << tr("The records file is full: the %1 pairings played longest ago were dropped.")
                     .arg(m_store.droppedPairings());
    m_storage->setText(lines.join(QLatin1Char('\n')));
    m_storage->setVisible(!lines.isEmpty());
}

void RecordsWindow::clearRecords() {
    const auto answer = QMessageBox::question(
        this, tr("Clear records"), tr("Clear the records of every pairing? This cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_store.clear();
    refresh();
}

void RecordsWindow::fitToScreen() {
    // The table as wide as its columns and as high as its rows (a few at least, some at
    // most), the list of games a few rows high; the window the size of all that, as far as
    // the screen allows, and wholly on it.
    fitColumns();
    const int frame = 2 * m_table->frameWidth();
    const int rows = std::clamp(m_model->rowCount(), kFewestTableRows, kMostTableRows);
    const int rowHeight = m_table->verticalHeader()->defaultSectionSize();
    m_table->setMinimumSize(m_table->horizontalHeader()->length() + frame +
                                m_table->verticalScrollBar()->sizeHint().width(),
                            m_table->horizontalHeader()->sizeHint().height() + rows * rowHeight +
                                frame);
    m_history->setMinimumHeight(m_history->header()->sizeHint().height() +
                                kHistoryRows * m_history->fontMetrics().height() * 5 / 4 +
                                2 * m_history->frameWidth());
    // As wide as its widest line, up to some eighty characters.
    int historyWidth =
        2 * m_history->frameWidth() + m_history->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_history->columnCount(); ++column)
        historyWidth += m_history->columnWidth(column);
    m_history->setMinimumWidth(std::min(historyWidth, fontMetrics().averageCharWidth() * 80));

    const QSize body = m_body->sizeHint().expandedTo(m_body->minimumSizeHint());
    m_scroll->setMinimumSize(body);
    QSize wanted = layout()->sizeHint();
    m_scroll->setMinimumSize(0, 0);
    const QScreen* where = screen();
    if (!where) {
        resize(wanted);
        return;
    }
    const QRect room = where->availableGeometry();
    wanted = wanted.boundedTo(room.size() - kFrameRoom);
    resize(wanted);
    // Placed in the middle of the screen, frame and all: a window manager that places it
    // on its own may put a window of nearly the screen's height partly below the screen.
    const QSize outer = wanted + kFrameRoom;
    move(room.left() + std::max(0, (room.width() - outer.width()) / 2),
         room.top() + std::max(0, (room.height() - outer.height()) / 2));
}

void RecordsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_fitted)
        return;
    m_fitted = true;
    // The columns know their widths only once the window's style and font are in place.
    fitToScreen();
}

void RecordsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RecordsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The players may have changed in the options meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
}
