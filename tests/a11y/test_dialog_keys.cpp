// The options dialog, the About box and the help from the keyboard and for screen readers:
// the card backs chosen with keys, and a name on every control.
#include "CardBackChoice.h"
#include "CardBackPicker.h"
#include "CommonVariables.h"
#include "HelpViewer.h"
#include "OptionValues.h"
#include "OptionsLoad.h"
#include "UpDownArrows.h"
#include "frmAbout.h"
#include "frmOptions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct Options {
    Options() {
        loadOptions(values, common, nullptr);
        dialog = std::make_unique<frmOptions>(values, common, MainWindowGeometry{});
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    template <typename T> T* get(const QString& name) const { return dialog->findChild<T*>(name); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    OptionValues values;
    CommonVariables common;
    std::unique_ptr<frmOptions> dialog;
};

// Whether the yellow band of a focus frame runs down the left edge of `cell` in `shot`.
bool bandOn(const QImage& shot, const QRect& cell) {
    return shot.pixel(cell.left() + 2, cell.center().y()) == qRgb(255, 221, 0);
}

// Scroll bars and viewports belong to the text box around them, which has the name.
bool partOfAScrollArea(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (p->inherits("QAbstractScrollArea"))
            return true;
    return false;
}

QString nameOf(QObject* o) {
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
}

using Items = std::vector<int>;

// The items of a list in the selected state.
Items selectedItems(QAccessibleInterface* list) {
    Items items;
    for (int k = 0; k < list->childCount(); ++k) {
        if (list->child(k)->state().selected)
            items.push_back(k);
    }
    return items;
}

using Described = std::vector<std::pair<int, QString>>;

// The items that a screen reader reads with a description after the name, and the words.
Described describedItems(QAccessibleInterface* list) {
    Described items;
    for (int k = 0; k < list->childCount(); ++k) {
        const QString description = list->child(k)->text(QAccessible::Description);
        if (!description.isEmpty())
            items.emplace_back(k, description);
    }
    return items;
}

} // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT

private slots:
    void theDeckTabIsPlayedWithKeys() {
        Options o;
        QSignalSpy changed(o.dialog.get(), &frmOptions::cardBackChanged);
        QCOMPARE(o.focused()->objectName(), QStringLiteral("CmdOK"));
        // Tab to the pages, Right to "Deck", Tab to the thumbnails.
        QTest::keyClick(o.focused(), Qt::Key_Tab);
        QCOMPARE(o.focused()->objectName(), QStringLiteral("TabStrip1"));
        QTest::keyClick(o.focused(), Qt::Key_Right);
        QCOMPARE(o.get<QTabBar>(QStringLiteral("TabStrip1"))->currentIndex(), 1);
        QTest::keyClick(o.focused(), Qt::Key_Tab);
        auto* picker = o.get<CardBackPicker>(QStringLiteral("CardBacks"));
        QCOMPARE(o.focused(), picker);
        // The frame starts on the back in use, Island (row 12), and moves with the arrows.
        QCOMPARE(picker->focusRow(), 12);
        const CardBackCells cells = cardBackCellsFor(o.dialog->width(), o.dialog->height());
        QVERIFY(bandOn(o.dialog->grab().toImage(), cells.cell(12)));
        QTest::keyClick(picker, Qt::Key_Up);
        QCOMPARE(picker->focusRow(), 5);
        QTest::keyClick(picker, Qt::Key_Left);
        QTest::keyClick(picker, Qt::Key_Left);
        QCOMPARE(picker->focusRow(), 3);
        const QImage shot = o.dialog->grab().toImage();
        QVERIFY(bandOn(shot, cells.cell(3)));
        QVERIFY(!bandOn(shot, cells.cell(12)));
        // Space chooses it as a click on it would; Enter stays on the page.
        QTest::keyClick(picker, Qt::Key_Space);
        QCOMPARE(o.common.CardBack, cardBackId(3));
        QCOMPARE(o.values.backName, QStringLiteral("Tweed"));
        QCOMPARE(o.get<QLabel>(QStringLiteral("lblBackOfCardName"))->text(),
                 QStringLiteral("Tweed"));
        QCOMPARE(changed.count(), 1);
        QTest::keyClick(picker, Qt::Key_Left);
        QTest::keyClick(picker, Qt::Key_Left);
        QTest::keyClick(picker, Qt::Key_Left);
        QCOMPARE(picker->focusRow(), 14);
        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(o.values.backName, QStringLiteral("The 'O'"));
        QVERIFY(o.dialog->isVisible());
    }

    void theBacksReadAsAListWithTheChosenOneSelected() {
        Options o;
        o.get<QTabBar>(QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(o.get<QWidget>(QStringLiteral("CardBacks")));
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), kCardBackRows);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Cross Hatch"));
        QCOMPARE(list->child(13)->text(QAccessible::Name), QStringLiteral("The 'O'"));
        // The chosen back alone is selected, and says so when the keyboard reaches it.
        const auto selectedOnly = [](int k) {
            return Described{{k, QStringLiteral("selected")}};
        };
        QCOMPARE(selectedItems(list), Items{11}); // Island
        QCOMPARE(describedItems(list), selectedOnly(11));
        list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(o.values.backName, QStringLiteral("Cross Hatch"));
        QCOMPARE(selectedItems(list), Items{0});
        QCOMPARE(describedItems(list), selectedOnly(0));
        // From the keyboard too: Space on the back two to the right.
        QWidget* picker = o.get<QWidget>(QStringLiteral("CardBacks"));
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Right);
        QTest::keyClick(picker, Qt::Key_Space);
        QCOMPARE(o.values.backName, QStringLiteral("Tweed"));
        QCOMPARE(selectedItems(list), Items{2});
        QCOMPARE(describedItems(list), selectedOnly(2));
    }

    void theDelayArrowsSayWhatTheyChange_data() {
        QTest::addColumn<QString>("arrows");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        QTest::addColumn<int>("maximum");
        QTest::newRow("match") << "SpinMatch"
                               << "Match delay in seconds"
                               << "Increase match delay"
                               << "Decrease match delay" << 10;
        QTest::newRow("no match") << "SpinNoMatch(0)"
                                  << "No-match delay in seconds"
                                  << "Increase no-match delay"
                                  << "Decrease no-match delay" << 10;
        QTest::newRow("selections") << "SpinNoMatch(1)"
                                    << "Delay between computer selections in seconds"
                                    << "Increase delay between computer selections"
                                    << "Decrease delay between computer selections" << 10;
        QTest::newRow("matches") << "SpinNoMatch(2)"
                                 << "Delay between computer matches in seconds"
                                 << "Increase delay between computer matches"
                                 << "Decrease delay between computer matches" << 60;
    }
    // The arrows read as a spin button whose value is the number beside them.
    void theDelayArrowsSayWhatTheyChange() {
        QFETCH(QString, arrows);
        QFETCH(int, maximum);
        Options o;
        auto* a = o.get<UpDownArrows>(arrows);
        QTEST(nameOf(a->upButton()), "up");
        QTEST(nameOf(a->downButton()), "down");
        QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(a);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QTEST(spin->text(QAccessible::Name), "name");
        QAccessibleValueInterface* value = spin->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), maximum);
        const auto label = arrows == "SpinMatch"        ? "FlipTimeOnMatch"
                           : arrows == "SpinNoMatch(0)" ? "FlipTimeOnNoMatch"
                           : arrows == "SpinNoMatch(1)" ? "FlipTimeBetweenComputerSelections"
                                                        : "TimeBetweenComputerMatches";
        QLabel* shown = o.get<QLabel>(QLatin1String(label));
        const int before = shown->text().toInt();
        QCOMPARE(value->currentValue().toInt(), before);

        QTest::keyClick(a, Qt::Key_Up);
        QCOMPARE(shown->text().toInt(), before + 1);
        QCOMPARE(value->currentValue().toInt(), before + 1);

        // A value a screen reader sets goes through the same steps and limits.
        value->setCurrentValue(maximum + 5);
        QCOMPARE(shown->text().toInt(), maximum);
        QCOMPARE(value->currentValue().toInt(), maximum);
        value->setCurrentValue(0);
        QCOMPARE(shown->text(), QStringLiteral("0"));

        // Cancel writes the delay back from the snapshot; the spin button follows.
        o.dialog->reject();
        QCOMPARE(shown->text().toInt(), before);
        QCOMPARE(value->currentValue().toInt(), before);
    }

    // Every control a person can reach or read has a name a screen reader can say.
    void everyControlHasAName_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("options") << "options";
        QTest::newRow("about") << "about";
        QTest::newRow("help") << "help";
    }
    void everyControlHasAName() {
        QFETCH(QString, window);
        Options o;
        QWidget* top = o.dialog.get();
        std::unique_ptr<QWidget> owned;
        if (window == "about") {
            owned = std::make_unique<frmAbout>();
            top = owned.get();
        } else if (window == "help") {
            owned = std::make_unique<HelpViewer>();
            top = owned.get();
        }
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        int checked = 0;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QLabel*>(w) ||
                                 qobject_cast<QAbstractButton*>(w);
            if (!control || partOfAScrollArea(w, top))
                continue;
            QVERIFY2(!nameOf(w).isEmpty(),
                     qPrintable(w->objectName() + " " + w->metaObject()->className()));
            ++checked;
        }
        QVERIFY(checked >= 2);
    }

    void theAboutBoxTextsAreReachedWithTab() {
        frmAbout box;
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
        QStringList order;
        for (int k = 0; k < 3; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"CarewareTextBox", "LicenceTextBox", "cmdOK"}));
    }
};

QTEST_MAIN(DialogKeysTest)
#include "test_dialog_keys.moc"
