// The Records window as the program opens it: from the Game menu, beside the game, filled by
// games played on the table, sortable with the mouse and the keyboard, readable as a table,
// and cleared only after asking. The records live in a temporary folder of the test's own.
#include "ElidedLabel.h"
#include "PlayTable.h"
#include "PlayerNames.h"
#include "RecordsChart.h"
#include "RecordsFile.h"
#include "RecordsModel.h"
#include "RecordsTestData.h"
#include "RecordsWindow.h"
#include "TablePlay.h"
#include "TestFiles.h"
#include "frmOptions.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

namespace {

struct Fixture {
    explicit Fixture(const QString& settingsPath = {}) {
        PlayTableServices services;
        services.settingsPath = settingsPath;
        services.seeds = Random::fixedSeeds(42);
        services.endProcess = [] {
        };
        services.recordsFolder = folder.path();
        window = new PlayTable(std::move(services));
        window->options().delayText(FlipTimeOnMatch) = QStringLiteral("0");
        window->options().delayText(FlipTimeOnNoMatch) = QStringLiteral("0");
        QVERIFY(tableplay::showAtDesignSize(window));
    }
    ~Fixture() { delete window; }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    RecordsWindow* openRecords() {
        window->findChild<QAction*>(QStringLiteral("MenuGameRecords"))->trigger();
        return window->recordsWindow();
    }

    void pressOn(int position) { tableplay::pressOn(window, position); }

    // Player one misses once, then player two takes every pair.
    void playAGameToTheEnd() {
        tableplay::playToTheEnd(window);
        QCOMPARE(window->cards().onTableCount(), 0);
    }

    QTemporaryDir folder;
    PlayTable* window = nullptr;
};

// What a tooltip shows: rich text as a text document lays it out, as plain text.
QString shownToolTip(const QString& tip) {
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

QStringList columnOf(const RecordsWindow* records, int column) {
    QStringList texts;
    const QAbstractItemModel* shown = records->table()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        texts << shown->index(row, column).data().toString();
    return texts;
}

// A run of the test on a screen of its own (see CMakeLists.txt) names the screen's size in
// the window's pixels: the test checks that it got it.
void checkTheScreen() {
    const QByteArray wanted = qgetenv("PAIRLORE_TEST_SCREEN");
    if (wanted.isEmpty())
        return;
    const QList<QByteArray> size = wanted.split('x');
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(),
             QSize(size.value(0).toInt(), size.value(1).toInt()));
}

// Records of the widest kinds a table shows: long names, computers, games over the network,
// deals left unfinished, a tie.
void fillWithRecords(RecordStore& store) {
    QDateTime when(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
    const QString games = QStringLiteral(
        "Maximiliana-Konstantinopoulou 14/3, Chip@5 12/2; net Bartholomew 15/2, Alexandra 11/4; "
        "net Bartholomew 10/2, Alexandra 16/4; Cleo 13/1, Dan 13/4; Ann 17/5, Meg@10 9/1; "
        "net Ann 6/1, Zoë 20/5; Ann 15/4, Bob 11/1");
    for (const GameResult& g : gamesFrom(games)) {
        QVERIFY(store.record(g, when = when.addSecs(60)));
        if (g.network)
            QVERIFY(
                store.record(UnfinishedDeal{g.players, {3, 8}, 1, true}, when = when.addSecs(60)));
    }
}

QString describe(const RecordsWindow* records) {
    return QStringLiteral("window %1x%2 at %3,%4, table %5 wide in %6, screen %7x%8")
        .arg(records->width())
        .arg(records->height())
        .arg(records->x())
        .arg(records->y())
        .arg(records->table()->horizontalHeader()->length())
        .arg(records->table()->viewport()->width())
        .arg(records->screen()->availableGeometry().width())
        .arg(records->screen()->availableGeometry().height());
}

// Answers the next question box with `button`.
void answerNextQuestion(QMessageBox::StandardButton button, QString* asked) {
    QTimer::singleShot(0, [button, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        *asked = box->text();
        box->button(button)->click();
    });
}

} // namespace

class RecordsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Deal, Options, Records..., the network game's three, the three switches, Exit: the new
    // items have no key, and F2 to F4 keep theirs.
    void theGameMenuOffersRecordsBeforeExit() {
        Fixture f;
        auto* menu = f.window->findChild<QMenu*>(QStringLiteral("MenuGame"));
        QVERIFY(menu);
        QStringList names;
        for (const QAction* action : menu->actions())
            names << action->objectName();
        QCOMPARE(names, (QStringList{"MenuGameDeal", "MenuGameOptions", "MenuGameRecords", "",
                                     "MenuGameHost", "MenuGameJoin", "MenuGameLeave", "",
                                     "MenuGamePlayAlone", "MenuGameAnimate", "MenuGameSounds", "",
                                     "MenuGameExit"}));
        const auto* records = f.window->findChild<QAction*>(QStringLiteral("MenuGameRecords"));
        QCOMPARE(records->text(), QStringLiteral("&Records..."));
        QVERIFY(records->shortcut().isEmpty());
        QCOMPARE(f.window->findChild<QAction*>(QStringLiteral("MenuGameDeal"))->shortcut(),
                 QKeySequence(Qt::Key_F2));
        QCOMPARE(f.window->findChild<QAction*>(QStringLiteral("MenuGameExit"))->shortcut(),
                 QKeySequence(Qt::Key_F3));
        QCOMPARE(f.window->findChild<QAction*>(QStringLiteral("MenuGameOptions"))->shortcut(),
                 QKeySequence(Qt::Key_F4));
    }

    // The window stays open beside the game; a game played to the end appears in it at once,
    // marked as the pairing at the table, and is in the file.
    void aGamePlayedToTheEndAppearsInTheOpenWindow() {
        Fixture f;
        RecordsWindow* records = f.openRecords();
        QVERIFY(records && records->isVisible());
        QCOMPARE(records->windowModality(), Qt::NonModal);
        QCOMPARE(records->table()->model()->rowCount(), 0);
        QVERIFY(!records->clearButton()->isEnabled());
        QVERIFY(records->findChild<QLabel*>(QStringLiteral("recordsNote"))
                    ->text()
                    .contains(QStringLiteral("Games between two computers are not recorded.")));
        QVERIFY(records->findChild<QLabel*>(QStringLiteral("currentPairing"))
                    ->text()
                    .contains(QStringLiteral("no record yet")));

        f.playAGameToTheEnd();
        QCOMPARE(records->table()->model()->rowCount(), 1);
        QCOMPARE(columnOf(records, RecordsModel::PlayerColumn), QStringList{"Player One"});
        QCOMPARE(columnOf(records, RecordsModel::OpponentColumn), QStringList{"Player Two"});
        QCOMPARE(columnOf(records, RecordsModel::LossesColumn), QStringList{"1"});
        // Points as the status bar counted them (2 a pair), both sides in one column.
        QCOMPARE(columnOf(records, RecordsModel::PointsColumn), QStringList{"0 : 52"});
        QCOMPARE(columnOf(records, RecordsModel::WinShareColumn), QStringList{"0%"});
        // The rest of the record is under the table, for the chosen row.
        QCOMPARE(records->detailTexts(),
                 (QStringList{"Wins | 0 | 1", "Points | 0 | 52", "Best game | 0 | 52",
                              "Best turn | 0 | 52", "Streak | 0 (longest 0) | 1 (longest 1)",
                              "Left unfinished | 0 | 0"}));
        QCOMPARE(records->historyList()->topLevelItemCount(), 1);
        QCOMPARE(records->historyList()->topLevelItem(0)->text(1), QStringLiteral("0 : 52"));
        QCOMPARE(records->historyList()->topLevelItem(0)->text(2),
                 QStringLiteral("Player Two won"));
        QCOMPARE(records->chart()->accessibleDescription(),
                 QStringLiteral("Latest games: 1. Player One won 0, lost 1, tied 0; best "
                                "streak 0."));
        QVERIFY(records->clearButton()->isEnabled());

        // The pairing at the table is marked, for the eye and for a screen reader, and the
        // keyboard starts on it.
        const QModelIndex cell = records->table()->model()->index(0, 0);
        QVERIFY(cell.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(cell.data(Qt::BackgroundRole).isValid());
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Current pairing"));
        QCOMPARE(records->table()->currentIndex().row(), 0);

        const RecordsFile::Decoded onDisk =
            RecordsFile::decode(fileContents(f.window->records().filePath()));
        QCOMPARE(onDisk.status, RecordsFile::Status::Read);
        QCOMPARE(recordText(onDisk.book.pairings().front()),
                 QStringLiteral("g1 w0-1 t0 p0-26 b0-26 r0-26 s0-1 l0-1"));

        // A deal in the middle of the next game adds nothing.
        f.window->engine().NewGame();
        f.pressOn(1);
        f.window->engine().NewGame();
        QCOMPARE(f.window->records().book().pairings().front().games, 1);
    }

    // Another name in the options is another pairing: the mark leaves the old record.
    void theMarkFollowsThePlayersAtTheTable() {
        Fixture f;
        f.playAGameToTheEnd();
        RecordsWindow* records = f.openRecords();
        QCOMPARE(records->model()->currentRow(), 0);
        f.window->options().player[2].kind = PlayerKind::Computer;
        SetPlayerNames(f.window->options(), f.window->common());
        records->refresh();
        QCOMPARE(records->model()->currentRow(), -1);
        QVERIFY(!records->table()->model()->index(0, 0).data(Qt::FontRole).isValid());
        QCOMPARE(records->findChild<QLabel*>(QStringLiteral("currentPairing"))->text(),
                 QStringLiteral("At the table: Player One against Chip (computer, skill 5). "
                                "They have no record yet."));
        f.window->options().player[1].kind = PlayerKind::Computer;
        SetPlayerNames(f.window->options(), f.window->common());
        records->refresh();
        QVERIFY(records->findChild<QLabel*>(QStringLiteral("currentPairing"))
                    ->text()
                    .contains(QStringLiteral("two computers")));
    }

    // A name that could reorder the sentence around it is set off there, and only there.
    void namesThatRunRightToLeftAreSetOffInSentences() {
        Fixture f;
        const QString name = QStringLiteral("\u0633\u0627\u0645\u064A"); // Arabic letters
        f.window->options().player[1].typedName = name;
        f.window->options().player[2].kind = PlayerKind::Computer;
        SetPlayerNames(f.window->options(), f.window->common());
        const GameResult game{{identityOf(f.window->options(), f.window->common(), 1),
                               identityOf(f.window->options(), f.window->common(), 2)},
                              {14, 12},
                              {3, 2}};
        QVERIFY(f.window->records().record(game, QDateTime::currentDateTimeUtc()));
        RecordsWindow* records = f.openRecords();
        const QString isolated = QChar(0x2068) + name + QChar(0x2069);
        QCOMPARE(records->findChild<QLabel*>(QStringLiteral("currentPairing"))->text(),
                 QStringLiteral("At the table: %1 against Chip (computer, skill 5). Their record "
                                "is marked.")
                     .arg(isolated));
        QCOMPARE(columnOf(records, RecordsModel::PlayerColumn), QStringList{name});
        QCOMPARE(records->historyList()->topLevelItem(0)->text(2),
                 QStringLiteral("%1 won").arg(isolated));
        QCOMPARE(records->table()
                     ->model()
                     ->index(0, RecordsModel::PointsColumn)
                     .data(Qt::AccessibleTextRole)
                     .toString(),
                 QStringLiteral("%1 28, Chip (computer, skill 5) 24").arg(isolated));
        QVERIFY(records->chart()->accessibleDescription().contains(
            QStringLiteral("%1 won 1,").arg(isolated)));
    }

    // A name is only text: wherever it is shown (the status bar, the winner's text, the
    // Records window's first line, its cells with their tooltips and accessible text, the
    // card back's name in the options), it is exactly what was typed, never markup.
    void namesAreShownAsTyped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("underlined") << "<u>Bob</u>";
        QTest::newRow("an image") << "<img src=\"/dev/zero\">";
        QTest::newRow("an entity") << "Tom &amp; Jerry";
        QTest::newRow("a line break") << "Ann<br>Bee";
    }
    void namesAreShownAsTyped() {
        QFETCH(QString, name);
        Fixture f;
        f.window->options().player[2].typedName = name;
        f.window->options().backName = name;
        SetPlayerNames(f.window->options(), f.window->common());
        f.playAGameToTheEnd();

        const QString score = name + QStringLiteral(" : 52");
        QCOMPARE(f.window->panelText(3), score);
        QCOMPARE(f.window->panel(3)->accessibleName(), score);
        QCOMPARE(f.window->winnerText(), QStringLiteral("Congratulations\n%1 Wins!").arg(name));
        const auto* lblBack =
            f.window->optionsDialog().findChild<QLabel*>(QStringLiteral("lblBackOfCardName"));
        for (const QLabel* label :
             {static_cast<const QLabel*>(f.window->panel(3)),
              f.window->findChild<const QLabel*>(QStringLiteral("winnersBox")), lblBack})
            QCOMPARE(label->textFormat(), Qt::PlainText);

        RecordsWindow* records = f.openRecords();
        const auto* current = records->findChild<QLabel*>(QStringLiteral("currentPairing"));
        QCOMPARE(current->textFormat(), Qt::PlainText);
        QCOMPARE(current->text(), QStringLiteral("At the table: Player One against %1. Their "
                                                 "record is marked.")
                                      .arg(name));
        const QModelIndex cell = records->table()->model()->index(0, RecordsModel::OpponentColumn);
        QCOMPARE(cell.data().toString(), name);
        QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), name);
        QCOMPARE(shownToolTip(cell.data(Qt::ToolTipRole).toString()), name);
        const QModelIndex points = records->table()->model()->index(0, RecordsModel::PointsColumn);
        QCOMPARE(shownToolTip(points.data(Qt::ToolTipRole).toString()),
                 QStringLiteral("Player One 0, %1 52").arg(name));
        QCOMPARE(records->selectedTitle()->textFormat(), Qt::PlainText);
        QCOMPARE(records->selectedTitle()->text(),
                 QStringLiteral("Player One against %1").arg(name));
        QCOMPARE(records->historyList()->topLevelItem(0)->text(2),
                 QStringLiteral("%1 won").arg(name));
        QCOMPARE(shownToolTip(records->chart()->toolTip()).count(name), 1);
    }

    // Long names never make a window wider than the screen: they are cut in the middle where
    // shown, and whole in the tooltip and for screen readers.
    void longNamesKeepTheWindowsOnTheScreen() {
        Fixture f;
        const QString one(kMaxNameLength, QLatin1Char('W'));
        const QString two = QString(kMaxNameLength - 1, QLatin1Char('W')) + QLatin1Char('2');
        f.window->options().player[1].typedName = one;
        f.window->options().player[2].typedName = two;
        SetPlayerNames(f.window->options(), f.window->common());
        f.window->engine().UpdateStatusBar();
        // A name from a file written elsewhere may be longer than a name box takes: the
        // records keep it cut to the longest name the game shows.
        const QString huge = QString(5000, QLatin1Char('M')) + QStringLiteral("end");
        const QString kept = recordedName(huge);
        QCOMPARE(kept.size(), kMaxRecordedNameLength);
        GameResult game = gamesFrom(QStringLiteral("Ann 14/3, Chip@5 12/2")).front();
        game.players[0].name = huge;
        QVERIFY(f.window->records().record(game, QDateTime::currentDateTimeUtc()));
        QVERIFY(f.window->records().record(
            GameResult{{identityOf(f.window->options(), f.window->common(), 1),
                        identityOf(f.window->options(), f.window->common(), 2)},
                       {14, 12},
                       {3, 2}},
            QDateTime::currentDateTimeUtc()));
        RecordsWindow* records = f.openRecords();
        QVERIFY(QTest::qWaitForWindowExposed(records));
        const int screenWidth = f.window->screen()->availableGeometry().width();

        QCOMPARE(f.window->tableWidget()->width(), PlayTable::kDesignClientWidth);
        QVERIFY(f.window->minimumSizeHint().width() <= screenWidth);
        ElidedLabel* panel = f.window->panel(1);
        QVERIFY(panel->isElided());
        QVERIFY(panel->text().size() < one.size());
        QCOMPARE(panel->accessibleName(), one + QStringLiteral(" : 0"));
        QCOMPARE(shownToolTip(panel->toolTip()), one + QStringLiteral(" : 0"));

        QVERIFY2(records->frameGeometry().width() <= screenWidth,
                 qPrintable(QString::number(records->frameGeometry().width())));
        QVERIFY(records->minimumSizeHint().width() <= screenWidth);
        const auto* current = records->findChild<QLabel*>(QStringLiteral("currentPairing"));
        QVERIFY(current->text().size() < current->accessibleName().size());
        QVERIFY(current->accessibleName().contains(one));
        QVERIFY(shownToolTip(current->toolTip()).contains(two));
        const QAbstractItemModel* shown = records->table()->model();
        int row = 0;
        while (row < shown->rowCount() && shown->index(row, 0).data().toString() != kept)
            ++row;
        QVERIFY(row < shown->rowCount());
        QVERIFY(records->table()->columnWidth(RecordsModel::PlayerColumn) < screenWidth / 2);
        QCOMPARE(shown->index(row, 0).data(Qt::AccessibleTextRole).toString(), kept);
        QCOMPARE(shownToolTip(shown->index(row, 0).data(Qt::ToolTipRole).toString()), kept);
    }

    // Most recent first at the start; any column sorts from its header or, for the keyboard,
    // from the list beside the table.
    void thePairingsSortByAnyColumn() {
        Fixture f;
        RecordStore& store = f.window->records();
        QDateTime when(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
        for (const GameResult& g : gamesFrom(QStringLiteral(
                 "Ann 14/1, Chip@5 12/2; Bob 20/3, Ann 6/1; Bob 15/1, Ann 11/1; "
                 "Cleo 13/1, Dan 13/4; Ann 17/5, Chip@5 9/1; Ann 16/2, Chip@5 10/1"))) {
            QVERIFY(store.record(g, when));
            when = when.addSecs(60);
        }
        RecordsWindow* records = f.openRecords();
        const QStringList byTime{"Ann", "Cleo", "Bob"};
        QCOMPARE(columnOf(records, RecordsModel::PlayerColumn), byTime);
        auto* sortBy = records->findChild<QComboBox*>(QStringLiteral("sortBy"));
        QCOMPARE(sortBy->currentIndex(), int(RecordsModel::LastPlayedColumn));

        // From the keyboard: the list takes the focus and the arrow keys choose a column.
        sortBy->setFocus();
        sortBy->setCurrentIndex(RecordsModel::GamesColumn - 1);
        QTest::keyClick(sortBy, Qt::Key_Down);
        QCOMPARE(sortBy->currentIndex(), int(RecordsModel::GamesColumn));
        QCOMPARE(columnOf(records, RecordsModel::GamesColumn), (QStringList{"3", "2", "1"}));

        // The header: names from A, again for the other way round.
        records->table()->horizontalHeader()->setSortIndicator(RecordsModel::OpponentColumn,
                                                               Qt::AscendingOrder);
        QCOMPARE(sortBy->currentIndex(), int(RecordsModel::OpponentColumn));
        QCOMPARE(columnOf(records, RecordsModel::OpponentColumn),
                 (QStringList{"Ann", "Chip (computer, skill 5)", "Dan"}));
        records->table()->horizontalHeader()->setSortIndicator(RecordsModel::OpponentColumn,
                                                               Qt::DescendingOrder);
        QCOMPARE(columnOf(records, RecordsModel::OpponentColumn),
                 (QStringList{"Dan", "Chip (computer, skill 5)", "Ann"}));

        // Numbers sort as numbers, not as text, and back to the most recent first.
        sortBy->setCurrentIndex(RecordsModel::PointsColumn - 1);
        QTest::keyClick(sortBy, Qt::Key_Down);
        QCOMPARE(columnOf(records, RecordsModel::PointsColumn),
                 (QStringList{"94 : 62", "70 : 34", "26 : 26"}));
        sortBy->setCurrentIndex(RecordsModel::WinShareColumn - 1);
        QTest::keyClick(sortBy, Qt::Key_Down);
        QCOMPARE(columnOf(records, RecordsModel::WinShareColumn),
                 (QStringList{"100%", "100%", "0%"}));
        sortBy->setCurrentIndex(RecordsModel::LastPlayedColumn - 1);
        QTest::keyClick(sortBy, Qt::Key_Down);
        QCOMPARE(columnOf(records, RecordsModel::PlayerColumn), byTime);
    }

    // The games column says how many of a pairing's games were played over the network, and
    // still sorts by the games.
    void networkGamesShowInTheGamesColumn() {
        Fixture f;
        RecordStore& store = f.window->records();
        QString games = QStringLiteral("Cleo 14/1, Dan 12/1;");
        games += QStringLiteral("Cleo 14/1, Dan 12/1;").repeated(9);
        games += QStringLiteral("net Ann 14/1, Chip@5 12/1;");
        games += QStringLiteral("Ann 14/1, Chip@5 12/1;").repeated(8);
        games += QStringLiteral("net Ann 14/1, Bob 12/1; net Bob 14/1, Ann 12/1");
        QDateTime when(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
        for (const GameResult& g : gamesFrom(games)) {
            QVERIFY(store.record(g, when));
            when = when.addSecs(60);
        }
        RecordsWindow* records = f.openRecords();
        QCOMPARE(columnOf(records, RecordsModel::GamesColumn),
                 (QStringList{"2 (2 over the network)", "9 (1 over the network)", "10"}));
        records->table()->sortByColumn(RecordsModel::GamesColumn, Qt::DescendingOrder);
        QCOMPARE(columnOf(records, RecordsModel::PlayerColumn),
                 (QStringList{"Cleo", "Ann", "Ann"}));
        QCOMPARE(columnOf(records, RecordsModel::GamesColumn),
                 (QStringList{"10", "9 (1 over the network)", "2 (2 over the network)"}));
        // Wide enough to be read whole.
        const QString shown = columnOf(records, RecordsModel::GamesColumn).at(1);
        QVERIFY(records->table()->columnWidth(RecordsModel::GamesColumn) >
                records->table()->fontMetrics().horizontalAdvance(shown));
    }

    // Beside the games, the deals each player left unfinished: counted per player in the
    // table, and in place among the games in the list and the chart, so leaving when losing
    // shows. The chosen row decides what is shown under the table.
    void dealsLeftUnfinishedShowBesideTheGames() {
        Fixture f;
        RecordStore& store = f.window->records();
        QDateTime when(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
        const auto at = [&when] {
            return when = when.addSecs(60);
        };
        const GameResult annWins = gamesFrom(QStringLiteral("net Ann 15/1, Bob 11/1")).front();
        const GameResult bobWins = gamesFrom(QStringLiteral("net Ann 12/1, Bob 14/1")).front();
        const UnfinishedDeal bobLeaves{annWins.players, {9, 3}, 1, true};
        QVERIFY(store.record(annWins, at()));
        QVERIFY(store.record(bobLeaves, at()));
        QVERIFY(store.record(bobWins, at()));
        QVERIFY(store.record(bobLeaves, at()));
        QVERIFY(store.record(gamesFrom(QStringLiteral("Cleo 13/1, Dan 13/1")).front(), at()));
        RecordsWindow* records = f.openRecords();

        QCOMPARE(columnOf(records, RecordsModel::PlayerColumn), (QStringList{"Cleo", "Ann"}));
        QCOMPARE(columnOf(records, RecordsModel::LeftUnfinishedColumn),
                 (QStringList{"0 : 0", "0 : 2"}));
        QCOMPARE(columnOf(records, RecordsModel::GamesColumn),
                 (QStringList{"1", "2 (2 over the network)"}));
        QCOMPARE(records->table()
                     ->model()
                     ->index(1, RecordsModel::LeftUnfinishedColumn)
                     .data(Qt::AccessibleTextRole)
                     .toString(),
                 QStringLiteral("Ann 0, Bob 2"));

        records->table()->setCurrentIndex(records->table()->model()->index(1, 0));
        QCOMPARE(records->selectedTitle()->text(), QStringLiteral("Ann against Bob"));
        QTreeWidget* list = records->historyList();
        QStringList shown;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            shown << list->topLevelItem(row)->text(1) + QStringLiteral(" ") +
                         list->topLevelItem(row)->text(2);
        // Most recent first.
        QCOMPARE(shown, (QStringList{"18 : 6 Left unfinished by Bob, over the network",
                                     "24 : 28 Bob won, over the network",
                                     "18 : 6 Left unfinished by Bob, over the network",
                                     "30 : 22 Ann won, over the network"}));
        QCOMPARE(records->chart()->entries().size(), size_t(4));
        QCOMPARE(records->chart()->accessibleDescription(),
                 QStringLiteral("Latest games: 2. Ann won 1, lost 1, tied 0; best streak 1. "
                                "Deals left unfinished: Ann 0, Bob 2."));
        QCOMPARE(records->findChild<QLabel*>(QStringLiteral("chartSummary"))->text(),
                 records->chart()->summary());
        QCOMPARE(records->detailTexts().last(), QStringLiteral("Left unfinished | 0 | 2"));

        // The other row: its own record, and the keyboard's place kept through a refresh.
        QTest::keyClick(records->table(), Qt::Key_Up);
        QCOMPARE(records->selectedTitle()->text(), QStringLiteral("Cleo against Dan"));
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("A tie"));
        records->refresh();
        QCOMPARE(records->selectedTitle()->text(), QStringLiteral("Cleo against Dan"));
    }

    // A player's games alone are a row of their own: the games and, under the table, the
    // turns of each, the fewest marked.
    void gamesAloneShowTheirTurns() {
        Fixture f;
        RecordStore& store = f.window->records();
        const PlayerIdentity ann = PlayerIdentity::person(QStringLiteral("Ann"));
        QDateTime when(QDate(2024, 5, 1), QTime(20, 0), Qt::UTC);
        for (int turns : {40, 33, 36, 33})
            QVERIFY(store.record(SoloGame{ann, turns}, when = when.addSecs(60)));
        QVERIFY(store.record(gamesFrom(QStringLiteral("Cleo 13/1, Dan 13/1")).front(),
                             when.addSecs(-3600)));
        RecordsWindow* records = f.openRecords();
        QCOMPARE(columnOf(records, RecordsModel::PlayerColumn), (QStringList{"Ann", "Cleo"}));
        QCOMPARE(columnOf(records, RecordsModel::OpponentColumn), (QStringList{"(alone)", "Dan"}));
        QCOMPARE(columnOf(records, RecordsModel::GamesColumn), (QStringList{"4", "1"}));
        QCOMPARE(columnOf(records, RecordsModel::WinShareColumn), (QStringList{"", "0%"}));

        records->table()->setCurrentIndex(records->table()->model()->index(0, 0));
        QCOMPARE(records->selectedTitle()->text(), QStringLiteral("Ann alone"));
        QCOMPARE(records->detailTexts(),
                 (QStringList{"Games | 4", "Fewest turns | 33", "Turns of the latest game | 33"}));
        QVERIFY(records->chart()->isSolo());
        QCOMPARE(records->chart()->accessibleDescription(),
                 QStringLiteral("Latest games alone: 4. Fewest turns: 33; latest game: 33."));
        QTreeWidget* list = records->historyList();
        QStringList turns;
        QStringList notes;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            turns << list->topLevelItem(row)->text(1);
            notes << list->topLevelItem(row)->text(2);
        }
        QCOMPARE(turns, (QStringList{"33", "36", "33", "40"}));
        QCOMPARE(notes, (QStringList{"", "", "Fewest turns", ""}));
    }

    // At 1366x768 the window opens at the size of what it shows: every column whole, the
    // chart and the list of games in view, nothing to scroll, and all of it on the screen.
    void theWindowOpensAtTheSizeOfItsContent() {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        if (screen.width() < 1366 || screen.height() < 768)
            QSKIP("needs a screen of 1366x768 at least: test_records_window_1366x768 has one");
        checkTheScreen();
        Fixture f;
        fillWithRecords(f.window->records());
        RecordsWindow* records = f.openRecords();
        QVERIFY(QTest::qWaitForWindowExposed(records));
        const QRect room = records->screen()->availableGeometry();
        QVERIFY2(room.contains(records->frameGeometry()), qPrintable(describe(records)));

        QTableView* table = records->table();
        QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                 qPrintable(describe(records)));
        for (int column = 0; column < RecordsModel::ColumnCount; ++column)
            QVERIFY2(table->columnWidth(column) >=
                         static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column),
                     qPrintable(QString::number(column)));
        // Every row in view, and nothing else to scroll to.
        QVERIFY(table->verticalHeader()->length() <=
                table->viewport()->height() + table->verticalHeader()->defaultSectionSize() / 2);
        QScrollArea* scroll = records->scrollArea();
        QVERIFY2(scroll->widget()->height() <= scroll->viewport()->height() &&
                     scroll->widget()->width() <= scroll->viewport()->width(),
                 qPrintable(describe(records)));
        QVERIFY(records->chart()->width() >= records->chart()->minimumSizeHint().width());
        QVERIFY(records->chart()->height() >= records->chart()->minimumSizeHint().height());
        QVERIFY(records->historyList()->viewport()->height() >=
                3 * records->historyList()->fontMetrics().height());
    }

    // On any screen, a small one at a large scale too, the window is on the screen, and the
    // sorting list and the buttons are whole and in view; what does not fit scrolls.
    void theButtonsStayOnTheScreen() {
        checkTheScreen();
        Fixture f;
        fillWithRecords(f.window->records());
        RecordsWindow* records = f.openRecords();
        QVERIFY(QTest::qWaitForWindowExposed(records));
        const QRect room = records->screen()->availableGeometry();
        QVERIFY2(room.contains(records->frameGeometry()), qPrintable(describe(records)));
        auto* buttons = records->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        const QList<QWidget*> controls{records->sortList(), records->clearButton(),
                                       buttons->button(QDialogButtonBox::Close)};
        for (QWidget* control : controls) {
            QVERIFY(control->isVisible());
            const QRect inWindow(control->mapTo(records, QPoint(0, 0)), control->size());
            QVERIFY2(records->rect().contains(inWindow),
                     qPrintable(control->objectName() + QLatin1Char(' ') + describe(records)));
            QVERIFY(control->width() >= control->minimumSizeHint().width());
            QVERIFY(!records->scrollArea()->geometry().intersects(inWindow));
        }
        QVERIFY(!controls[1]->geometry().intersects(controls[2]->geometry()));
    }

    // A screen reader meets a table: columns with headers, cells with text, and the mark.
    void theRecordsReadAsATable() {
        Fixture f;
        f.playAGameToTheEnd();
        RecordsWindow* records = f.openRecords();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(records->table());
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Records of play"));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), int(RecordsModel::ColumnCount));
        QCOMPARE(cells->rowCount(), 1);
        QAccessibleInterface* first = cells->cellAt(0, RecordsModel::PlayerColumn);
        QVERIFY(first);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Player One"));
        QCOMPARE(first->text(QAccessible::Description), QStringLiteral("Current pairing"));
        const QList<QAccessibleInterface*> headers =
            first->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.front()->text(QAccessible::Name), QStringLiteral("Player"));
        // Header cells come new on every call, outside Qt's cache: hand them to it to go.
        for (QAccessibleInterface* header : headers)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
        QCOMPARE(cells->cellAt(0, RecordsModel::WinsColumn)->text(QAccessible::Name),
                 QStringLiteral("0"));
    }

    void clearingAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("no keeps the records") << int(QMessageBox::No) << 1;
        QTest::newRow("yes clears them") << int(QMessageBox::Yes) << 0;
    }
    void clearingAsksFirst() {
        QFETCH(int, answer);
        QFETCH(int, rowsAfter);
        Fixture f;
        f.playAGameToTheEnd();
        RecordsWindow* records = f.openRecords();
        QString asked;
        answerNextQuestion(static_cast<QMessageBox::StandardButton>(answer), &asked);
        records->clearButton()->click();
        QVERIFY(asked.contains(QStringLiteral("Clear the records")));
        QCOMPARE(records->table()->model()->rowCount(), rowsAfter);
        QCOMPARE(f.window->records().book().pairings().size(), size_t(rowsAfter));
        // What the next start reads.
        QCOMPARE(RecordStore(f.folder.path()).book().pairings().size(), size_t(rowsAfter));
        QCOMPARE(records->clearButton()->isEnabled(), rowsAfter > 0);
    }

    // The records live apart: the settings file keeps its 23 lines, with nothing of them.
    void theSettingsFileStaysAsItWas() {
        QTemporaryDir settings;
        const QString path = settings.filePath(QStringLiteral("Pairlore.ini"));
        {
            Fixture f(path);
            f.playAGameToTheEnd();
            f.openRecords();
            f.window->options().SaveOptionsOnExitCheck = true;
            f.window->AllDone();
            QCOMPARE(f.window->records().book().pairings().size(), size_t(1));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 24); // 23 lines, each ended by CR LF
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(lines.front(), QByteArray("[Pairlore]\r"));
        QCOMPARE(QDir(settings.path()).entryList(QDir::Files), QStringList{"Pairlore.ini"});
    }

    // Escape closes the window; the menu opens it again with the same records.
    void escapeClosesAndTheMenuReopens() {
        Fixture f;
        f.playAGameToTheEnd();
        RecordsWindow* records = f.openRecords();
        QTest::keyClick(records->table(), Qt::Key_Escape);
        QTRY_VERIFY(!f.window->recordsWindow());
        records = f.openRecords();
        QVERIFY(records->isVisible());
        QCOMPARE(records->table()->model()->rowCount(), 1);
    }
};

QTEST_MAIN(RecordsWindowTest)
#include "test_records_window.moc"
