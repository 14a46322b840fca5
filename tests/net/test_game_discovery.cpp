// Finding games against a stand-in Avahi daemon on a private bus: what the host publishes, what
// a guest lists and drops, the cap on the list, and a bus without Avahi.
#include "FakeAvahi.h"
#include "GameDiscovery.h"
#include "NetProtocol.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace net;

// Runs GamePublisher and GameBrowser over a real message bus against a scripted daemon, and checks
// both the state they report and the calls the daemon recorded. A test first tells the fake how to
// answer (resolves, collisionsOnCommit, browserAnswer), then starts the object under test and, for
// a browser, sends announcements by hand with sendItem(). Answers come back over the bus through
// the event loop, so results are awaited with the QTRY macros, and a plain QCOMPARE follows once
// something that must come later has been seen. The service name ties an announcement to its entry
// in resolves, so that entry is set before the announcement goes out.
Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// Short deadlines: the fake answers at once or never.
const DiscoveryTimings kQuick{500, 500};
const QString kType = QString::fromLatin1(FakeAvahi::kType);

} // namespace

class TestGameDiscovery : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each row of a data-driven one, so
    // the fake's counters start afresh and the tests can compare them with exact numbers.
    void init() {
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
        m_avahi = std::make_unique<FakeAvahi>(m_bus->connect(QStringLiteral("avahi")));
        // Without the daemon's name the fake would look like a missing Avahi, and tests would fail
        // later with a less telling message.
        QVERIFY(m_avahi->owned());
    }
    void cleanup() {
        // The fake goes before the bus that made its connection. It may already be gone, as in one
        // row of notAvailable(); resetting an empty pointer does nothing.
        m_avahi.reset();
        m_bus.reset();
    }

    // The host's service: our type on every interface, its port, the version and its name.
    void publishes_data() {
        // playerName is what the player typed, instance the service name expected from it, and
        // txtName the whole expected TXT string with its key.
        QTest::addColumn<QString>("playerName");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QByteArray>("txtName");
        QTest::newRow("plain") << "Alice"
                               << "Alice" << QByteArray("name=Alice");
        QTest::newRow("not ASCII") << "Zoë 🂡"
                                   << "Zoë 🂡" << QByteArray("name=Zoë 🂡");
        // The outer spaces go and the line break inside becomes a space, in the service name and
        // the TXT name alike.
        QTest::newRow("a line break and spaces") << " Al\nice "
                                                 << "Al ice" << QByteArray("name=Al ice");
        // 50 two-byte characters: the TXT name keeps 32, the instance name 31 (62 bytes).
        QTest::newRow("long") << QString(50, u'é') << QString(31, u'é')
                              << QByteArray("name=") + QString(kNameLimit, u'é').toUtf8();
        // An empty name falls back to a fixed one, so a service is still registered under a usable
        // name.
        QTest::newRow("empty") << ""
                               << "Pairlore" << QByteArray("name=Pairlore");
    }
    void publishes() {
        QFETCH(QString, playerName);
        QFETCH(QString, instance);
        QFETCH(QByteArray, txtName);
        // Held by pointer so that the test can destroy the publisher midway and look at the daemon
        // afterwards.
        auto publisher = std::make_unique<GamePublisher>(m_bus->connect("host"), kQuick);
        publisher->publish(4321, playerName);
        QTRY_COMPARE(publisher->state(), DiscoveryState::Running);
        QCOMPARE(m_avahi->added.size(), 1);
        const FakeAvahi::Added& added = m_avahi->added.constFirst();
        // -1 is Avahi's "unspecified", here for the interface and below for the protocol, so the
        // service is not tied to one network card or to IPv4 alone.
        QCOMPARE(added.interface, -1);
        QCOMPARE(added.protocol, -1);
        // In the long row a 32nd é would make 64 bytes, one more than the 63 a DNS label can hold;
        // hence 31 here, while the TXT name keeps 32.
        QCOMPARE(added.name, instance);
        QCOMPARE(added.type, kType);
        QCOMPARE(added.domain, QString());
        QCOMPARE(added.host, QString());
        QCOMPARE(added.port, ushort(4321));
        // Built from the protocol constants, so a new version needs no change here. The comparison
        // below also fixes the order: version first, then name.
        const QByteArray version = QByteArrayLiteral("proto=") +
                                   QByteArray::number(kProtocolMajor) + '.' +
                                   QByteArray::number(kProtocolMinor);
        QCOMPARE(added.txt, (QList<QByteArray>{version, txtName}));
        QVERIFY(readGameTxt(added.txt).ok()); // what we write, our reader takes
        QCOMPARE(m_avahi->commits, 1);
        QCOMPARE(publisher->serviceName(), instance);

        publisher->withdraw();
        // The state is Off at once, with no waiting, while the call that frees the group reaches
        // the daemon later and has to be awaited.
        QCOMPARE(publisher->state(), DiscoveryState::Off);
        QTRY_COMPARE(m_avahi->frees, 1);
        publisher.reset(); // nothing left to free
        // A call that must not happen cannot be awaited, so the event loop runs a little to let a
        // second Free arrive if one was sent.
        QTest::qWait(50);
        QCOMPARE(m_avahi->frees, 1);
    }

    // Destroying a running publisher without withdraw() must free the daemon's group as well.
    void withdrawnWhenDestroyed() {
        auto publisher = std::make_unique<GamePublisher>(m_bus->connect("host"), kQuick);
        publisher->publish(4321, QStringLiteral("Alice"));
        QTRY_COMPARE(publisher->state(), DiscoveryState::Running);
        publisher.reset();
        QTRY_COMPARE(m_avahi->frees, 1);
    }

    // A name taken on the network: the daemon's alternative, registered anew.
    void renamesOnCollision() {
        // Only the first commit collides: "Alice" is refused and the second name goes through,
        // which makes two adds and one reset below.
        m_avahi->collisionsOnCommit = 1;
        GamePublisher publisher(m_bus->connect("host"), kQuick);
        publisher.publish(4321, QStringLiteral("Alice"));
        QTRY_COMPARE(publisher.state(), DiscoveryState::Running);
        QCOMPARE(m_avahi->added.size(), 2);
        QCOMPARE(m_avahi->added.at(1).name, QStringLiteral("Alice #2"));
        QCOMPARE(m_avahi->resets, 1);
        // The publisher reports the name that was registered in the end, not the one asked for.
        QCOMPARE(publisher.serviceName(), QStringLiteral("Alice #2"));
    }

    void givesUpAfterRepeatedCollisions() {
        // Far more collisions than the publisher accepts, so it must stop at its own limit and not
        // because the names became free.
        m_avahi->collisionsOnCommit = 100;
        GamePublisher publisher(m_bus->connect("host"), kQuick);
        publisher.publish(4321, QStringLiteral("Alice"));
        QTRY_COMPARE(publisher.state(), DiscoveryState::NotAvailable);
        QCOMPARE(m_avahi->added.size(), 9); // the first name and eight renames
        // Giving up frees the group too, so no half-registered service stays with the daemon.
        QTRY_COMPARE(m_avahi->frees, 1);
    }

    // A found game is resolved and listed with its address, port, version and name; a
    // service seen twice (IPv4 and IPv6) once; it goes when the daemon says it went.
    void listsAndRemoves() {
        // An empty entry keeps the defaults of FakeResolve; the checks on the listed game below
        // show which address, port and names those give.
        m_avahi->resolves[QStringLiteral("Alice")] = {};
        GameBrowser browser(m_bus->connect("guest"), kQuick);
        // Attached before start(), so the counts below cover the browser's whole life: one change
        // when the game is listed, a second for the IPv6 answer, a third when IPv4 goes.
        QSignalSpy changed(&browser, &GameBrowser::gamesChanged);
        browser.start();
        QTRY_COMPARE(browser.state(), DiscoveryState::Running);
        QCOMPARE(m_avahi->browsers, 1);

        // The numbers are the interface index, 2, and Avahi's protocol number: 0 for IPv4, 1 for
        // IPv6.
        m_avahi->sendItem("ItemNew", 2, 0, QStringLiteral("Alice"));
        QTRY_COMPARE(browser.games().size(), 1);
        // The resolve request repeats the interface, protocol and name of the announcement, so the
        // answer belongs to that very announcement.
        QCOMPARE(m_avahi->resolved,
                 QStringList{QStringLiteral("2 0 Alice %1 local -1").arg(kType)});
        FoundGame game = browser.games().constFirst();
        QCOMPARE(game.serviceName, QStringLiteral("Alice"));
        QCOMPARE(game.hostName, QStringLiteral("table.local"));
        QCOMPARE(game.address, QHostAddress(QStringLiteral("192.0.2.7")));
        QCOMPARE(game.port, quint16(4321));
        QCOMPARE(game.major, kProtocolMajor);
        QCOMPARE(game.minor, 0);
        QCOMPARE(game.playerName, QStringLiteral("Alice"));

        // The same service over IPv6 is still one game; it stays while either is announced.
        m_avahi->resolves[QStringLiteral("Alice")].address = QStringLiteral("fe80::1");
        m_avahi->sendItem("ItemNew", 2, 1, QStringLiteral("Alice"));
        QTRY_COMPARE(m_avahi->resolved.size(), 2);
        // The list already holds one game before the IPv6 answer, so its size proves nothing yet;
        // the second change signal shows that the answer was taken in.
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(browser.games().size(), 1);
        m_avahi->sendItem("ItemRemove", 2, 0, QStringLiteral("Alice"));
        QTRY_COMPARE(changed.size(), 3);
        QCOMPARE(browser.games().size(), 1);
        // Fetched again because the entry has changed: with IPv4 gone, the game moves to the
        // address resolved over IPv6.
        game = browser.games().constFirst();
        // A link-local address means nothing without its interface, so the browser adds the scope
        // from the announcement.
        QCOMPARE(game.address.toString(), QStringLiteral("fe80::1%2")); // reached on interface 2
        m_avahi->sendItem("ItemRemove", 2, 1, QStringLiteral("Alice"));
        QTRY_VERIFY(browser.games().isEmpty());

        // Announcements of another type or from another browser are not ours.
        m_avahi->sendItem("ItemNew", 2, 0, QStringLiteral("Alice"), FakeAvahi::kBrowserPath,
                          QStringLiteral("_http._tcp"));
        m_avahi->sendItem("ItemNew", 2, 0, QStringLiteral("Alice"),
                          QStringLiteral("/Client9/ServiceBrowser9"));
        // Sent last on purpose: messages from one connection arrive in order, so once this game is
        // listed the two foreign announcements have been handled. The resolve count then shows
        // they were ignored: two from before plus this one make 3.
        m_avahi->sendItem("ItemNew", 3, 0, QStringLiteral("Alice"));
        QTRY_COMPARE(browser.games().size(), 1);
        QCOMPARE(m_avahi->resolved.size(), 3);
        QCOMPARE(browser.state(), DiscoveryState::Running);
    }

    // The daemon may announce before it has answered with the browser's path.
    void announcedBeforeTheBrowsersPath() {
        // The browser cannot yet tell whose announcement it receives, so it must hold it back
        // until the path is known and then keep just its own.
        m_avahi->announceBeforeBrowser = true;
        m_avahi->resolves[QStringLiteral("Early")] = {};
        m_avahi->resolves[QStringLiteral("Elsewhere")] = {};
        GameBrowser browser(m_bus->connect("guest"), kQuick);
        browser.start();
        QTRY_COMPARE(browser.games().size(), 1);
        QCOMPARE(browser.games().constFirst().serviceName, QStringLiteral("Early"));
        QCOMPARE(m_avahi->resolved.size(), 1); // the other browser's service was not resolved
    }

    // What a resolved service says is outside input: each bad answer is dropped, the list goes on.
    void dropsHostileAnswers_data() {
        QTest::addColumn<QList<QByteArray>>("txt");
        QTest::addColumn<QString>("address");
        // -1 and -2 are not ports but marks for the test body: an error reply, and a reply of the
        // wrong types.
        QTest::addColumn<int>("port");
        // Kept apart from listed because a good record can still belong to a service that is
        // refused, as in the last four rows.
        QTest::addColumn<int>("fault"); // TxtFault of the record alone
        QTest::addColumn<bool>("listed");
        using L = QList<QByteArray>;
        // For rows in which the TXT record alone decides: address and port are good.
        const auto row = [](const char* name, const L& txt, int fault, bool listed) {
            QTest::newRow(name) << txt << QStringLiteral("192.0.2.7") << 4321 << fault << listed;
        };
        const int ok = int(TxtFault::None);
        row("good", {"proto=2.0", "name=Bob"}, ok, true);
        row("another minor", {"proto=2.7", "name=Bob"}, ok, true);
        // Keys match in either case, and unknown keys are skipped, even one with no value.
        row("keys in capitals, more keys", {"PROTO=2.0", "x=y", "Name=Bob", "flag"}, ok, true);
        row("a key twice: the first counts", {"proto=2.0", "proto=3.0", "name=Bob"}, ok, true);
        QByteArray cards; // 16 playing cards, four bytes each in UTF-8, two UTF-16 units each
        // The name limit counts UTF-16 units, not characters or bytes: 16 cards are 32 units and
        // just fit, though they take 64 bytes; a 17th makes 34.
        for (int i = 0; i < kNameLimit / 2; ++i)
            cards += "\xF0\x9F\x82\xA1";
        row("16 characters outside the BMP", {"proto=2.0", "name=" + cards}, ok, true);
        row("17 of them", {"proto=2.0", "name=" + cards + "\xF0\x9F\x82\xA1"},
            int(TxtFault::BadName), false);
        // The record has no name either, so this fault also shows that the count is checked before
        // the keys.
        row("too many strings", L(kTxtMaxStrings + 1, "proto=2.0"), int(TxtFault::TooMany), false);
        // One TXT string holds at most 255 bytes, as its length is a single byte on the wire. The
        // limit covers unknown keys too, though version and name are fine here.
        row("a string too long", {"proto=2.0", "name=Bob", "pad=" + QByteArray(300, 'x')},
            int(TxtFault::TooLong), false);
        row("no version", {"name=Bob"}, int(TxtFault::NoVersion), false);
        row("another major", {"proto=3.0", "name=Bob"}, int(TxtFault::OtherMajor), false);
        // The counterpart of the row where the first version is good: a later match must not
        // rescue a record whose first version is wrong.
        row("a key twice: the first is another major", {"proto=3.0", "proto=2.0", "name=Bob"},
            int(TxtFault::OtherMajor), false);
        row("version without minor", {"proto=2", "name=Bob"}, int(TxtFault::BadVersion), false);
        row("version not decimal", {"proto=2.x", "name=Bob"}, int(TxtFault::BadVersion), false);
        // Common number parsers accept a leading plus, so the reader has to insist on digits
        // itself.
        row("version signed", {"proto=+2.0", "name=Bob"}, int(TxtFault::BadVersion), false);
        // One more than 65535, the largest 16-bit number; cut to 16 bits it would pass as minor 0.
        row("version too large", {"proto=2.65536", "name=Bob"}, int(TxtFault::BadVersion), false);
        row("version three parts", {"proto=2.0.0", "name=Bob"}, int(TxtFault::BadVersion), false);
        row("version empty", {"proto=", "name=Bob"}, int(TxtFault::BadVersion), false);
        row("no name", {"proto=2.0"}, int(TxtFault::NoName), false);
        row("empty name", {"proto=2.0", "name="}, int(TxtFault::BadName), false);
        // A key without a value counts as a bad name; NoName is for a record in which the key is
        // absent.
        row("name without a value", {"proto=2.0", "name"}, int(TxtFault::BadName), false);
        // C3 opens a two-byte character, but 28 is a plain parenthesis and cannot continue it.
        row("name not UTF-8", {"proto=2.0", "name=B\xC3\x28ob"}, int(TxtFault::BadName), false);
        row("name cut inside a character", {"proto=2.0", "name=Bo\xC3"}, int(TxtFault::BadName),
            false);
        // C0 AF spells a slash in two bytes where UTF-8 allows only the one-byte form.
        row("name in an overlong encoding", {"proto=2.0", "name=\xC0\xAF"}, int(TxtFault::BadName),
            false);
        // These three bytes would decode to U+D800, half of a surrogate pair, which UTF-8 does not
        // allow.
        row("name with a surrogate", {"proto=2.0", "name=\xED\xA0\x80"}, int(TxtFault::BadName),
            false);
        row("name of two lines", {"proto=2.0", "name=Bob\nEve"}, int(TxtFault::BadName), false);
        // The length is given because the text would otherwise end at the NUL and become a good
        // "name=Bob": 5 + 3 + 1 + 3 = 12 bytes.
        row("name with a NUL", {"proto=2.0", QByteArray("name=Bob\0Eve", 12)},
            int(TxtFault::BadName), false);
        row("name too long", {"proto=2.0", "name=" + QByteArray(kNameLimit + 1, 'b')},
            int(TxtFault::BadName), false);
        const L good = {"proto=2.0", "name=Bob"};
        // From here on the record is good and the fault lies in the rest of the answer.
        QTest::newRow("port 0") << good << QStringLiteral("192.0.2.7") << 0 << ok << false;
        QTest::newRow("not an address") << good << QStringLiteral("table") << 4321 << ok << false;
        QTest::newRow("no answer") << good << QString() << -1 << ok << false;
        QTest::newRow("answer of other types") << good << QString() << -2 << ok << false;
    }
    void dropsHostileAnswers() {
        QFETCH(QList<QByteArray>, txt);
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(int, fault);
        QFETCH(bool, listed);
        // The reader is checked by itself first, so a failure here points to the record's parsing
        // and not to the browser.
        QCOMPARE(int(readGameTxt(txt).fault), fault);

        FakeResolve bob;
        bob.txt = txt;
        bob.address = address;
        // The marks -1 and -2 become 0; cast directly they would wrap to 65535 and 65534.
        bob.port = ushort(std::max(port, 0));
        if (port == -1)
            bob.error = QStringLiteral("timeout");
        if (port == -2) // the port as a signed 32-bit number and no TXT array
            bob.rawArguments = {2,
                                0,
                                QStringLiteral("Bob"),
                                kType,
                                QStringLiteral("local"),
                                QStringLiteral("table.local"),
                                0,
                                QStringLiteral("192.0.2.7"),
                                4321,
                                QByteArray("proto=2.0"),
                                0u};
        m_avahi->resolves[QStringLiteral("Bob")] = bob;
        // Alice is the control: she must be listed in each row, whatever Bob's service answered.
        m_avahi->resolves[QStringLiteral("Alice")] = {};
        GameBrowser browser(m_bus->connect("guest"), kQuick);
        browser.start();
        QTRY_COMPARE(browser.state(), DiscoveryState::Running);
        m_avahi->sendItem("ItemNew", 2, 0, QStringLiteral("Bob"));
        m_avahi->sendItem("ItemNew", 2, 0, QStringLiteral("Alice")); // answered after Bob's
        // Each of the two services ends up either listed or refused, so the sum reaches 2 in good
        // and bad rows alike.
        QTRY_VERIFY(browser.games().size() + browser.refused() == 2);
        QCOMPARE(browser.refused(), listed ? 0 : 1);
        QStringList names;
        for (const FoundGame& game : browser.games())
            names.append(game.playerName);
        // A listed name is taken from the reader, since the rows with playing cards give a name
        // other than Bob.
        const QStringList expected =
            listed ? QStringList{readGameTxt(txt).game.playerName, "Alice"} : QStringList{"Alice"};
        QCOMPARE(names, expected);
        QCOMPARE(browser.state(), DiscoveryState::Running);
    }

    // At most `limit` services at once; room again when one goes.
    void capsTheList() {
        GameBrowser browser(m_bus->connect("guest"), kQuick, 3);
        browser.start();
        QTRY_COMPARE(browser.state(), DiscoveryState::Running);
        for (int i = 1; i <= 5; ++i) {
            const QString name = QStringLiteral("Host %1").arg(i);
            m_avahi->resolves[name] = {};
            m_avahi->sendItem("ItemNew", 2, 0, name);
        }
        // Five announcements against a limit of 3 leave two dropped.
        QTRY_COMPARE(browser.droppedForLimit(), 2);
        QTRY_COMPARE(browser.games().size(), 3);
        // Dropped services are not even resolved, so announcements beyond the limit cost the
        // browser no further calls.
        QCOMPARE(m_avahi->resolved.size(), 3);
        QCOMPARE(browser.games().constLast().serviceName, QStringLiteral("Host 3"));
        // Removing Host 2 makes room, and Host 5, dropped before, is taken when announced again.
        // Resolves go from 3 to 4 and the list becomes Host 1, Host 3, Host 5.
        m_avahi->sendItem("ItemRemove", 2, 0, QStringLiteral("Host 2"));
        m_avahi->sendItem("ItemNew", 2, 0, QStringLiteral("Host 5"));
        QTRY_COMPARE(m_avahi->resolved.size(), 4);
        QTRY_COMPARE(browser.games().constLast().serviceName, QStringLiteral("Host 5"));
        QCOMPARE(browser.games().size(), 3);
    }

    // Without Avahi both sides say so, soon, and list nothing.
    void notAvailable_data() {
        QTest::addColumn<QString>("without");
        QTest::addColumn<QString>("error"); // the start of the reason given for the log
        QTest::newRow("no bus") << "bus"
                                << "no system bus";
        QTest::newRow("nobody owns the name") << "daemon"
                                              << "org.freedesktop.DBus.Error.NameHasNoOwner";
        QTest::newRow("the daemon refuses") << "error"
                                            << "org.freedesktop.Avahi.NotSupportedError";
        QTest::newRow("the daemon never answers") << "silence"
                                                  << "org.freedesktop.DBus.Error.NoReply";
    }
    void notAvailable() {
        QFETCH(QString, without);
        QFETCH(QString, error);
        QDBusConnection bus = m_bus->connect("guest");
        // A QDBusConnection made from a name that was never connected is a disconnected one, which
        // stands for a machine without a system bus.
        if (without == QLatin1StringView("bus"))
            bus = QDBusConnection(QStringLiteral("not connected"));
        // Destroying the fake leaves Avahi's name without an owner on a bus that still works. The
        // pointer is null from here on, hence the check below.
        if (without == QLatin1StringView("daemon"))
            m_avahi.reset();
        const auto answer = without == QLatin1StringView("error")     ? FakeAvahi::Answer::Error
                            : without == QLatin1StringView("silence") ? FakeAvahi::Answer::Silence
                                                                      : FakeAvahi::Answer::Reply;
        if (m_avahi) {
            // Browser and publisher make different calls, so both answers are set to give them the
            // same failure.
            m_avahi->browserAnswer = answer;
            m_avahi->groupAnswer = answer;
        }
        GameBrowser browser(bus, kQuick);
        GamePublisher publisher(bus, kQuick);
        QSignalSpy browserStates(&browser, &GameBrowser::stateChanged);
        browser.start();
        publisher.publish(4321, QStringLiteral("Alice"));
        // Shorter than the five seconds QTRY_COMPARE allows by default, because giving up soon is
        // part of what is tested; the silent row first has to run into the 500 ms deadlines of
        // kQuick.
        QTRY_COMPARE_WITH_TIMEOUT(browser.state(), DiscoveryState::NotAvailable, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(publisher.state(), DiscoveryState::NotAvailable, 3000);
        QVERIFY2(browser.errorText().startsWith(error), qPrintable(browser.errorText()));
        QVERIFY2(publisher.errorText().startsWith(error), qPrintable(publisher.errorText()));
        QVERIFY(browser.games().isEmpty());
        // The last signal must carry the final state, so that a listener ends up with the same
        // answer as a caller of state().
        QCOMPARE(browserStates.constLast().constFirst().value<DiscoveryState>(),
                 DiscoveryState::NotAvailable);
    }

    // Avahi leaving the bus takes the service with it; when it comes back, the game is
    // published again, until it is withdrawn.
    void publishedAgainWhenAvahiReturns() {
        GamePublisher publisher(m_bus->connect("host"), kQuick);
        publisher.publish(4321, QStringLiteral("Alice"));
        QTRY_COMPARE(publisher.state(), DiscoveryState::Running);
        // Only the bus name goes; the fake object and its records stay, so the second registration
        // below raises the number of adds from 1 to 2.
        m_avahi->leaveBus();
        QTRY_COMPARE(publisher.state(), DiscoveryState::NotAvailable);
        m_avahi->joinBus();
        QTRY_COMPARE(publisher.state(), DiscoveryState::Running);
        QCOMPARE(m_avahi->added.size(), 2);
        QCOMPARE(m_avahi->added.at(1).name, QStringLiteral("Alice"));
        QCOMPARE(m_avahi->added.at(1).port, ushort(4321));

        publisher.withdraw();
        // Awaited before the daemon leaves, so that the Free call still reaches it.
        QTRY_COMPARE(m_avahi->frees, 1);
        m_avahi->leaveBus();
        m_avahi->joinBus();
        // Time for a mistaken registration to show up; the number of adds must still be 2
        // afterwards.
        QTest::qWait(200);
        QCOMPARE(publisher.state(), DiscoveryState::Off);
        QCOMPARE(m_avahi->added.size(), 2);
    }

    // Avahi going away, or its browser failing, empties the list and says so; Avahi coming
    // back starts the list again.
    void avahiGoes_data() {
        QTest::addColumn<bool>("leaves");
        QTest::newRow("the daemon leaves the bus") << true;
        QTest::newRow("the browser fails") << false;
    }
    void avahiGoes() {
        QFETCH(bool, leaves);
        m_avahi->resolves[QStringLiteral("Alice")] = {};
        GameBrowser browser(m_bus->connect("guest"), kQuick);
        browser.start();
        QTRY_COMPARE(browser.state(), DiscoveryState::Running);
        m_avahi->sendItem("ItemNew", 2, 0, QStringLiteral("Alice"));
        QTRY_COMPARE(browser.games().size(), 1);
        if (leaves)
            m_avahi->leaveBus();
        else
            m_avahi->sendBrowserFailure();
        QTRY_COMPARE(browser.state(), DiscoveryState::NotAvailable);
        QVERIFY(browser.games().isEmpty());
        // After a mere browser failure the daemon has not left the bus, so there is no return to
        // test.
        if (!leaves)
            return;
        m_avahi->joinBus();
        QTRY_COMPARE(browser.state(), DiscoveryState::Running);
        // The old browser went with the daemon, so a second one has to be requested; the game is
        // then announced anew to fill the emptied list.
        QCOMPARE(m_avahi->browsers, 2);
        m_avahi->sendItem("ItemNew", 2, 0, QStringLiteral("Alice"));
        QTRY_COMPARE(browser.games().size(), 1);
    }

private:
    // Declared before the fake because members are destroyed in reverse order: the bus must
    // outlast the connection it made, even if cleanup() did not run.
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<FakeAvahi> m_avahi;
};

// Runs on a QCoreApplication: the waits and the bus need an event loop, but no display.
QTEST_GUILESS_MAIN(TestGameDiscovery)
#include "test_game_discovery.moc"
