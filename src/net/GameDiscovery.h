// Finding games on the local network by DNS-SD, through the Avahi daemon's D-Bus interface: the
// host publishes its game (GamePublisher), a guest lists the games it finds (GameBrowser).
// Every call is asynchronous and has a deadline; without Avahi (no bus, nobody owning its name,
// an error) each reports NotAvailable and nothing else happens.
#pragma once

#include "DiscoveryTxt.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <vector>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace net {

enum class DiscoveryState {
    Off,          // not started, or withdrawn
    Starting,     // waiting for the daemon's answer
    Running,      // published, or browsing
    NotAvailable, // no Avahi (or it failed): the window says so in one line
};

struct DiscoveryTimings {
    int callMs = 5000;     // each call to the daemon
    int resolveMs = 10000; // resolving one found game (the daemon itself gives up sooner)
};

// One game found on the network.
struct FoundGame {
    QString serviceName; // the DNS-SD instance name
    QString hostName;    // e.g. "table.local"
    QHostAddress address;
    quint16 port = 0;
    int major = 0;
    int minor = 0;
    QString playerName; // from the TXT record, one line of plain text
};

// Publishes one hosted game as a `_pairlore._tcp` service while it is up; withdrawn by
// withdraw() or when this object goes. Published again when Avahi comes back after leaving.
class GamePublisher : public QObject {
    Q_OBJECT
public:
    explicit GamePublisher(const QDBusConnection& bus = QDBusConnection::systemBus(),
                           DiscoveryTimings timings = {}, QObject* parent = nullptr);
    ~GamePublisher() override;

    // Registers the game on every interface; a name already taken on the network gets the
    // daemon's alternative ("NAME #2"), a few times at most.
    void publish(quint16 port, const QString& playerName);
    void withdraw();

    DiscoveryState state() const { return m_state; }
    // The instance name as registered (after any rename); empty before.
    QString serviceName() const { return m_name; }
    // Why the state is NotAvailable, in English for the log.
    QString errorText() const { return m_error; }

signals:
    void stateChanged(net::DiscoveryState state);

private:
    void call(const QString& path, const QString& interface, const QString& method,
              const QVariantList& arguments, void (GamePublisher::*done)(const QDBusMessage&));
    void onGroupCreated(const QDBusMessage& reply);
    void addService();
    void onServiceAdded(const QDBusMessage& reply);
    void onCommitted(const QDBusMessage& reply);
    void onAlternativeName(const QDBusMessage& reply);
    void onReset(const QDBusMessage& reply);
    Q_SLOT void onGroupStateChanged(const QDBusMessage& signal);
    void rename();
    void fail(const QString& why);
    void setState(DiscoveryState state);
    void freeGroup();
    void forgetGroup();

    QDBusConnection m_bus;
    DiscoveryTimings m_timings;
    DiscoveryState m_state = DiscoveryState::Off;
    bool m_wanted = false; // published and not withdrawn: published again when Avahi returns
    quint16 m_port = 0;
    QString m_playerName;
    QString m_name;
    QList<QByteArray> m_txt;
    QString m_group; // the entry group's object path, once the daemon gave it
    QString m_error;
    int m_renames = 0;
    int m_generation = 0; // replies of an earlier publish() are ignored
    QDBusServiceWatcher* m_watcher = nullptr;
};

// Lists the games published on the local network, at most `limit` at once. Starts again when
// Avahi comes (back) after it was not available.
class GameBrowser : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultLimit = 32;

    explicit GameBrowser(const QDBusConnection& bus = QDBusConnection::systemBus(),
                         DiscoveryTimings timings = {}, int limit = kDefaultLimit,
                         QObject* parent = nullptr);
    ~GameBrowser() override;

    void start();

    DiscoveryState state() const { return m_state; }
    QString errorText() const { return m_error; }
    // The games found and resolved, in the order they were found, each service once (a
    // service seen on two interfaces or over IPv4 and IPv6 is listed by its first answer).
    QList<FoundGame> games() const;
    // Announcements left out because the list was full, and found games whose answer was
    // refused (a bad TXT record, address or port); for the log and the tests.
    int droppedForLimit() const { return m_droppedForLimit; }
    int refused() const { return m_refused; }

signals:
    void stateChanged(net::DiscoveryState state);
    void gamesChanged();

private:
    struct Entry {
        int interface = 0;
        int protocol = 0;
        QString name;
        QString domain;
        int serial = 0; // matches a resolve answer to its entry, which may have gone meanwhile
        bool resolved = false;
        FoundGame game;
    };

    Q_SLOT void onBrowserSignal(const QDBusMessage& signal);
    void onBrowserCreated(const QDBusMessage& reply);
    void handle(const QDBusMessage& signal);
    void itemNew(const QDBusMessage& signal);
    void itemRemove(const QDBusMessage& signal);
    void onResolved(int serial, const QDBusMessage& reply);
    void fail(const QString& why);
    void setState(DiscoveryState state);
    std::vector<Entry>::iterator find(int interface, int protocol, const QString& name,
                                      const QString& domain);

    QDBusConnection m_bus;
    DiscoveryTimings m_timings;
    int m_limit;
    DiscoveryState m_state = DiscoveryState::Off;
    QString m_error;
    QString m_browser;            // the browser's object path, once the daemon gave it
    QList<QDBusMessage> m_early;  // signals that came before that path (bounded)
    std::vector<Entry> m_entries; // found: resolving or resolved, in order
    int m_nextSerial = 1;
    int m_generation = 0; // the answer of an earlier start() is ignored
    int m_droppedForLimit = 0;
    int m_refused = 0;
    QDBusServiceWatcher* m_watcher = nullptr;
};

} // namespace net
