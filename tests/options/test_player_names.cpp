// The players' display names derived from their kinds and typed names.
#include "CommonVariables.h"
#include "OptionValues.h"
#include "PlayerNames.h"

#include <QTest>

namespace {
constexpr auto P = PlayerKind::Person;
constexpr auto C = PlayerKind::Computer;
} // namespace

// Qt Test pairs the slots by name: names_data() fills the table, and names() then runs once for
// each row.
class TestPlayerNames : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
};

// Each row must stream its values in the order of these columns: kind and typed name of both
// players, then the two expected boxes, then the two expected display names.
void TestPlayerNames::names_data() {
    QTest::addColumn<PlayerKind>("kind1");
    QTest::addColumn<QString>("typed1");
    QTest::addColumn<PlayerKind>("kind2");
    QTest::addColumn<QString>("typed2");
    QTest::addColumn<QString>("box1");
    QTest::addColumn<QString>("box2");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");

    // Three spaces and two spaces both trim to nothing, so each slot gets its own default, and
    // that default is written back to the box as well as to the display name.
    QTest::newRow("spaces only gets the default") << P << "   " << P << "  "
                                                  << "Player One"
                                                  << "Player Two"
                                                  << "Player One"
                                                  << "Player Two";
    QTest::newRow("outer spaces trimmed, inner kept") << P << "  Ann  Lee " << P << "Bo"
                                                      << "Ann  Lee"
                                                      << "Bo"
                                                      << "Ann  Lee"
                                                      << "Bo";
    // Equality is judged after trimming: " Sam" becomes "Sam" and collides with the first player.
    // The numbers go only into the display names, so the boxes keep what was typed.
    QTest::newRow("equal names numbered, boxes not") << P << "Sam" << P << " Sam"
                                                     << "Sam"
                                                     << "Sam"
                                                     << "Sam (1)"
                                                     << "Sam (2)";
    QTest::newRow("names differing in case stay apart") << P << "sam" << P << "Sam"
                                                        << "sam"
                                                        << "Sam"
                                                        << "sam"
                                                        << "Sam";
    // A computer's typed name stays in its box but is not displayed. The first computer gets Chip
    // and the second Meg.
    QTest::newRow("two computers") << C << "Ann" << C << "Bo"
                                   << "Ann"
                                   << "Bo"
                                   << "Chip"
                                   << "Meg";
    // The person keeps the typed name, so the computer passes over Chip and takes Meg.
    QTest::newRow("person Chip beside a computer") << P << "Chip" << C << "Bo"
                                                   << "Chip"
                                                   << "Bo"
                                                   << "Chip"
                                                   << "Meg";
    // The clash check is case-sensitive here too: "chip" leaves "Chip" free for the computer.
    QTest::newRow("person chip beside a computer") << P << "chip" << C << "Bo"
                                                   << "chip"
                                                   << "Bo"
                                                   << "chip"
                                                   << "Chip";
    // The person wins even from the second slot, so the computer's name can't be settled before
    // the other player is known.
    QTest::newRow("computer beside person Chip") << C << "Ann" << P << "Chip"
                                                 << "Ann"
                                                 << "Chip"
                                                 << "Meg"
                                                 << "Chip";
    QTest::newRow("person Meg beside a computer") << P << "Meg" << C << "Bo"
                                                  << "Meg"
                                                  << "Bo"
                                                  << "Meg"
                                                  << "Chip";
    // The empty second box becomes "Player Two" before the names are compared, so it clashes with
    // the typed one and both are numbered.
    QTest::newRow("typed default of the other player") << P << "Player Two" << P << ""
                                                       << "Player Two"
                                                       << "Player Two"
                                                       << "Player Two (1)"
                                                       << "Player Two (2)";
}

void TestPlayerNames::names() {
    QFETCH(PlayerKind, kind1);
    QFETCH(QString, typed1);
    QFETCH(PlayerKind, kind2);
    QFETCH(QString, typed2);
    OptionValues values;
    CommonVariables common;
    // Players are indexed from 1. The 5 is the same for both and no column checks it.
    values.player[1] = {kind1, typed1, 5};
    values.player[2] = {kind2, typed2, 5};

    SetPlayerNames(values, common);

    // typedName is input and output at once: SetPlayerNames() overwrites the raw text set above
    // with the trimmed or default name.
    QTEST(values.player[1].typedName, "box1");
    QTEST(values.player[2].typedName, "box2");
    QTEST(common.PlayerNames[1], "name1");
    QTEST(common.PlayerNames[2], "name2");
}

QTEST_GUILESS_MAIN(TestPlayerNames)
#include "test_player_names.moc"
