// The About box, the help lookup and viewer, and the program icon, on the offscreen
// platform.
#include "HelpViewer.h"
#include "ProgramIcon.h"
#include "TestFiles.h"
#include "frmAbout.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// A copy of the texts by value, so it can still be compared after the box it came from has been
// deleted.
struct AboutContents {
    QString caption;
    QString title;
    QString careware;
    QString licence;
};

// Finds the parts by object name and uses the results unchecked, so the box must have children
// with exactly these names and types.
AboutContents contentsOf(frmAbout* box) {
    return {box->windowTitle(), box->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
            box->findChild<QTextEdit*>(QStringLiteral("CarewareTextBox"))->toPlainText(),
            box->findChild<QTextEdit*>(QStringLiteral("LicenceTextBox"))->toPlainText()};
}

// Lets the boxes that closed themselves be deleted, as the event loop would.
void deleteClosedWindows() {
    // The null receiver takes in every object with a pending deletion, and the event type leaves
    // other posted events in the queue. A QPointer to a closed window turns null only after this
    // has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The bit count comes from the pointer size of the test build itself: 8-byte pointers give 8 * 8,
// so the line ends in "(64bit)". The test and the program must therefore be built for the same
// architecture.
QString expectedTitleLine() {
    return QStringLiteral("Pairlore Version ") + QStringLiteral(PAIRLORE_EXPECTED_VERSION) +
           QStringLiteral(" (") + QString::number(sizeof(void*) * 8) + QStringLiteral("bit)");
}

// The copyright line of the LICENSE file at the root of the project.
QString licenceFileCopyrightLine() {
    QFile file(QStringLiteral(PAIRLORE_SOURCE_DIR "/LICENSE"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // An empty result cannot pass by accident: the caller has already checked that no licence
        // paragraph is blank, so comparing the first one with it fails.
        return {};
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Copyright"))) {
            return line.trimmed();
        }
    }
    return {};
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table for the slot of
// the same name without that ending, which then runs once per row. A new test needs its
// declaration in this section to be run at all.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void captionIsBlankUntilActivatedThenNamesTheBox();
    void textsAreWholeAfterEscapeAndReopening();
    void closingCommandsUnloadTheBox_data();
    void closingCommandsUnloadTheBox();
    void aboutCommandWhileShownBringsTheSameBoxForward();

    void helpLookupTakesTheFirstFolderHoldingTheFile_data();
    void helpLookupTakesTheFirstFolderHoldingTheFile();
    void helpLookupTakesTheLanguagesFileInThatFolder_data();
    void helpLookupTakesTheLanguagesFileInThatFolder();
    void missingHelpFileIsSaidInTheViewer();
    void helpOpensAtItsTopWithTheContentsUnderTheTitle();
    void aFollowedLinkIsUndone_data();
    void aFollowedLinkIsUndone();
    void theHelpCommandAgainReturnsToTheContents();
    void theHelpGoesBesideTheGame_data();
    void theHelpGoesBesideTheGame();
    void helpFileContentsLinksAllLandAndNothingIsFetched_data();
    void helpFileContentsLinksAllLandAndNothingIsFetched();

    void programIconHasEveryDrawnSize();
};

// Qt Test calls this after each test and each data row, also when a check failed and the test
// returned early. Several tests leave a box open with no parent to delete it. As showAboutBox
// returns a box that already exists, one left over would be handed to the next test.
void TestAbout::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->close();
    }
    deleteClosedWindows();
}

void TestAbout::captionIsBlankUntilActivatedThenNamesTheBox() {
    auto* box = new frmAbout;
    // The caption before activation is a single space, not an empty string.
    QCOMPARE(box->windowTitle(), QStringLiteral(" "));
    QVERIFY(box->findChild<QLabel*>(QStringLiteral("lblTitle"))->text().isEmpty());

    box->show();
    // There is no wait between show() and these checks, so the caption and the title line must be
    // set by the time show() returns.
    QCOMPARE(box->windowTitle(), QStringLiteral("Pairlore - About"));
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), expectedTitleLine());
    QVERIFY(!box->isModal());
    QCOMPARE(box->size(), QSize(430, 368));
}

void TestAbout::textsAreWholeAfterEscapeAndReopening() {
    // A QPointer, because the test has to see the box deleted; a plain pointer would only dangle.
    QPointer<frmAbout> first = showAboutBox(nullptr);
    const AboutContents before = contentsOf(first);

    QTest::keyClick(first, Qt::Key_Escape);
    // The first box must be gone before the second is asked for. Otherwise showAboutBox could
    // return the same object, and comparing its texts with themselves would show nothing about
    // reopening.
    deleteClosedWindows();
    QVERIFY(first.isNull());

    frmAbout* second = showAboutBox(nullptr);
    const AboutContents after = contentsOf(second);
    QCOMPARE(after.caption, QStringLiteral("Pairlore - About"));
    QCOMPARE(after.title, expectedTitleLine());
    QCOMPARE(after.careware, before.careware);
    QCOMPARE(after.licence, before.licence);

    // Careware: one paragraph, asking for five dollars for a person in need.
    QVERIFY(!after.careware.contains(QLatin1Char('\n')));
    QVERIFY(after.careware.contains(QStringLiteral("Careware")));
    QVERIFY(after.careware.contains(QStringLiteral("\"Pairlore\"")));
    QVERIFY(after.careware.contains(QStringLiteral("five dollars")));
    // The closing space is part of the expected text, so trimming the careware text breaks this
    // check.
    QVERIFY(after.careware.endsWith(QLatin1Char(' ')));

    // Licence: seven paragraphs, the first the project's own copyright line.
    const QStringList paragraphs = after.licence.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 7);
    for (const QString& p : paragraphs) {
        QVERIFY2(!p.trimmed().isEmpty() && !p.contains(QLatin1Char('\n')), qPrintable(p));
    }
    QCOMPARE(paragraphs.at(0), licenceFileCopyrightLine());
    QVERIFY(paragraphs.at(1).contains(QStringLiteral("WITHOUT WARRANTY OF ANY KIND")));
    QVERIFY(paragraphs.at(2).contains(QStringLiteral("IN NO EVENT")));
    QVERIFY(paragraphs.at(3).startsWith(QStringLiteral("Permission is hereby granted")));
    QVERIFY(paragraphs.at(4).contains(QStringLiteral("shall be included")));
    QVERIFY(paragraphs.at(5).contains(QStringLiteral("LGPLv3")));
    QVERIFY(paragraphs.at(6).contains(QStringLiteral("trademarks")));
}

void TestAbout::closingCommandsUnloadTheBox_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Enter") << QStringLiteral("Enter");
    QTest::newRow("keypad Enter") << QStringLiteral("keypad Enter");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("OK clicked") << QStringLiteral("OK clicked");
    QTest::newRow("close button") << QStringLiteral("close button");
}

void TestAbout::closingCommandsUnloadTheBox() {
    QFETCH(QString, command);
    // Declared before the box and its parent, so a box still open when a check returns early is
    // deleted along with this window.
    QWidget mainWindow;
    mainWindow.show();
    QPointer<frmAbout> box = showAboutBox(&mainWindow);
    QVERIFY(box->isVisible());
    QCOMPARE(box->parentWidget(), &mainWindow);

    if (command == QStringLiteral("Enter")) {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (command == QStringLiteral("keypad Enter")) {
        // The keypad's key has a code and a modifier of its own, so it needs a row apart from
        // Return.
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (command == QStringLiteral("Escape")) {
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (command == QStringLiteral("OK clicked")) {
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    } else {
        // The close button of the window frame is not a widget that can be clicked here; close()
        // sends the box the same kind of close event.
        box->close();
    }
    deleteClosedWindows();
    // Being hidden is not enough: the box has to be deleted, and closing it must not take the main
    // window along.
    QVERIFY(box.isNull());
    QVERIFY(mainWindow.isVisible());
}

void TestAbout::aboutCommandWhileShownBringsTheSameBoxForward() {
    frmAbout* first = showAboutBox(nullptr);
    first->hide(); // as if buried or minimised with its owner
    frmAbout* again = showAboutBox(nullptr);
    // hide() sends no close event, so the box still exists and the command must find that one and
    // show it again, not make a second.
    QCOMPARE(again, first);
    QVERIFY(again->isVisible());
}

void TestAbout::helpLookupTakesTheFirstFolderHoldingTheFile_data() {
    QTest::addColumn<QList<bool>>("holdsFile");
    QTest::addColumn<int>("expected"); // index of the folder found, -1 for none

    QTest::newRow("beside the program only") << QList<bool>{true, false} << 0;
    QTest::newRow("data folder only") << QList<bool>{false, true} << 1;
    QTest::newRow("both: beside the program wins") << QList<bool>{true, true} << 0;
    QTest::newRow("neither") << QList<bool>{false, false} << -1;
}

void TestAbout::helpLookupTakesTheFirstFolderHoldingTheFile() {
    QFETCH(QList<bool>, holdsFile);
    QFETCH(int, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QStringList folders;
    // Each folder is named after its index, so the expected number picks the folder directly. The
    // row {false, true} gives folder 0 a directory called Pairlore.html and folder 1 a real file,
    // and the lookup has to pass over the first and return the second.
    for (qsizetype i = 0; i < holdsFile.size(); ++i) {
        const QString folder = root.filePath(QString::number(i));
        QVERIFY(QDir().mkpath(folder));
        if (holdsFile.at(i)) {
            QVERIFY(writeFile(folder + QStringLiteral("/Pairlore.html"), "<p>help</p>"));
        } else {
            // A folder of that name is not a help file.
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/Pairlore.html")));
        }
        folders << folder;
    }

    const QString found = findHelpFile(folders);
    if (expected < 0) {
        QVERIFY(found.isEmpty());
    } else {
        // The path found must be absolute and belong to the first folder with a real file, even
        // when both have one.
        QCOMPARE(found,
                 QDir(folders.at(expected)).absoluteFilePath(QStringLiteral("Pairlore.html")));
    }
}

void TestAbout::helpLookupTakesTheLanguagesFileInThatFolder_data() {
    QTest::addColumn<QStringList>("beside");    // help files beside the program
    QTest::addColumn<QStringList>("installed"); // help files in the data folder
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // "folder/file", empty for none

    const QString en = QStringLiteral("Pairlore.html");
    const QString de = QStringLiteral("Pairlore_de.html");
    QTest::newRow("German beside English") << QStringList{en, de} << QStringList{} << "de"
                                           << "0/" + de;
    QTest::newRow("no French: English") << QStringList{en, de} << QStringList{} << "fr"
                                        << "0/" + en;
    QTest::newRow("English asks for no other") << QStringList{en, de} << QStringList{} << ""
                                               << "0/" + en;
    // The order of the folders counts for more than the language: folder 0 has only the English
    // file and folder 1 has a German one, yet a request for German stays in folder 0 and gets
    // English.
    QTest::newRow("the program's folder before a German install")
        << QStringList{en} << QStringList{en, de} << "de"
        << "0/" + en;
    QTest::newRow("German alone in a folder") << QStringList{de} << QStringList{} << "de"
                                              << "0/" + de;
    // A folder with neither the language asked for nor English is passed over. Folder 0 offers
    // only German, so the request for French goes on to the English file in folder 1; a reader is
    // not given a third language.
    QTest::newRow("German alone, asked for French") << QStringList{de} << QStringList{en} << "fr"
                                                    << "1/" + en;
}

void TestAbout::helpLookupTakesTheLanguagesFileInThatFolder() {
    QFETCH(QStringList, beside);
    QFETCH(QStringList, installed);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Folder 0 stands for the program's own folder and folder 1 for the data folder, in the order
    // they are searched. The expected values such as "0/Pairlore.html" are relative to their
    // common root.
    const QStringList folders{root.filePath(QStringLiteral("0")),
                              root.filePath(QStringLiteral("1"))};
    for (int i = 0; i < 2; ++i) {
        QVERIFY(QDir().mkpath(folders[i]));
        for (const QString& name : i == 0 ? beside : installed)
            QVERIFY(writeFile(folders[i] + QLatin1Char('/') + name, "<p>help</p>"));
    }
    QCOMPARE(findHelpFile(folders, language), QDir(root.path()).absoluteFilePath(expected));
}

void TestAbout::missingHelpFileIsSaidInTheViewer() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QWidget mainWindow;
    mainWindow.show();

    auto* viewer = new HelpViewer(&mainWindow);
    // The temporary folder exists but has no help file in it, so the message takes the place of
    // the page.
    viewer->load({empty.path(), QString()});
    viewer->show();
    QCOMPARE(viewer->browser()->toPlainText(),
             QStringLiteral("The help file Pairlore.html could not be found."));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Pairlore Help"));

    // The game goes on: the viewer closes with Escape and the main window stays.
    QPointer<HelpViewer> watched = viewer;
    // Deletion is checked through the QPointer, as for the About box: Escape has to unload the
    // viewer, not just hide it.
    QTest::keyClick(viewer, Qt::Key_Escape);
    deleteClosedWindows();
    QVERIFY(watched.isNull());
    QVERIFY(mainWindow.isVisible());
}

namespace {

// The viewer showing the project's own help file, shown and laid out.
struct ShownHelp {
    // Reads the help from the source tree, so these tests depend neither on the folder lookup nor
    // on an installed copy.
    ShownHelp() {
        viewer.load({QStringLiteral(PAIRLORE_SOURCE_DIR "/data")});
        viewer.show();
    }
    QTextBrowser* browser() const { return viewer.browser(); }
    // Both conditions are needed. A link to a place near the start could leave the scroll bar at 0
    // while the address still carries its fragment, and that does not count as being back at the
    // contents.
    bool atTop() const {
        return browser()->verticalScrollBar()->value() == 0 &&
               browser()->source().fragment().isEmpty();
    }
    // Held by value, so a test must not close it: a closed viewer deletes itself, as
    // missingHelpFileIsSaidInTheViewer shows, and this one belongs to the struct. It is already
    // gone when cleanup() closes the remaining windows.
    HelpViewer viewer;
};

} // namespace

void TestAbout::helpOpensAtItsTopWithTheContentsUnderTheTitle() {
    ShownHelp help;
    // The viewport has its real height only once the window is on screen, and the last check below
    // measures against that height.
    QVERIFY(QTest::qWaitForWindowExposed(&help.viewer));
    QVERIFY(help.atTop());

    // Title, the contents heading and its list, in this order at the top of the file, and all
    // of that list in view at once.
    QTextDocument* doc = help.browser()->document();
    QTextBlock block = doc->begin();
    QCOMPARE(block.text(), QStringLiteral("Pairlore Help"));
    block = block.next();
    QCOMPARE(block.text(), QStringLiteral("Contents"));
    block = block.next();
    QCOMPARE(block.text(), QStringLiteral("The rules of the game"));
    // The text of the first entry comes back as the heading of its section, right after the list.
    // The loop stops at the block before that second occurrence, which is the last entry. If the
    // heading were missing, it would run to the end of the document and the next comparison would
    // fail.
    QTextBlock lastEntry = block;
    while (lastEntry.next().isValid() &&
           lastEntry.next().text() != QLatin1String("The rules of the game"))
        lastEntry = lastEntry.next();
    QCOMPARE(lastEntry.text().trimmed(), QStringLiteral("Only one copy at a time"));
    // Block rectangles are measured from the top of the document. With the scroll bar at 0, as
    // checked above, a bottom edge no greater than the viewport height means the entry can be seen
    // without scrolling.
    const QRectF lastRect = doc->documentLayout()->blockBoundingRect(lastEntry);
    QVERIFY2(lastRect.bottom() <= help.browser()->viewport()->height(),
             qPrintable(QString::number(lastRect.bottom())));
}

void TestAbout::aFollowedLinkIsUndone_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Alt+Left") << "alt-left";
    QTest::newRow("Backspace") << "backspace";
    QTest::newRow("the Back button") << "button";
}

void TestAbout::aFollowedLinkIsUndone() {
    QFETCH(QString, how);
    ShownHelp help;
    QVERIFY(QTest::qWaitForWindowExposed(&help.viewer));
    auto* back = help.viewer.findChild<QPushButton*>(QStringLiteral("helpBack"));
    // With no link followed yet there is nothing to go back to, so the button starts disabled.
    QVERIFY(back && !back->isEnabled());

    // Only the fragment of the current address changes, so the browser jumps within the same file
    // and adds a step to its history, as a click on a contents link would.
    QUrl link = help.browser()->source();
    link.setFragment(QStringLiteral("settings"));
    help.browser()->setSource(link);
    // Makes sure the view really moved; if it had stayed at the top, the check after going back
    // would pass without anything being undone.
    QVERIFY(help.browser()->verticalScrollBar()->value() > 0);
    QVERIFY(back->isEnabled());

    // The keys are sent to the browser, not to the viewer window, since the browser is where a
    // reader's key presses arrive while reading.
    if (how == QLatin1String("alt-left"))
        QTest::keyClick(help.browser(), Qt::Key_Left, Qt::AltModifier);
    else if (how == QLatin1String("backspace"))
        QTest::keyClick(help.browser(), Qt::Key_Backspace);
    else
        back->click();
    QVERIFY(help.atTop());
    // One step back must use up the history, which shows that following the link added just one
    // entry.
    QVERIFY(!back->isEnabled());
}

void TestAbout::theHelpCommandAgainReturnsToTheContents() {
    QWidget mainWindow;
    mainWindow.setGeometry(40, 40, 300, 200);
    mainWindow.show();
    HelpViewer* first = showHelp(&mainWindow);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QUrl link = first->browser()->source();
    // Here showHelp looks for the file itself. With no page loaded the address would be empty, and
    // the jump to a section below would have nothing to act on.
    QVERIFY(!link.isEmpty());
    link.setFragment(QStringLiteral("settings"));
    first->browser()->setSource(link);
    QVERIFY(first->browser()->verticalScrollBar()->value() > 0);

    HelpViewer* second = showHelp(&mainWindow);
    // The command must reuse the open viewer and also reset it: the same window, scrolled to the
    // top, with the section gone from its address.
    QCOMPARE(second, first);
    QCOMPARE(second->browser()->verticalScrollBar()->value(), 0);
    QVERIFY(second->browser()->source().fragment().isEmpty());
}

void TestAbout::theHelpGoesBesideTheGame_data() {
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("place");
    const QSize help(642, 545);
    const QRect design(6, 28, 623, 449);
    // The game's frame starts at 6 and is 623 wide, so the help starts at 629. It ends at 629 +
    // 642 = 1271, within the screen width of 1280, so the right side is taken.
    QTest::newRow("right of it") << design << QRect(QPoint(629, 28), help);
    // On the right the help would start at 1323, beyond the screen. On the left 700 - 642 = 58 is
    // still on it, so the help goes there at the same height.
    QTest::newRow("left of it, no room on the right")
        << QRect(700, 100, 623, 449) << QRect(QPoint(58, 100), help);
    // The right would start at 1200 and end at 1842, and the left would start at -342. With
    // neither side possible, the help takes the top left corner of the game's frame.
    QTest::newRow("over it, no room on either side")
        << QRect(300, 100, 900, 600) << QRect(QPoint(300, 100), help);
    // Again neither side has room, but at a top of 700 the help would end at 1245 on a screen 1024
    // high. It is moved up to 1024 - 545 = 479, while the left edge stays at 400.
    QTest::newRow("over it, kept on the screen")
        << QRect(400, 700, 1200, 600) << QRect(QPoint(400, 479), help);
}

void TestAbout::theHelpGoesBesideTheGame() {
    QFETCH(QRect, mainFrame);
    QTEST(helpFramePlace(mainFrame, QSize(642, 545), QRect(0, 0, 1280, 1024)), "place");
}

void TestAbout::helpFileContentsLinksAllLandAndNothingIsFetched_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("English") << QStringLiteral("Pairlore.html");
    // The languages come from the build as a comma-separated list, so a language added there gets
    // its row here without a change to the test.
    for (const QString& language : QString::fromLatin1(PAIRLORE_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << helpFileName(language);
}

void TestAbout::helpFileContentsLinksAllLandAndNothingIsFetched() {
    QFETCH(QString, fileName);
    // Reads the files from the build folder, not from the source tree as ShownHelp does, so the
    // check covers the help as the build leaves it, translations included.
    QFile file(QStringLiteral(PAIRLORE_BUILD_DIR "/") + fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    // Self-contained: no scripts and nothing loaded from elsewhere.
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    // The word boundary keeps longer names that merely end in "src" from matching, and spaces
    // before the equals sign are allowed for.
    QVERIFY(!html.contains(QRegularExpression(QStringLiteral("\\bsrc\\s*="))));
    QVERIFY(!html.contains(QStringLiteral("<link"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QStringLiteral("url("), Qt::CaseInsensitive));
    QVERIFY(html.contains(QStringLiteral("<!-- skill-table -->")));

    QTextDocument doc;
    doc.setHtml(html);
    QSet<QString> anchors;
    QStringList links;
    // Anchors and links are kept in the character formats of the text fragments, so each fragment
    // of each block is looked at. Names are gathered over the whole document before any link is
    // checked, because the contents list points forward to sections that come later.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            for (const QString& name : f.anchorNames()) {
                anchors.insert(name);
            }
            // isAnchor() is also true for a fragment that only carries a name, so the address is
            // tested too; otherwise empty links would get into the list.
            if (f.isAnchor() && !f.anchorHref().isEmpty()) {
                links << f.anchorHref();
            }
        }
    }
    QVERIFY(anchors.contains(QStringLiteral("contents")));
    // A lower bound, so that a file whose links were lost cannot pass simply because the loop
    // below has nothing to check.
    QVERIFY(links.size() >= 10);
    for (const QString& link : links) {
        // Each link must stay inside the file: "#settings" passes only if some fragment carries
        // the name "settings", which is what mid(1) leaves after the hash sign.
        QVERIFY2(link.startsWith(QLatin1Char('#')), qPrintable(link));
        QVERIFY2(anchors.contains(link.mid(1)), qPrintable(link));
    }
}

void TestAbout::programIconHasEveryDrawnSize() {
    const QIcon icon = programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int s : {16, 24, 32, 48, 64}) {
        // The list of sizes has to be checked as well as the pixmap. QIcon scales a larger drawing
        // down on request, so without a 24 pixel one pixmap(24, 24) could still come out at the
        // right size, made from the 32 pixel one.
        QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
        QCOMPARE(icon.pixmap(s, s).size(), QSize(s, s));
    }
}

// The test class is defined in this .cpp file, so its moc output has to be included here, after
// the class, for the Q_OBJECT parts to be compiled.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
