#include "RecordsWindow.h"

#include "ElidedLabel.h"
#include "OptionValues.h"
#include "RecordStore.h"
#include "RecordsModel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

RecordsWindow::RecordsWindow(RecordStore& store,
                             std::function<std::array<PlayerIdentity, 2>()> currentPlayers,
                             QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_store(store)
    , m_currentPlayers(std::move(currentPlayers)) {
    setObjectName(QStringLiteral("RecordsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Pairlore Records"));

    m_current = new QLabel(this);
    m_current->setObjectName(QStringLiteral("currentPairing"));
    m_current->setWordWrap(true);
    // Names and paths are shown as they are: nothing in them is ever taken as markup.
    m_current->setTextFormat(Qt::PlainText);

    m_model = new RecordsModel(this);
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(60);
    m_model->setCurrentBrush(tint);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(RecordsModel::SortRole);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_sorted->setSortLocaleAware(true);

    auto* tableLabel = new QLabel(tr("&Pairings:"), this);
    m_table = new QTableView(this);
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

    // Sorting from the keyboard: the header cannot take the focus, so a list of its columns
    // stands beside it.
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

    auto* note = new QLabel(tr("Only games played to the end count. Games between two computers "
                               "are not recorded."),
                            this);
    note->setObjectName(QStringLiteral("recordsNote"));
    note->setWordWrap(true);
    m_storage = new QLabel(this);
    m_storage->setObjectName(QStringLiteral("storageNote"));
    m_storage->setWordWrap(true);
    m_storage->setTextFormat(Qt::PlainText);
    m_storage->setTextInteractionFlags(Qt::TextSelectableByMouse);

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
    layout->addWidget(m_current);
    layout->addWidget(tableLabel);
    layout->addWidget(m_table, 1);
    layout->addLayout(sortRow);
    layout->addWidget(note);
    layout->addWidget(m_storage);
    layout->addWidget(buttons);

    refresh();
    resize(600, 360);
    m_table->setFocus();
}

void RecordsWindow::sortBy(int column) {
    m_table->sortByColumn(column, RecordsModel::naturalOrder(column));
}

void RecordsWindow::refresh() {
    // Keep the keyboard's place: the same pairing and column after the rows are rebuilt.
    std::optional<std::array<PlayerIdentity, 2>> focused;
    const QModelIndex at = m_table->currentIndex();
    int column = at.isValid() ? at.column() : 0;
    if (at.isValid())
        focused = m_model->record(m_sorted->mapToSource(at).row()).players;

    const auto players = m_currentPlayers();
    const bool recordable = isRecordable(GameResult{.players = players});
    m_model->setRecords(m_store.book().pairings(),
                        recordable ? std::optional(players) : std::nullopt);
    showCurrentPairing(players, recordable);
    showStorage();
    m_clear->setEnabled(m_model->rowCount() > 0);

    int row = -1;
    for (int r = 0; focused && r < m_model->rowCount(); ++r)
        if (m_model->record(r).isPairing((*focused)[0], (*focused)[1]))
            row = r;
    if (row < 0) {
        row = m_model->currentRow() >= 0 ? m_model->currentRow() : 0;
        column = 0;
    }
    if (m_model->rowCount() > 0) {
        const QModelIndex index = m_sorted->mapFromSource(m_model->index(row, column));
        m_table->setCurrentIndex(index);
        m_table->scrollTo(index);
    }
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

void RecordsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_fitted)
        return;
    m_fitted = true;
    // Wide enough for every column, as far as the screen allows; the columns know their
    // widths only once the window's style and font are in place.
    fitColumns();
    const int tableWidth = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                           m_table->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    int width = std::max(tableWidth + margins.left() + margins.right(), this->width());
    if (const QScreen* where = screen())
        width = std::min(width, where->availableGeometry().width() * 9 / 10);
    resize(width, height());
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
