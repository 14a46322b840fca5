// Play Alone in the main window: the Game menu's check item stored in the switches file and
// read back by the next start, Pairlore.ini byte for byte as without it, the status panels
// described for a game alone, and a game alone played to its end with the mouse, which the
// Records window shows as the record of the player alone at the table.
#include "PlayTable.h"
#include "RecordsModel.h"
#include "RecordsWindow.h"
#include "TablePlay.h"
#include "TestFiles.h"
#include "VirtualClock.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

PlayTableServices servicesIn(const QTemporaryDir& dir) {
    PlayTableServices services;
    services.seeds = Random::fixedSeeds(7);
    services.clock = std::make_shared<VirtualClock>();
    services.settingsPath = dir.filePath(QStringLiteral("Pairlore.ini"));
    services.switchesPath = dir.filePath(QStringLiteral("cfg/Switches.ini"));
    services.endProcess = [] {
    };
    return services;
}

QAction* playAloneItem(const PlayTable& window) {
    return window.findChild<QAction*>(QStringLiteral("MenuGamePlayAlone"));
}

QString description(const PlayTable& window, int panel) {
    auto* label = window.findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel));
    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description);
}

} // namespace

class PlayAloneWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuItemTogglesAndIsStored() {
        QTemporaryDir plain;
        QTemporaryDir alone;
        {
            PlayTable window(servicesIn(plain));
            window.AllDone();
        }
        {
            PlayTable window(servicesIn(alone));
            QAction* item = playAloneItem(window);
            QVERIFY(item && item->isCheckable() && !item->isChecked());
            QCOMPARE(description(window, 3), QStringLiteral("Player two score"));
            item->trigger();
            QVERIFY(item->isChecked());
            QVERIFY(window.playAlone());
            QVERIFY(window.engine().seats().alone);
            QCOMPARE(window.panelText(2), QStringLiteral("Turns: 0"));
            QCOMPARE(window.panelText(3), QStringLiteral("Best: none yet"));
            QCOMPARE(description(window, 1), QStringLiteral("Player one points"));
            QCOMPARE(description(window, 2), QStringLiteral("Turns taken"));
            QCOMPARE(description(window, 3), QStringLiteral("Player one best"));
            window.AllDone();
        }
        const QByteArray ini = fileContents(plain.filePath(QStringLiteral("Pairlore.ini")));
        QCOMPARE(ini.count("\r\n"), 23);
        QCOMPARE(fileContents(alone.filePath(QStringLiteral("Pairlore.ini"))), ini);
        const QString switches = alone.filePath(QStringLiteral("cfg/Switches.ini"));
        QCOMPARE(fileContents(switches),
                 QByteArray("[Table]\r\nAnimateCards=Desktop\r\nSounds=On\r\nPlayAlone=On\r\n"));

        // The next start reads it back and deals alone; switched off, the two players of the
        // options come back and the file is as it was before.
        PlayTable again(servicesIn(alone));
        QVERIFY(again.playAlone());
        QVERIFY(playAloneItem(again)->isChecked());
        QVERIFY(again.engine().seats().alone);
        QCOMPARE(again.panelText(2), QStringLiteral("Turns: 0"));
        QCOMPARE(description(again, 2), QStringLiteral("Turns taken"));
        playAloneItem(again)->trigger();
        QVERIFY(!again.playAlone());
        QVERIFY(!again.engine().seats().alone);
        QCOMPARE(again.panelText(2), QStringLiteral("Player One's Turn"));
        QCOMPARE(again.panelText(3), QStringLiteral("Player Two : 0"));
        QCOMPARE(description(again, 3), QStringLiteral("Player two score"));
        QCOMPARE(fileContents(switches),
                 QByteArray("[Table]\r\nAnimateCards=Desktop\r\nSounds=On\r\n"));
    }

    // Pressed card by card to the end: the table says the count, the records keep it.
    void aGameAloneIsPlayedWithTheMouse() {
        QTemporaryDir dir;
        PlayTable* window = new PlayTable(servicesIn(dir));
        QStringList said;
        connect(window, &PlayTable::announced, [&said](const QString& text) { said << text; });
        for (int slot = 1; slot <= 4; ++slot)
            window->options().delayText(slot) = QStringLiteral("0");
        window->setPlayAlone(true);
        QVERIFY(tableplay::showAtDesignSize(window));
        // The Records window says who is at the table: one player alone, no record yet.
        window->findChild<QAction*>(QStringLiteral("MenuGameRecords"))->trigger();
        RecordsWindow* records = window->recordsWindow();
        QVERIFY(records);
        auto* atTheTable = records->findChild<QLabel*>(QStringLiteral("currentPairing"));
        QCOMPARE(atTheTable->text(),
                 QStringLiteral("At the table: Player One alone, with no record yet."));
        tableplay::playToTheEnd(window);
        QCOMPARE(window->cards().onTableCount(), 0);
        QCOMPARE(window->engine().turns(), 27);
        QVERIFY(window->winnerVisible());
        QCOMPARE(window->winnerText(), QStringLiteral("Cleared in 27 Turns\nA Best to Beat!"));
        QCOMPARE(window->panelText(3), QStringLiteral("Best: 27 turns"));
        QCOMPARE(said.last(),
                 QStringLiteral("Player One cleared the table in 27 turns, a first best to beat."));
        const SoloRecord* record =
            window->records().book().findSolo(PlayerIdentity::person(QStringLiteral("Player One")));
        QVERIFY(record);
        QCOMPARE(record->bestTurns, 27);
        // The open Records window shows the game at once, its row marked.
        QCOMPARE(atTheTable->text(),
                 QStringLiteral("At the table: Player One alone. The record is marked."));
        const int marked = records->model()->currentRow();
        QVERIFY(marked >= 0);
        QVERIFY(records->model()->solo(marked));
        QCOMPARE(records->model()
                     ->index(marked, RecordsModel::PlayerColumn)
                     .data(Qt::AccessibleDescriptionRole)
                     .toString(),
                 QStringLiteral("Current player alone"));
        // Two players again: the window says so.
        window->setPlayAlone(false);
        QCOMPARE(atTheTable->text(),
                 QStringLiteral("At the table: Player One against Player Two. They have no record "
                                "yet."));
        QCOMPARE(records->model()->currentRow(), -1);
        delete window;
    }
};

QTEST_MAIN(PlayAloneWindowTest)
#include "test_play_alone_window.moc"
