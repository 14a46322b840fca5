// What the options dialog shows besides its values: the delays in read-only value boxes on
// the line of their captions, and the chosen card back marked among the thumbnails (and
// selected for screen readers), following the label's name through clicks and Cancel.
#include "CardBackChoice.h"
#include "CardBackPicker.h"
#include "CommonVariables.h"
#include "OptionValues.h"
#include "OptionsLoad.h"
#include "UpDownArrows.h"
#include "frmOptions.h"

#include <QAccessible>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kDeckTab = 1;
constexpr int kDelayTab = 2;

struct Dialog {
    explicit Dialog(std::function<void(OptionValues&)> settings = {}) {
        loadOptions(values, common, [this, settings] {
            if (settings)
                settings(values);
        });
        dialog = std::make_unique<frmOptions>(values, common, MainWindowGeometry{});
    }
    void open() {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    template <typename T> T* get(const QString& name) const {
        T* w = dialog->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    CardBackPicker* picker() const { return get<CardBackPicker>(QStringLiteral("CardBacks")); }
    void showTab(int tab) { get<QTabBar>(QStringLiteral("TabStrip1"))->setCurrentIndex(tab); }
    void press(QPoint p) {
        QTest::mousePress(dialog.get(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(dialog.get(), Qt::LeftButton, {}, p);
    }
    QColor highlight() const {
        return picker()->palette().color(QPalette::Active, QPalette::Highlight);
    }
    // The mark's band runs down the left side of a marked thumbnail, two pixels in.
    bool markOn(const QImage& shot, int row) const {
        const QRect cell = cardBackCellsFor(dialog->width(), dialog->height()).cell(row);
        return shot.pixelColor(cell.left() + 2, cell.center().y()) == highlight();
    }
    // The rows whose thumbnails show the mark, read from the screen.
    std::vector<int> markedOnScreen() const {
        const QImage shot = dialog->grab().toImage();
        std::vector<int> rows;
        for (int row = 1; row <= kCardBackRows; ++row) {
            if (markOn(shot, row))
                rows.push_back(row);
        }
        return rows;
    }
    std::vector<int> selectedForScreenReaders() const {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(picker());
        std::vector<int> rows;
        for (int k = 0; k < list->childCount(); ++k) {
            if (list->child(k)->state().selected)
                rows.push_back(k + 1);
        }
        return rows;
    }

    OptionValues values;
    CommonVariables common;
    std::unique_ptr<frmOptions> dialog;
};

using Rows = std::vector<int>;

} // namespace

class TestOptionsLooks : public QObject {
    Q_OBJECT

private slots:
    void delayValuesAreReadOnlyBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("arrows");
        QTest::newRow("match") << "FlipTimeOnMatch"
                               << "Label1(0)"
                               << "SpinMatch";
        QTest::newRow("no match") << "FlipTimeOnNoMatch"
                                  << "Label1(1)"
                                  << "SpinNoMatch(0)";
        QTest::newRow("selections") << "FlipTimeBetweenComputerSelections"
                                    << "Label1(2)"
                                    << "SpinNoMatch(1)";
        QTest::newRow("matches") << "TimeBetweenComputerMatches"
                                 << "Label1(3)"
                                 << "SpinNoMatch(2)";
    }
    void delayValuesAreReadOnlyBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, arrows);
        Dialog d;
        d.open();
        d.showTab(kDelayTab);
        auto* value = d.get<QLabel>(box);
        QCOMPARE(value->frameShape(), QFrame::Box);
        QCOMPARE(value->frameShadow(), QFrame::Plain);
        QCOMPARE(value->lineWidth(), 1);
        QCOMPARE(value->alignment(), Qt::AlignCenter);

        // Inside the border: the light field colour of the palette, not the selection's.
        const QImage shot = value->grab().toImage();
        const QColor field = value->palette().color(QPalette::Base);
        QCOMPARE(shot.pixelColor(2, shot.height() / 2), field);
        QVERIFY(field != value->palette().color(QPalette::Highlight));
        // The border and the number in the normal text colour.
        const QColor text = value->palette().color(QPalette::Text);
        QCOMPARE(shot.pixelColor(0, shot.height() / 2), text);
        bool textColourInside = false;
        for (int y = 1; y < shot.height() - 1; ++y)
            for (int x = 1; x < shot.width() - 1; ++x)
                textColourInside |= shot.pixelColor(x, y) == text;
        QVERIFY(textColourInside);

        // The box, and its arrows, centred on its caption's line; twice the centre compares
        // half pixels too.
        const auto twiceCentre = [](const QWidget* w) {
            return 2 * w->y() + w->height();
        };
        QCOMPARE(twiceCentre(value), twiceCentre(d.get<QLabel>(caption)));
        QCOMPARE(twiceCentre(d.get<UpDownArrows>(arrows)), twiceCentre(value));
        // And to the right of the caption, never over it.
        QVERIFY(value->x() > d.get<QLabel>(caption)->geometry().right());
    }

    void chosenBackIsMarkedAndFollowsTheChoice() {
        Dialog d;
        d.open();
        d.showTab(kDeckTab);
        QVERIFY(!d.picker()->hasFocus());
        QCOMPARE(d.markedOnScreen(), Rows{12}); // Island
        QCOMPARE(d.selectedForScreenReaders(), Rows{12});

        d.press(QPoint(300, 60)); // Rose
        QCOMPARE(d.values.backName, QStringLiteral("Rose"));
        QCOMPARE(d.markedOnScreen(), Rows{5});
        QCOMPARE(d.selectedForScreenReaders(), Rows{5});

        QTest::keyClick(d.dialog.get(), Qt::Key_Escape);
        d.open();
        QCOMPARE(d.values.backName, QStringLiteral("Island"));
        QCOMPARE(d.markedOnScreen(), Rows{12});
        QCOMPARE(d.selectedForScreenReaders(), Rows{12});
    }

    void markIsNotTheFocusFrame() {
        // With the keyboard on another thumbnail the mark stays where the choice is, and the
        // thumbnail under the focus frame shows no mark.
        Dialog d;
        d.open();
        d.showTab(kDeckTab);
        d.picker()->setFocus();
        QVERIFY(d.picker()->hasFocus());
        QTest::keyClick(d.picker(), Qt::Key_Right);
        QCOMPARE(d.picker()->focusRow(), 13);
        QCOMPARE(d.markedOnScreen(), Rows{12});
        QCOMPARE(d.values.backName, QStringLiteral("Island"));
    }

    void nameOfNoBackMarksNothing() {
        // A name from the settings file that is none of the backs (another letter case)
        // marks no thumbnail and selects no item, also after a choice is cancelled.
        Dialog d([](OptionValues& v) { v.backName = QStringLiteral("castle"); });
        d.open();
        d.showTab(kDeckTab);
        QCOMPARE(d.markedOnScreen(), Rows{});
        QCOMPARE(d.selectedForScreenReaders(), Rows{});
        d.press(QPoint(300, 60)); // Rose
        QCOMPARE(d.markedOnScreen(), Rows{5});
        QTest::keyClick(d.dialog.get(), Qt::Key_Escape);
        d.open();
        QCOMPARE(d.values.backName, QStringLiteral("castle"));
        QCOMPARE(d.markedOnScreen(), Rows{});
        QCOMPARE(d.selectedForScreenReaders(), Rows{});
    }
};

QTEST_MAIN(TestOptionsLooks)
#include "test_options_looks.moc"
