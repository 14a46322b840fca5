// A stand-in for the Avahi daemon on a private bus the test starts: it owns
// org.freedesktop.Avahi and answers the few calls the publisher and the browser make, records
// them, and sends the browser's signals when the test says.
#pragma once

#include "NetProtocol.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// A dbus-daemon of its own, listening in a temporary folder, stopped when this goes.
class PrivateBus {
public:
    // Writes the configuration, starts the daemon and waits for its address. If a step fails the
    // address stays empty, which is how a caller can tell.
    PrivateBus() {
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        // The socket is created in the temporary folder, and the policy lets any connection own
        // any name, which the fake needs to claim Avahi's.
        file.write(QStringLiteral("<busconfig><type>session</type>"
                                  "<listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\">"
                                  "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                                  "</policy></busconfig>")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        // The daemon prints its address on standard output, and without forking it stays the child
        // process that the destructor can stop.
        m_daemon.setArguments({QStringLiteral("--config-file=") + config,
                               QStringLiteral("--print-address"), QStringLiteral("--nofork")});
        // Keeps warnings on standard error from mixing with the address line.
        m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
        m_daemon.start();
        const QDeadlineTimer deadline(10000);
        // Ends when a whole line has come, ten seconds have passed or the daemon has stopped.
        // Waiting for a whole line avoids reading half an address.
        while (!m_daemon.canReadLine() && !deadline.hasExpired() &&
               m_daemon.state() != QProcess::NotRunning)
            m_daemon.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Qt keeps named connections in a table for the whole process, so they are let go here,
        // before the daemon behind them stops.
        for (const QString& name : std::as_const(m_names))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        // The daemon has three seconds to stop by itself before it is killed; the last wait
        // collects the killed process before QProcess is destroyed.
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
    QString address() const { return m_address; }
    // A connection of its own to this bus, under a name unique in the process.
    QDBusConnection connect(const QString& name) {
        // connectToBus returns the existing connection when a name is already taken. The counter
        // is shared by all buses in the process, so asking twice for "avahi" might give "avahi1"
        // and "avahi2".
        static int connections = 0;
        m_names.append(name + QString::number(++connections));
        return QDBusConnection::connectToBus(m_address, m_names.constLast());
    }

private:
    // Declared first and so destroyed last: the folder with the socket outlives the process that
    // listens in it.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

// What ResolveService answers for one service name.
// The protocol entry of a game published by this program's own version.
inline QByteArray currentProtoTxt() {
    // Builds the entry from the current constants, so versions 2 and 0 would give "proto=2.0" and
    // tests using it follow a version change.
    return QByteArrayLiteral("proto=") + QByteArray::number(net::kProtocolMajor) + '.' +
           QByteArray::number(net::kProtocolMinor);
}

// An error wins over rawArguments, and these win over the separate fields. A default object
// describes a game that resolves normally.
struct FakeResolve {
    QString host = QStringLiteral("table.local");
    QString address = QStringLiteral("192.0.2.7");
    ushort port = 4321;
    QList<QByteArray> txt = {"proto=2.0", "name=Alice"};
    QString error;             // an error reply instead, when not empty
    QVariantList rawArguments; // these arguments instead of the above, when not empty
};

class FakeAvahi;

// Its public slots are the D-Bus methods of an entry group, under the interface named in the class
// info. They write into the owning FakeAvahi and are therefore defined below it.
class FakeEntryGroup : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Avahi.EntryGroup")
public:
    explicit FakeEntryGroup(FakeAvahi* avahi)
        : m_avahi(avahi) {}
public slots:
    void AddService(int interface, int protocol, uint flags, const QString& name,
                    const QString& type, const QString& domain, const QString& host, ushort port,
                    const QList<QByteArray>& txt);
    void Commit();
    void Reset();
    void Free();

private:
    // Not owned: the group is itself a member of this object and cannot outlive it.
    FakeAvahi* m_avahi;
};

class FakeAvahi : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Avahi.Server")
public:
    // There is one fixed path for browsers and one for groups, so repeated requests get the same
    // object path.
    static constexpr char kBrowserPath[] = "/Client1/ServiceBrowser1";
    static constexpr char kGroupPath[] = "/Client1/EntryGroup1";
    static constexpr char kType[] = "_pairlore._tcp";

    explicit FakeAvahi(const QDBusConnection& bus)
        : m_bus(bus)
        , m_group(this) {
        // QtDBus must know this list type before it can carry the TXT entries, both in AddService
        // and in the reply of ResolveService.
        qDBusRegisterMetaType<QList<QByteArray>>();
        // The objects are in place before the name is claimed, so a client that reacts to the name
        // finds something to call.
        m_bus.registerObject(QStringLiteral("/"), this, QDBusConnection::ExportAllSlots);
        m_bus.registerObject(QString::fromLatin1(kGroupPath), &m_group,
                             QDBusConnection::ExportAllSlots);
        m_owned = m_bus.registerService(QStringLiteral("org.freedesktop.Avahi"));
    }
    ~FakeAvahi() override {
        // The name goes before the objects, the reverse of the constructor, so clients see the
        // service leave first.
        leaveBus();
        m_bus.unregisterObject(QStringLiteral("/"));
        m_bus.unregisterObject(QString::fromLatin1(kGroupPath));
    }
    bool owned() const { return m_owned; }
    // Together with joinBus this plays a daemon that stops and comes back. The objects stay
    // registered meanwhile, and owned() keeps the result of the last attempt to claim the name.
    void leaveBus() { m_bus.unregisterService(QStringLiteral("org.freedesktop.Avahi")); }
    void joinBus() { m_owned = m_bus.registerService(QStringLiteral("org.freedesktop.Avahi")); }

    // How the fake behaves.
    enum class Answer { Reply, Error, Silence };
    Answer browserAnswer = Answer::Reply;
    Answer groupAnswer = Answer::Reply;
    int collisionsOnCommit = 0;         // commits answered by a collision before one succeeds
    bool announceBeforeBrowser = false; // send an ItemNew before the browser's path is given
    // Keyed by service name; a name without an entry is answered with an error.
    QMap<QString, FakeResolve> resolves;

    // What it was asked.
    struct Added {
        int interface, protocol;
        uint flags;
        QString name, type, domain, host;
        ushort port;
        QList<QByteArray> txt;
    };
    QList<Added> added;
    int commits = 0, resets = 0, frees = 0, browsers = 0;
    QStringList resolved; // "interface protocol name type domain aprotocol"

    // A signal of the service browser at `path`.
    void sendItem(const char* member, int interface, int protocol, const QString& name,
                  const QString& path = QString::fromLatin1(kBrowserPath),
                  const QString& type = QString::fromLatin1(kType)) {
        // The argument types make up the signal's signature, so the flags must stay unsigned, as
        // in 0u, to match what a listener subscribes to.
        QDBusMessage signal =
            QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.Avahi.ServiceBrowser"),
                                       QString::fromLatin1(member));
        signal << interface << protocol << name << type << QStringLiteral("local") << 0u;
        m_bus.send(signal);
    }
    void sendBrowserFailure() {
        QDBusMessage signal = QDBusMessage::createSignal(
            QString::fromLatin1(kBrowserPath),
            QStringLiteral("org.freedesktop.Avahi.ServiceBrowser"), QStringLiteral("Failure"));
        signal << QStringLiteral("Not permitted");
        m_bus.send(signal);
    }
    // Commit uses 2 for a service that is established and 3 for a name collision. The second
    // argument, the error text, is left empty.
    void sendGroupState(int state) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QString::fromLatin1(kGroupPath), QStringLiteral("org.freedesktop.Avahi.EntryGroup"),
            QStringLiteral("StateChanged"));
        signal << state << QString();
        m_bus.send(signal);
    }

public slots:
    // QtDBus fills in a trailing QDBusMessage parameter with the call itself; it is not an
    // argument the caller sends.
    void EntryGroupNew(const QDBusMessage& call) {
        answer(call, groupAnswer, {QVariant::fromValue(QDBusObjectPath(kGroupPath))});
    }
    // A plain return value becomes the reply: "Alice" gives "Alice #2", and asking again with that
    // gives "Alice #2 #2".
    QString GetAlternativeServiceName(const QString& name) { return name + QStringLiteral(" #2"); }
    void ServiceBrowserNew(int, int, const QString& type, const QString&, uint,
                           const QDBusMessage& call) {
        ++browsers;
        // Both signals leave before the reply that names the browser's path. "Early" comes from
        // that path and "Elsewhere" from a different one, so a client has to tell them apart once
        // it knows its own.
        if (announceBeforeBrowser) {
            sendItem("ItemNew", 2, 0, QStringLiteral("Early"));
            sendItem("ItemNew", 2, 0, QStringLiteral("Elsewhere"),
                     QStringLiteral("/Client9/ServiceBrowser9"));
        }
        // A service type other than kType is refused whatever browserAnswer says.
        if (type != QLatin1StringView(kType))
            answer(call, Answer::Error, {});
        else
            answer(call, browserAnswer, {QVariant::fromValue(QDBusObjectPath(kBrowserPath))});
    }
    void ResolveService(int interface, int protocol, const QString& name, const QString& type,
                        const QString& domain, int aprotocol, uint, const QDBusMessage& call) {
        // The call is noted before any answer is chosen, so failed lookups are listed too, for
        // example "2 0 Alice _pairlore._tcp local -1".
        resolved.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(interface)
                            .arg(protocol)
                            .arg(name, type, domain)
                            .arg(aprotocol));
        FakeResolve unknown;
        unknown.error = QStringLiteral("unknown");
        const FakeResolve r = resolves.value(name, unknown);
        // Without this QtDBus would send an empty reply of its own when the slot returns, ahead of
        // or besides the one sent below.
        call.setDelayedReply(true);
        if (!r.error.isEmpty()) {
            m_bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.Avahi.TimeoutError"),
                                             QStringLiteral("Timeout reached")));
            return;
        }
        // Raw arguments are sent just as given, so a test can produce a reply with the wrong
        // number or types of values.
        QVariantList args = r.rawArguments;
        if (args.isEmpty()) {
            // The order is that of Avahi's reply, with the address protocol after the host and the
            // flags last. fromValue keeps the port a 16-bit unsigned value; as a plain int it
            // would change the signature.
            args = {interface,
                    protocol,
                    name,
                    type,
                    domain,
                    r.host,
                    0,
                    r.address,
                    QVariant::fromValue(r.port),
                    QVariant::fromValue(r.txt),
                    0u};
        }
        m_bus.send(call.createReply(args));
    }

private:
    // Silence sends nothing at all. As the automatic reply is switched off as well, the caller
    // waits until its own timeout.
    void answer(const QDBusMessage& call, Answer how, const QVariantList& reply) {
        call.setDelayedReply(true);
        if (how == Answer::Reply)
            m_bus.send(call.createReply(reply));
        else if (how == Answer::Error)
            m_bus.send(
                call.createErrorReply(QStringLiteral("org.freedesktop.Avahi.NotSupportedError"),
                                      QStringLiteral("Not supported")));
    }

    friend class FakeEntryGroup;
    QDBusConnection m_bus;
    FakeEntryGroup m_group;
    bool m_owned = false;
};

inline void FakeEntryGroup::AddService(int interface, int protocol, uint flags, const QString& name,
                                       const QString& type, const QString& domain,
                                       const QString& host, ushort port,
                                       const QList<QByteArray>& txt) {
    // The service is just recorded here; no state signal is sent until Commit.
    m_avahi->added.append({interface, protocol, flags, name, type, domain, host, port, txt});
}
inline void FakeEntryGroup::Commit() {
    ++m_avahi->commits;
    // The daemon answers the call, then says how registering went.
    const bool collision = m_avahi->collisionsOnCommit > 0;
    if (collision)
        --m_avahi->collisionsOnCommit;
    // Queued so that the signal goes out after this slot has returned and its reply is sent. The
    // outcome is captured now because the counter has already dropped: with collisionsOnCommit at
    // 1, the first commit reports 3 and the second 2.
    QMetaObject::invokeMethod(
        m_avahi, [avahi = m_avahi, collision] { avahi->sendGroupState(collision ? 3 : 2); },
        Qt::QueuedConnection);
}
inline void FakeEntryGroup::Reset() {
    // Counts the call and leaves `added` alone, so services from before a reset stay listed and a
    // second attempt is appended after them.
    ++m_avahi->resets;
}
inline void FakeEntryGroup::Free() {
    ++m_avahi->frees;
}
