// The program in each of its languages: the menus' accelerators, the texts the player reads
// first, the settings file (the same bytes whatever the language), and the fixed-size options
// dialog and About box with every text inside its control, the skill sliders with room to
// slide. The suite runs once at the standard scale and once with QT_SCALE_FACTOR=2.
#include "DefaultSettingsLines.h"
#include "HelpViewer.h"
#include "Language.h"
#include "PlayTable.h"
#include "TestFiles.h"
#include "frmAbout.h"
#include "frmOptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

namespace {

QStringList translated() {
    return QString::fromLatin1(PAIRLORE_LANGUAGES).split(QLatin1Char(','));
}

// One row per language, English (the empty language) first.
void addLanguageRows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : translated())
        QTest::newRow(qPrintable(language)) << language;
}

struct Game {
    explicit Game(const QString& path) {
        PlayTableServices services;
        services.seeds = Random::fixedSeeds(5);
        services.settingsPath = path;
        services.endProcess = [] {
        };
        window = std::make_unique<PlayTable>(std::move(services));
    }
    QDialog* options() const { return &window->optionsDialog(); }
    template <typename W> W* control(const char* name) const {
        return options()->findChild<W*>(QLatin1String(name));
    }
    // Runs `edit` inside the modal options dialog, opened by its menu command, then Ok.
    void editOptions(const std::function<void()>& edit) {
        QTimer::singleShot(0, window.get(), [this, edit] {
            edit();
            control<QAbstractButton>("CmdOK")->click();
        });
        window->findChild<QAction*>(QStringLiteral("MenuGameOptions"))->trigger();
    }
    void exit() { window->findChild<QAction*>(QStringLiteral("MenuGameExit"))->trigger(); }
    std::unique_ptr<PlayTable> window;
};

// The options a player sets in the dialog: player 1 renamed to the name shown for player
// two's default, player 2 made the computer, the "Castle" back, remembered at exit.
// `shownBack` receives the back's name as the label showed it, `translatedBack` the
// translation of "Castle" in that language.
QByteArray fileAfterEditingTheDialog(const QString& language, QString* shownBack,
                                     QString* translatedBack) {
    const Translations translations(language);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
    *translatedBack = QCoreApplication::translate("CardBackName", "Castle");
    Game game(path);
    game.editOptions([&] {
        auto* name = game.control<QLineEdit>("PlayerName(1)");
        name->selectAll();
        QTest::keyClicks(name, QCoreApplication::translate("PlayerName", "Player Two"));
        game.control<QRadioButton>("PlayerComputer(2)")->click();
        auto* tabs = game.control<QTabBar>("TabStrip1");
        tabs->setCurrentIndex(1);
        // The thumbnail of row 11, "Castle": bottom row, fourth column.
        QTest::mouseClick(game.options(), Qt::LeftButton, {}, QPoint(199 + 30, 118 + 40));
        *shownBack = game.control<QLabel>("lblBackOfCardName")->text();
        tabs->setCurrentIndex(3);
        game.control<QCheckBox>("SaveOptionsOnExitCheck")->click();
    });
    game.exit();
    return fileContents(path);
}

// A file written by an earlier run: its names, kinds and back come back through the dialog
// (opened and closed with Ok) and are written again at exit.
// `shownBack` receives the back's name as the Deck tab's label shows it.
QByteArray fileAfterReadingOne(const QString& language, const QByteArray& stored,
                               QString* shownBack) {
    const Translations translations(language);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Pairlore.ini"));
    if (!writeFile(path, stored))
        return kNoFile;
    Game game(path);
    game.editOptions([&] { *shownBack = game.control<QLabel>("lblBackOfCardName")->text(); });
    game.exit();
    return fileContents(path);
}

QString describe(const QWidget* w) {
    return w->objectName() + QLatin1Char('(') + QLatin1String(w->metaObject()->className()) +
           QStringLiteral(") ") + QString::number(w->x()) + QLatin1Char(',') +
           QString::number(w->y()) + QLatin1Char(' ') + QString::number(w->width()) +
           QLatin1Char('x') + QString::number(w->height());
}

// The room a control's text needs: its size hint, or for a wrapping label the height it
// needs at its width, or for a frame its title.
QSize neededSize(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap())
        return {0, label->heightForWidth(label->width())};
    if (qobject_cast<const QGroupBox*>(w))
        return {w->minimumSizeHint().width(), 0};
    return w->sizeHint();
}

bool showsText(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

// Every visible text of `root` fits its control; no visible control leaves its parent or
// overlaps a visible sibling. The controls are those placed on the window and in its frames;
// the inner parts of a compound control (a text box's scroll bars) are its own business.
void checkFits(QWidget* root, const QString& where) {
    // The options dialog's controls stand on a page of its own size, which counts as the
    // window itself (it scrolls only on a screen too small for the dialog).
    const QWidget* page = root->findChild<QWidget*>(QStringLiteral("optionsPage"));
    const auto onWindow = [root, page](const QWidget* parent) {
        return parent == root || (page && parent == page);
    };
    QList<QWidget*> controls;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        // On a screen too small for the dialog the page is in a scroll area; what scrolls is
        // checked on the page.
        if (w->isVisible() && !w->isWindow() && w != page && !(page && w->isAncestorOf(page)) &&
            (onWindow(parent) || qobject_cast<QGroupBox*>(parent)))
            controls << w;
    }
    QVERIFY(!controls.isEmpty());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget* w = controls[i];
        if (showsText(w)) {
            const QSize need = neededSize(w);
            QVERIFY2(need.width() <= w->width() && need.height() <= w->height(),
                     qPrintable(where + QStringLiteral(": the text of ") + describe(w) +
                                QStringLiteral(" needs ") + QString::number(need.width()) +
                                QLatin1Char('x') + QString::number(need.height())));
        }
        QWidget* parent = w->parentWidget();
        // The tab strip runs past the dialog's edge by design; its tabs are checked apart.
        QVERIFY2(qobject_cast<QTabBar*>(w) || parent->rect().contains(w->geometry()),
                 qPrintable(where + QStringLiteral(": ") + describe(w) +
                            QStringLiteral(" leaves ") + describe(parent)));
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget* other = controls[j];
            QRect mine = w->geometry();
            QRect theirs = other->geometry();
            if (onWindow(parent) && onWindow(other->parentWidget())) {
                mine.moveTopLeft(parent->mapTo(root, mine.topLeft()));
                theirs.moveTopLeft(other->parentWidget()->mapTo(root, theirs.topLeft()));
            } else if (other->parentWidget() != parent) {
                continue;
            }
            QVERIFY2(!mine.intersects(theirs),
                     qPrintable(where + QStringLiteral(": ") + describe(w) +
                                QStringLiteral(" overlaps ") + describe(other)));
        }
    }
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void menusHaveOneUniqueAcceleratorEach_data() { addLanguageRows(); }
    void menusHaveOneUniqueAcceleratorEach() {
        QFETCH(QString, language);
        const Translations translations(language);
        QTemporaryDir folder;
        Game game(folder.filePath(QStringLiteral("Pairlore.ini")));
        QList<QList<QAction*>> menus{game.window->menuBar()->actions()};
        for (QAction* title : game.window->menuBar()->actions())
            menus << title->menu()->actions();
        for (const QList<QAction*>& menu : menus) {
            QSet<QString> keys;
            for (const QAction* action : menu) {
                if (action->isSeparator())
                    continue; // a line between groups has no text
                const QKeySequence key = QKeySequence::mnemonic(action->text());
                QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
                QVERIFY2(!keys.contains(key.toString()), qPrintable(action->text()));
                keys.insert(key.toString());
            }
        }
    }

    void theFirstTextsAreInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("gameMenu");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("firstTab");
        QTest::newRow("en") << ""
                            << "&Game"
                            << "Player One's Turn"
                            << "Players";
        QTest::newRow("de") << "de"
                            << "&Spiel"
                            << "Spieler 1 ist am Zug"
                            << "Spieler";
        QTest::newRow("fr") << "fr"
                            << "&Partie"
                            << "Joueur 1 joue"
                            << "Joueurs";
        QTest::newRow("es") << "es"
                            << "&Juego"
                            << "Juega Jugador 1"
                            << "Jugadores";
        QTest::newRow("it") << "it"
                            << "&Partita"
                            << "Gioca Giocatore 1"
                            << "Giocatori";
        QTest::newRow("nl") << "nl"
                            << "&Spel"
                            << "Speler 1 is aan de beurt"
                            << "Spelers";
        QTest::newRow("pl") << "pl"
                            << "&Gra"
                            << "Teraz gra Gracz 1"
                            << "Gracze";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "&Jogo"
                               << "Jogador 1 joga agora"
                               << "Jogadores";
    }
    void theFirstTextsAreInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, gameMenu);
        QFETCH(QString, turn);
        QFETCH(QString, firstTab);
        const Translations translations(language);
        QCOMPARE(currentLanguage(), language);
        QTemporaryDir folder;
        Game game(folder.filePath(QStringLiteral("Pairlore.ini")));
        QCOMPARE(game.window->menuBar()->actions().value(0)->text(), gameMenu);
        // The default name is shown in the language, the computers keep their names.
        QCOMPARE(game.window->panelText(2), turn);
        QCOMPARE(game.control<QTabBar>("TabStrip1")->tabText(0), firstTab);
        game.editOptions([&] {
            game.control<QRadioButton>("PlayerComputer(1)")->click();
            game.control<QRadioButton>("PlayerComputer(2)")->click();
        });
        QVERIFY2(game.window->panelText(1).startsWith(QLatin1String("Chip")),
                 qPrintable(game.window->panelText(1)));
        QVERIFY2(game.window->panelText(3).startsWith(QLatin1String("Meg")),
                 qPrintable(game.window->panelText(3)));
    }

    void theSettingsFileIsTheSameInEveryLanguage_data() { addLanguageRows(); }
    void theSettingsFileIsTheSameInEveryLanguage() {
        QFETCH(QString, language);
        QString englishBack;
        QString translatedBack;
        const QByteArray english =
            fileAfterEditingTheDialog(QString(), &englishBack, &translatedBack);
        QCOMPARE(englishBack, QStringLiteral("Castle"));
        QVERIFY(english.contains("Player 1 Person Name = Player Two\r\n"));
        QVERIFY(english.contains("Player 2 = Computer\r\n"));
        QVERIFY(english.contains("Card Back = Castle\r\n"));
        QVERIFY(english.contains("Save Options on Exit = Yes\r\n"));

        QString shownBack;
        QCOMPARE(fileAfterEditingTheDialog(language, &shownBack, &translatedBack), english);
        QCOMPARE(shownBack, translatedBack);
        if (!language.isEmpty())
            QVERIFY2(shownBack != englishBack, qPrintable(shownBack));

        // A stored file with a default name, a typed one, a computer and a back name that
        // matches no back comes back byte for byte.
        QStringList lines = kDefaultOptionLines;
        lines[2] = QStringLiteral("Player 1 = Computer");
        lines[7] = QStringLiteral("Player 2 Person Name = Zoë 50% %1");
        lines[15] = QStringLiteral("Card Back = castle");
        lines[17] = QStringLiteral("Save Options on Exit = Yes");
        lines << QStringLiteral("Height = 6675") << QStringLiteral("Width  = 9375")
              << QStringLiteral("Top    = 900") << QStringLiteral("Left   = 1200");
        const QByteArray stored =
            (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
        QString unknownBack;
        const QByteArray inEnglish = fileAfterReadingOne(QString(), stored, &unknownBack);
        QCOMPARE(fileAfterReadingOne(language, stored, &unknownBack), inEnglish);
        QCOMPARE(unknownBack, QStringLiteral("castle")); // shown as it is, in every language
    }

    void theOptionsDialogsTextsFit_data() { addLanguageRows(); }
    void theOptionsDialogsTextsFit() {
        QFETCH(QString, language);
        const Translations translations(language);
        QTemporaryDir folder;
        Game game(folder.filePath(QStringLiteral("Pairlore.ini")));
        QDialog* dialog = game.options();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* tabs = game.control<QTabBar>("TabStrip1");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QVERIFY2(tabs->tabRect(tab).right() < dialog->width(), qPrintable(tabs->tabText(tab)));
            checkFits(dialog, tabs->tabText(tab));
        }
        // The skill labels either side of a slider take room from it: a long word for Expert
        // can squeeze the slider until its eleven steps are a few pixels apart. It keeps at
        // least 60 of the 86 pixels it has in English.
        for (const char* name : {"Slider(1)", "Slider(2)"}) {
            const QWidget* slider = game.control<QWidget>(name);
            QVERIFY2(slider->width() >= 60, qPrintable(describe(slider)));
        }
        // Both kinds of each player: the enabled and the disabled controls fit alike.
        game.control<QRadioButton>("PlayerComputer(1)")->click();
        tabs->setCurrentIndex(0);
        checkFits(dialog, QStringLiteral("computer"));
        dialog->reject();
    }

    void theAboutBoxsTextsFit_data() { addLanguageRows(); }
    void theAboutBoxsTextsFit() {
        QFETCH(QString, language);
        const Translations translations(language);
        QTemporaryDir folder;
        Game game(folder.filePath(QStringLiteral("Pairlore.ini")));
        frmAbout* box = showAboutBox(game.window.get());
        QVERIFY(QTest::qWaitForWindowExposed(box));
        checkFits(box, box->windowTitle());
        box->close();
    }

    void theHelpIsInTheLanguage_data() { addLanguageRows(); }
    void theHelpIsInTheLanguage() {
        QFETCH(QString, language);
        const Translations translations(language);
        HelpViewer viewer;
        viewer.load(helpFolders());
        QCOMPARE(viewer.browser()->source().fileName(), helpFileName(language));
        // The file's title is the window's, in the same language.
        QCOMPARE(viewer.browser()->document()->begin().text(), viewer.windowTitle());
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
