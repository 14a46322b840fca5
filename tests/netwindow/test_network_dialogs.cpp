// The network game's dialogs: the questions of the other player answer only what the player
// means (no stray key says yes), and the join dialog lists the games a stand-in Avahi daemon
// announces, says so when there is no Avahi, and joins only an address it can read.
#include "DealOfferDialog.h"
#include "FakeAvahi.h"
#include "GuestRequestDialog.h"
#include "HostingBox.h"
#include "Invitation.h"
#include "InviteDialog.h"
#include "JoinDialog.h"
#include "Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Answer = PeerQuestionDialog::Answer;

// Any name but "guest" gives the deal offer, so a data row with a misspelt name runs against that
// dialog instead of failing. The base pointer keeps the tests to what both questions have in
// common.
std::unique_ptr<PeerQuestionDialog> question(const QString& which) {
    if (which == QLatin1String("guest"))
        return std::make_unique<GuestRequestDialog>(QStringLiteral("Alice"),
                                                    QStringLiteral("192.0.2.7"));
    return std::make_unique<DealOfferDialog>(QStringLiteral("Alice"));
}

// Shows the dialog as the window would, and waits until it has the keyboard.
bool showActive(QDialog& dialog) {
    // open() returns at once, unlike exec(), so the test goes on to send keys and clicks while the
    // dialog shows.
    dialog.open();
    dialog.activateWindow();
    // Focus and accelerators work only in the active window, so a key sent earlier could be lost.
    // False means the window did not become active in time, which callers turn into a failure with
    // QVERIFY.
    return QTest::qWaitForWindowActive(&dialog);
}

// The accelerator letters of the texts a dialog shows on its buttons and labels, in lower case.
QStringList accelerators(const QWidget& dialog) {
    // Hidden buttons and labels count too, as findChildren() does not ask whether a child is
    // visible. A label counts only if it has a buddy, since without one its ampersand is no
    // accelerator.
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    QStringList letters;
    // An accelerator is the letter after a single ampersand, and "&&" stands for a plain one. In
    // "A && &B" the first pair adds nothing and is skipped whole by the extra step of k, then "&B"
    // adds "b". A lone ampersand at the end has no letter and is never looked at.
    for (const QString& text : texts)
        for (qsizetype k = 0; k + 1 < text.size(); ++k)
            if (text.at(k) == u'&') {
                if (text.at(k + 1) != u'&')
                    letters << text.at(k + 1).toLower();
                ++k;
            }
    // Repeated letters stay in the list, because the caller finds a clash by removing duplicates
    // and comparing.
    return letters;
}

// A friend's link to a game at 203.0.113.7:52052 and [2001:db8::7]:4000.
QString friendsLink() {
    // Tests compare the results of separate calls with each other, so everything put in here is
    // fixed and nothing is random.
    net::Invitation invitation;
    invitation.addresses = {{QByteArray::fromHex("cb007107"), 52052},
                            {QByteArray::fromHex("20010db8000000000000000000000007"), 4000}};
    // Eight telling bytes and 24 zeros make a fingerprint of 32 bytes. Only those first eight
    // appear in the text the join dialog shows, so a change here must be matched there.
    invitation.fingerprint = QByteArray::fromHex("1a2b3c4d5e6f7081") + QByteArray(24, '\0');
    invitation.ticket = QByteArray(net::kTicketBytes, '\x07');
    return net::invitationLink(invitation);
}

const QString kNotAvailable =
    QStringLiteral("Finding games on the local network is not available on this computer. "
                   "Typing an address still works.");

} // namespace

// QTest runs each slot by itself, and one with a _data partner once per row. The class has no
// members, so every test builds its own dialogs and bus and leaves no state here for the next.
class TestNetworkDialogs : public QObject {
    Q_OBJECT

private slots:
    void asksInPlainWords() {
        QCOMPARE(question(QStringLiteral("guest"))->sentence(),
                 QStringLiteral("Alice at 192.0.2.7 wants to play"));
        QCOMPARE(question(QStringLiteral("deal"))->sentence(),
                 QStringLiteral("Alice offers a new deal"));
        // A name from the network is shown as it is, never as markup.
        GuestRequestDialog markup(QStringLiteral("<b>Eve</b>"), QStringLiteral("::1"));
        const auto* label = markup.findChild<QLabel*>(QStringLiteral("question"));
        // The format is what proves the point: text() gives back the same string for a rich text
        // label too, and QLabel's default format would guess markup from the tags.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QStringLiteral("<b>Eve</b> at ::1 wants to play"));
    }

    // A key meant for the table says no at most; only the yes button or its accelerator says yes.
    void onlyTheYesButtonSaysYes_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("answer");
        // The enum values travel through the table as plain int and are compared as int, so Answer
        // needs no registration as a metatype.
        const int open = int(Answer::Open), no = int(Answer::No), yes = int(Answer::Yes);
        for (const char* which : {"guest", "deal"}) {
            // Names each row after dialog and key, such as "guest: Enter". Six keys for two
            // dialogs make twelve rows.
            const auto row = [which](const char* name, int key, int modifiers, int answer) {
                QTest::addRow("%s: %s", which, name) << which << key << modifiers << answer;
            };
            // In a QDialog, Enter and Return press a default or autoDefault button. Expecting Open
            // here means that not even the focused no button may take them.
            row("Enter", Qt::Key_Enter, Qt::KeypadModifier, open);
            row("Return", Qt::Key_Return, Qt::NoModifier, open);
            // Space presses whichever button has the focus, so this row gives No only because the
            // dialog opens with the focus on the no button.
            row("Space presses the no button", Qt::Key_Space, Qt::NoModifier, no);
            row("a letter", Qt::Key_A, Qt::NoModifier, open);
            row("Escape", Qt::Key_Escape, Qt::NoModifier, no);
            // The same letter without Alt leaves the question open two rows up. Both kinds of
            // question must have A as the accelerator of their yes button for this row to pass.
            row("Alt+A, the accelerator", Qt::Key_A, Qt::AltModifier, yes);
        }
    }
    void onlyTheYesButtonSaysYes() {
        QFETCH(QString, which);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, answer);
        const auto dialog = question(which);
        // The spy must exist before the key is sent, since it records only what is emitted after
        // its creation.
        QSignalSpy answered(dialog.get(), &PeerQuestionDialog::answered);
        QVERIFY(showActive(*dialog));
        QCOMPARE(QApplication::focusWidget(), dialog->noButton());
        // A default or autoDefault yes button could be pressed by Enter even without the focus, so
        // both properties have to be off.
        QVERIFY(!dialog->yesButton()->isDefault() && !dialog->yesButton()->autoDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        // An accelerator presses its button a moment later, as if by the mouse: a key that
        // answers nothing is given that moment too.
        if (answer == int(Answer::Open))
            QTest::qWait(300);
        // The comparison is repeated until it holds, which gives an accelerator time to press its
        // button. For Open it would hold at once and prove nothing, hence the fixed wait before
        // it.
        QTRY_COMPARE(int(dialog->answer()), answer);
        QCOMPARE(dialog->isVisible(), answer == int(Answer::Open));
        QCOMPARE(answered.size(), answer == int(Answer::Open) ? 0 : 1);
        // Rows that expect no answer leave the spy empty, and constFirst() may not be called on an
        // empty list.
        if (!answered.isEmpty())
            QCOMPARE(answered.constFirst().constFirst().toBool(), answer == int(Answer::Yes));
    }

    void theButtonsAnswer_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("yes");
        QTest::newRow("guest: Accept") << "guest" << true;
        QTest::newRow("guest: Refuse") << "guest" << false;
        QTest::newRow("deal: Accept") << "deal" << true;
        QTest::newRow("deal: Decline") << "deal" << false;
    }
    void theButtonsAnswer() {
        QFETCH(QString, which);
        QFETCH(bool, yes);
        const auto dialog = question(which);
        QSignalSpy answered(dialog.get(), &PeerQuestionDialog::answered);
        QVERIFY(showActive(*dialog));
        // A mouse click is handled before this call returns, so the checks below compare directly,
        // without the polling that accelerators need.
        QTest::mouseClick(yes ? dialog->yesButton() : dialog->noButton(), Qt::LeftButton);
        QCOMPARE(dialog->answer(), yes ? Answer::Yes : Answer::No);
        // The dialog's result agrees with its answer, so code that looks only at accepted or
        // rejected learns the same thing.
        QCOMPARE(dialog->result(), yes ? QDialog::Accepted : QDialog::Rejected);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.constFirst().constFirst().toBool(), yes);
    }

    void closingTheWindowSaysNo() {
        const auto dialog = question(QStringLiteral("guest"));
        QSignalSpy answered(dialog.get(), &PeerQuestionDialog::answered);
        QVERIFY(showActive(*dialog));
        // close() returns false if the dialog refuses to go, so this also checks that the question
        // never holds its window open.
        QVERIFY(dialog->close());
        QCOMPARE(dialog->answer(), Answer::No);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.constFirst().constFirst().toBool(), false);
    }

    // The guest left while the question showed: it goes without an answer, and a late key or
    // close changes nothing.
    void aWithdrawnQuestionGoesUnanswered() {
        const auto dialog = question(QStringLiteral("guest"));
        QSignalSpy answered(dialog.get(), &PeerQuestionDialog::answered);
        QVERIFY(showActive(*dialog));
        // After withdraw() the answer is settled: neither a close, which otherwise means No, nor a
        // press of yes may replace Withdrawn or emit answered().
        dialog->withdraw();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->answer(), Answer::Withdrawn);
        dialog->close();
        // click() works on a hidden button as long as it is enabled, so it can play the late press
        // that a mouse could no longer make.
        dialog->yesButton()->click();
        QCOMPARE(dialog->answer(), Answer::Withdrawn);
        QCOMPARE(answered.size(), 0);
    }

    // Without Avahi (a bus nobody serves it on, or no bus at all) one line says so, and an
    // address typed still joins.
    void saysWhenFindingIsNotAvailable_data() {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("a bus without Avahi") << true;
        QTest::newRow("no bus") << false;
    }
    void saysWhenFindingIsNotAvailable() {
        QFETCH(bool, reachable);
        // Declared first, so that it is destroyed last, after the browser and the dialog that
        // depend on a connection to it.
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        // The first case is a working bus on which nobody answers for Avahi, the second a
        // connection that never came about. Both have to end in the same state and the same line
        // of text.
        const QDBusConnection connection =
            reachable ? bus.connect(QStringLiteral("guest"))
                      : QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                      QStringLiteral("unreachable"));
        net::GameBrowser browser(connection);
        browser.start();
        JoinDialog dialog(browser);
        dialog.show();
        // On a working bus the answer comes through the event loop, so the state is polled, not
        // read once.
        QTRY_COMPARE(dialog.browser()->state(), net::DiscoveryState::NotAvailable);
        QCOMPARE(dialog.findingLine()->text(), kNotAvailable);
        QVERIFY(dialog.findingLine()->isVisible());
        QVERIFY(!dialog.gameList()->isEnabled());
        QVERIFY(!dialog.joinButton()->isEnabled());
        QTest::keyClicks(dialog.addressField(), QStringLiteral("table.lan"));
        QVERIFY(dialog.joinButton()->isEnabled());
        QTest::keyClick(dialog.addressField(), Qt::Key_Return);
        QCOMPARE(dialog.result(), QDialog::Accepted);
        // No port was typed, so the default one is filled in.
        QCOMPARE(dialog.chosen(), (HostPort{QStringLiteral("table.lan"), net::kDefaultPort}));
        // QtDBus keeps a named connection for the whole process until it is told to drop it. Only
        // the "no bus" row opened one under this name.
        if (!reachable)
            QDBusConnection::disconnectFromBus(QStringLiteral("unreachable"));
    }

    // A game the daemon announces is listed; choosing it fills the field with its address.
    void listsAFoundGameAndJoinsIt() {
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        FakeAvahi avahi(bus.connect(QStringLiteral("avahi")));
        // The daemon must own its name before the browser starts, or the browser would find no
        // Avahi, as in the test before.
        QVERIFY(avahi.owned());
        avahi.resolves[QStringLiteral("Alice")] = {};
        FakeResolve bob;
        bob.host = QStringLiteral("den.local");
        // An IPv4 address written in IPv6 form. The dialog is expected to show and join it as
        // plain 192.0.2.9.
        bob.address = QStringLiteral("::ffff:192.0.2.9");
        bob.txt = {currentProtoTxt(), "name=Bob"};
        avahi.resolves[QStringLiteral("Bob")] = bob;

        net::GameBrowser browser(bus.connect(QStringLiteral("guest")));
        browser.start();
        JoinDialog dialog(browser);
        dialog.show();
        QTRY_COMPARE(dialog.browser()->state(), net::DiscoveryState::Running);
        QCOMPARE(dialog.findingLine()->text(),
                 QStringLiteral("No games found on the local network yet."));
        avahi.sendItem("ItemNew", 2, 0, QStringLiteral("Alice"));
        QTRY_COMPARE(dialog.gameList()->count(), 1);
        QCOMPARE(dialog.gameList()->item(0)->text(), QStringLiteral("Alice (table.local)"));
        QVERIFY(dialog.findingLine()->isHidden());
        // Being listed is not being chosen: the field is still empty, so there is nothing to join.
        QVERIFY(!dialog.joinButton()->isEnabled());

        // Chosen by the keyboard: the list's accelerator, then an arrow.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.gameList());
        QTest::keyClick(dialog.gameList(), Qt::Key_Down);
        QCOMPARE(dialog.addressField()->text(), QStringLiteral("192.0.2.7:4321"));
        QVERIFY(dialog.joinButton()->isEnabled());

        // Another game comes: the row stays, and a text typed meanwhile is kept.
        dialog.addressField()->setText(QStringLiteral("elsewhere:99"));
        // Bob's arrival changes the list but not the choice. If the update set the current row
        // anew, the field would be filled again and the typed text lost.
        avahi.sendItem("ItemNew", 2, 0, QStringLiteral("Bob"));
        QTRY_COMPARE(dialog.gameList()->count(), 2);
        QCOMPARE(dialog.gameList()->currentRow(), 0);
        QCOMPARE(dialog.addressField()->text(), QStringLiteral("elsewhere:99"));
        QCOMPARE(dialog.gameList()->item(1)->text(), QStringLiteral("Bob (den.local)"));
        // A row chosen by the player does replace the typed text, unlike a row that merely
        // arrives.
        dialog.gameList()->setCurrentRow(1);
        QCOMPARE(dialog.addressField()->text(), QStringLiteral("192.0.2.9:4321"));
        QTest::keyClick(dialog.gameList(), Qt::Key_Return);
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QCOMPARE(dialog.chosen(), (HostPort{QStringLiteral("192.0.2.9"), 4321}));
    }

    void joinsOnlyWhatItReads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("garbage") << "not an address!" << false;
        // A port has 16 bits and ends at 65535, so 70000 makes the whole text unreadable even
        // though the host name is good.
        QTest::newRow("port out of range") << "table.lan:70000" << false;
        QTest::newRow("name") << "table.lan" << true;
        QTest::newRow("IPv6 and port") << "[::1]:4321" << true;
        QTest::newRow("an invitation") << friendsLink() << true;
        QTest::newRow("an invitation pasted with spaces") << "  " + friendsLink() + "\n" << true;
        // The text still begins like an invitation, but four characters are missing at its end. It
        // must neither be taken as a shorter link nor be read as a host name.
        QTest::newRow("an invitation cut short") << friendsLink().chopped(4) << false;
        QTest::newRow("only the scheme") << "pairlore://" << false;
    }
    void joinsOnlyWhatItReads() {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        PrivateBus bus;
        net::GameBrowser browser(bus.connect(QStringLiteral("guest")));
        browser.start();
        JoinDialog dialog(browser);
        // Reading the text does not depend on the search for games, so the test neither shows the
        // dialog nor waits for the browser's state.
        dialog.setAddress(text);
        QCOMPARE(dialog.joinButton()->isEnabled(), enabled);
    }

    // A pasted link says where it leads and the beginning of the host's key, and joins by the
    // link; a damaged one says why it cannot be used.
    void readsAPastedInvitation() {
        PrivateBus bus;
        net::GameBrowser browser(bus.connect(QStringLiteral("guest")));
        browser.start();
        JoinDialog dialog(browser);
        dialog.show();
        QVERIFY(dialog.invitationLine()->isHidden());
        // The leading space is on purpose: invitation() below must give back the bare link.
        QApplication::clipboard()->setText(QLatin1Char(' ') + friendsLink());
        dialog.addressField()->setFocus();
        dialog.addressField()->paste();
        QVERIFY(dialog.invitationLine()->isVisible());
        QCOMPARE(dialog.invitationLine()->text(),
                 QStringLiteral("An invitation to the game at 203.0.113.7:52052, "
                                "[2001:db8::7]:4000. The host's key begins 1A2B 3C4D 5E6F 7081."));
        QCOMPARE(dialog.addressField()->accessibleDescription(), dialog.invitationLine()->text());
        QCOMPARE(dialog.invitation(), friendsLink());
        // After the paste the cursor stands at the end, so this removes the link's last character.
        // One lost character is enough to empty invitation() and disable Join.
        QTest::keyClick(dialog.addressField(), Qt::Key_Backspace);
        QVERIFY(dialog.invitation().isEmpty());
        QVERIFY(!dialog.joinButton()->isEnabled());
        QCOMPARE(dialog.invitationLine()->text(),
                 QStringLiteral("This invitation link is not whole or was changed on its way. "
                                "Ask your friend to copy it again."));
        dialog.addressField()->setText(QStringLiteral("table.lan"));
        QVERIFY(dialog.invitationLine()->isHidden());
        QVERIFY(dialog.invitation().isEmpty());
    }

    // The invitation shows its link whole and copies it with one button, only once there is
    // one; the choice to let the friend in comes back as a signal.
    void theInvitationCopiesItsLink() {
        InviteDialog dialog(52052);
        dialog.show();
        QVERIFY(dialog.routerLine()->text().startsWith(QLatin1String("Asking your router")));
        QVERIFY(!dialog.copyButton()->isEnabled());
        dialog.showLink(friendsLink(), QStringLiteral("1A2B 3C4D 5E6F 7081"));
        // The router's answer comes from outside through this call. The port named in the new line
        // is the one given to the constructor.
        dialog.showRouter(RouterAnswer::NoRouter);
        QVERIFY(dialog.routerLine()->text().contains(QLatin1String("forward port 52052")));
        QVERIFY(dialog.spoken().contains(QLatin1String("1A2B 3C4D 5E6F 7081")));
        // The clipboard is shared by all tests of this program, so it is emptied first, or a link
        // left from an earlier one could pass for the copy.
        QApplication::clipboard()->clear();
        QTest::mouseClick(dialog.copyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), friendsLink());
        QCOMPARE(dialog.linkField()->toPlainText(), friendsLink());
        QSignalSpy letIn(&dialog, &InviteDialog::letInChanged);
        QSignalSpy newLink(&dialog, &InviteDialog::newLinkRequested);
        dialog.letInBox()->click();
        QCOMPARE(letIn.count(), 1);
        QCOMPARE(letIn.at(0).at(0).toBool(), true);
        // Setting the box from code must not emit letInChanged, so the count stays at 1. Otherwise
        // code that sets the box in answer to the signal would call itself.
        dialog.setLetInWithoutAsking(false);
        QCOMPARE(letIn.count(), 1);
        QTest::mouseClick(dialog.newLinkButton(), Qt::LeftButton);
        QCOMPARE(newLink.count(), 1);
    }

    // In every language each dialog's accelerators are told apart.
    void acceleratorsDifferInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString& language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void acceleratorsDifferInEveryLanguage() {
        QFETCH(QString, language);
        // Made before the dialogs, so that the language is in place when they look up their texts,
        // and destroyed after them.
        const Translations translations(language);
        PrivateBus bus;
        net::GameBrowser browser(bus.connect(QStringLiteral("guest")));
        browser.start();
        const JoinDialog join(browser);
        const GuestRequestDialog guest(QStringLiteral("Alice"), QStringLiteral("192.0.2.7"));
        const DealOfferDialog deal(QStringLiteral("Alice"));
        const HostingBox hosting(QStringLiteral("Waiting for a player on port 52052…"),
                                 {QStringLiteral("192.0.2.7:52052")});
        const InviteDialog invite(52052);
        for (const QWidget* dialog :
             {static_cast<const QWidget*>(&join), static_cast<const QWidget*>(&guest),
              static_cast<const QWidget*>(&deal), static_cast<const QWidget*>(&hosting),
              static_cast<const QWidget*>(&invite)}) {
            const QStringList letters = accelerators(*dialog);
            // An empty list has no duplicates and would pass the next check without testing
            // anything, so at least two accelerators are demanded.
            QVERIFY2(letters.size() >= 2, qPrintable(dialog->objectName()));
            QStringList distinct = letters;
            distinct.removeDuplicates();
            // Removing duplicates leaves the list equal only if there were none: "a, r, a" becomes
            // "a, r" and fails, and the message shows all the letters.
            QVERIFY2(distinct == letters,
                     qPrintable(dialog->objectName() + QLatin1Char(' ') + letters.join(u',')));
        }
    }
};

QTEST_MAIN(TestNetworkDialogs)
#include "test_network_dialogs.moc"
