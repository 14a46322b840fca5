// DNS-SD through Avahi's D-Bus interface (org.freedesktop.Avahi on the system bus): an entry
// group holds the published service, a service browser announces services, and the server
// resolves each to its address, port and TXT record. Everything the daemon sends is checked
// by its D-Bus signature before it is read; the TXT record as outside input (DiscoveryTxt).
#include "GameDiscovery.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

namespace net {

namespace {

const QString kAvahi = QStringLiteral("org.freedesktop.Avahi");
const QString kServerPath = QStringLiteral("/");

// Watches Avahi come onto the bus and leave it, calling the handlers in `owner`.
QDBusServiceWatcher* watchAvahi(const QDBusConnection& bus, QObject* owner,
                                const std::function<void()>& left,
                                const std::function<void()>& came) {
    // The watcher is a child of the owner, and the owner is also the context of both connections,
    // so neither handler can run once the owner has been destroyed.
    auto* watcher = new QDBusServiceWatcher(kAvahi, bus,
                                            QDBusServiceWatcher::WatchForRegistration |
                                                QDBusServiceWatcher::WatchForUnregistration,
                                            owner);
    QObject::connect(watcher, &QDBusServiceWatcher::serviceUnregistered, owner, left);
    QObject::connect(watcher, &QDBusServiceWatcher::serviceRegistered, owner, came);
    return watcher;
}
const QString kServer = QStringLiteral("org.freedesktop.Avahi.Server");
const QString kEntryGroup = QStringLiteral("org.freedesktop.Avahi.EntryGroup");
const QString kServiceBrowser = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
const QString kCollisionError = QStringLiteral("org.freedesktop.Avahi.CollisionError");

// Avahi's "any interface" and "any protocol"; and its entry group states.
constexpr int kAnyInterface = -1;
constexpr int kAnyProtocol = -1;
constexpr int kGroupEstablished = 2;
constexpr int kGroupCollision = 3;
constexpr int kGroupFailure = 4;
// Renames after a name collision before the publisher gives up.
constexpr int kMaxRenames = 8;

QDBusMessage avahiCall(const QString& path, const QString& interface, const QString& method,
                       const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kAvahi, path, interface, method);
    message.setArguments(arguments);
    // A bus may start Avahi on demand; we only talk to one that runs, so nothing waits on it.
    message.setAutoStartService(false);
    return message;
}

// Sends a call and hands its answer (a reply or an error, the bus's own timeout included) to
// `done`, unless `context` has gone by then.
void callAsync(QDBusConnection& bus, const QDBusMessage& message, int timeoutMs, QObject* context,
               std::function<void(const QDBusMessage&)> done) {
    // As a child of the context, the watcher goes with it, which is why an answer that comes later
    // reaches nobody.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, done = std::move(done)] {
                         // This runs inside the watcher's own signal and the reply is still read
                         // from it below, so it can only be marked for deletion here.
                         watcher->deleteLater();
                         done(watcher->reply());
                     });
}

QString errorOf(const QDBusMessage& reply) {
    return reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
}

// The strings of a TXT record (signature aay), at most one more than a record may hold so the
// reader still sees that there were too many.
std::optional<QList<QByteArray>> txtStrings(const QVariant& value) {
    // The value may be a ready list or an argument that is still to be unpacked; both forms are
    // accepted, and a value of another type gives nullopt.
    if (value.metaType() == QMetaType::fromType<QList<QByteArray>>())
        return value.value<QList<QByteArray>>();
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1StringView("aay"))
        return std::nullopt;
    QList<QByteArray> strings;
    argument.beginArray();
    while (!argument.atEnd() && strings.size() <= kTxtMaxStrings) {
        QByteArray string;
        argument >> string;
        strings.append(string);
    }
    argument.endArray(); // frees the reader beginArray() made
    return strings;
}

// The length is counted in UTF-8 bytes, not in QString characters: "é" is one character but counts
// as 2. An empty name does not fit either.
bool fitsInstanceName(const QString& name) {
    const qsizetype bytes = name.toUtf8().size();
    return bytes > 0 && bytes <= kInstanceNameBytes;
}

} // namespace

// ---- GamePublisher ----

GamePublisher::GamePublisher(const QDBusConnection& bus, DiscoveryTimings timings, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_timings(timings) {
    // Lets the TXT strings be packed into the AddService call, where they travel as a list of byte
    // arrays.
    qDBusRegisterMetaType<QList<QByteArray>>();
}

GamePublisher::~GamePublisher() {
    // The bus connection can be shared and outlive this object, so the group is freed explicitly
    // instead of being left to end with the connection.
    freeGroup();
}

// Starts over from any state. The calls form a chain in which each is sent from the handler of the
// one before: EntryGroupNew, AddService, Commit. The state becomes Running only when the daemon's
// StateChanged signal says so, not when Commit is answered. Raising the generation first makes
// replies to an earlier chain fall away.
void GamePublisher::publish(quint16 port, const QString& playerName) {
    ++m_generation;
    freeGroup();
    m_wanted = true;
    m_port = port;
    m_playerName = playerName;
    m_name = instanceName(playerName);
    m_txt = gameTxt(playerName);
    m_renames = 0;
    m_error.clear();
    // Without a bus this returns before the watcher is created, so a first publish() that fails
    // here is not repeated by itself.
    if (!m_bus.isConnected()) {
        fail(QStringLiteral("no system bus"));
        return;
    }
    if (!m_watcher) {
        // Avahi leaving the bus takes the service with it; Avahi (re)starting publishes it
        // again.
        m_watcher = watchAvahi(
            m_bus, this,
            [this] {
                // After withdraw() or an earlier failure there is nothing published to lose, and
                // the state and error text stay as they are.
                if (m_state != DiscoveryState::Starting && m_state != DiscoveryState::Running)
                    return;
                // The path must be dropped before fail(), whose freeGroup() would otherwise send
                // Free to a group that no longer exists.
                forgetGroup(); // gone with the daemon
                fail(QStringLiteral("Avahi left the bus"));
            },
            [this] {
                // A withdrawn game stays withdrawn. Otherwise the whole publication starts again,
                // with the name built afresh from the player's name and the count of renames back
                // at 0.
                if (m_wanted && m_state == DiscoveryState::NotAvailable)
                    publish(m_port, m_playerName);
            });
    }
    setState(DiscoveryState::Starting);
    call(kServerPath, kServer, QStringLiteral("EntryGroupNew"), {}, &GamePublisher::onGroupCreated);
}

void GamePublisher::withdraw() {
    // Cleared so that a return of Avahi does not publish the game again; the new generation then
    // silences replies still under way.
    m_wanted = false;
    ++m_generation;
    freeGroup();
    setState(DiscoveryState::Off);
}

// Sends one step of the chain and remembers the generation it belongs to. If publish() made it 1
// and withdraw() then made it 2, a reply to a call sent under 1 is dropped, so a handler can rely
// on its chain still being the current one.
void GamePublisher::call(const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments,
                         void (GamePublisher::*done)(const QDBusMessage&)) {
    const int generation = m_generation;
    callAsync(m_bus, avahiCall(path, interface, method, arguments), m_timings.callMs, this,
              [this, generation, done](const QDBusMessage& reply) {
                  if (generation == m_generation)
                      (this->*done)(reply);
              });
}

void GamePublisher::onGroupCreated(const QDBusMessage& reply) {
    // The signature "o" means exactly one object path, so the first argument can be taken below
    // without a further check.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1StringView("o")) {
        fail(reply.type() == QDBusMessage::ErrorMessage
                 ? errorOf(reply)
                 : QStringLiteral("EntryGroupNew: bad reply"));
        return;
    }
    m_group = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    // Connected before the service is added and committed, so that no state change that follows
    // from those calls is missed.
    m_bus.connect(kAvahi, m_group, kEntryGroup, QStringLiteral("StateChanged"), this,
                  SLOT(onGroupStateChanged(QDBusMessage)));
    addService();
}

void GamePublisher::addService() {
    // Used for the first attempt and again after each rename, with whatever m_name holds by then.
    // The C++ types decide the D-Bus types: 0u goes out as an unsigned 32-bit number and ushort as
    // a 16-bit one, and AddService takes its arguments only in those types.
    call(m_group, kEntryGroup, QStringLiteral("AddService"),
         {kAnyInterface, kAnyProtocol, 0u, m_name, QString::fromLatin1(kServiceType), QString(),
          QString(), QVariant::fromValue(ushort(m_port)), QVariant::fromValue(m_txt)},
         &GamePublisher::onServiceAdded);
}

void GamePublisher::onServiceAdded(const QDBusMessage& reply) {
    // A collision can show up here as an error or later as a group state in onGroupStateChanged();
    // both lead to rename() and count towards the same limit.
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == kCollisionError) {
        rename();
        return;
    }
    if (reply.type() != QDBusMessage::ReplyMessage) {
        fail(errorOf(reply));
        return;
    }
    call(m_group, kEntryGroup, QStringLiteral("Commit"), {}, &GamePublisher::onCommitted);
}

void GamePublisher::onCommitted(const QDBusMessage& reply) {
    // Published once the daemon says the group is established (onGroupStateChanged).
    if (reply.type() != QDBusMessage::ReplyMessage)
        fail(errorOf(reply));
}

void GamePublisher::onGroupStateChanged(const QDBusMessage& signal) {
    // The path check drops signals of a group already given up, and the signature "is" guarantees
    // the number and the string read below. After a failure or a withdrawal the state check keeps
    // a late signal from changing anything.
    if (signal.path() != m_group || signal.signature() != QLatin1StringView("is") ||
        (m_state != DiscoveryState::Starting && m_state != DiscoveryState::Running))
        return;
    const int state = signal.arguments().at(0).toInt();
    // A collision can also come after Running, in which case rename() takes the state back to
    // Starting. Group states other than these three change nothing.
    if (state == kGroupEstablished)
        setState(DiscoveryState::Running);
    else if (state == kGroupCollision)
        rename();
    else if (state == kGroupFailure)
        fail(QStringLiteral("entry group failed: ") + signal.arguments().at(1).toString());
}

// Asks the daemon for another name, then empties the group and adds the service again:
// onAlternativeName(), onReset(), addService(). With kMaxRenames at 8, the first eight collisions
// each lead to a new attempt; the ninth makes the count 9 and gives up.
void GamePublisher::rename() {
    if (++m_renames > kMaxRenames) {
        fail(QStringLiteral("the name is taken on the network"));
        return;
    }
    setState(DiscoveryState::Starting);
    call(kServerPath, kServer, QStringLiteral("GetAlternativeServiceName"), {m_name},
         &GamePublisher::onAlternativeName);
}

void GamePublisher::onAlternativeName(const QDBusMessage& reply) {
    // The order matters: the argument is read only once the type and signature have shown that
    // there is a string. A name that is empty or too long ends the attempt instead of being passed
    // on to AddService.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1StringView("s") ||
        !fitsInstanceName(reply.arguments().constFirst().toString())) {
        fail(QStringLiteral("no alternative name"));
        return;
    }
    m_name = reply.arguments().constFirst().toString();
    // Reset empties the group but keeps its path, so the signal connection made in
    // onGroupCreated() still holds and only the new name is added.
    call(m_group, kEntryGroup, QStringLiteral("Reset"), {}, &GamePublisher::onReset);
}

void GamePublisher::onReset(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage) {
        fail(errorOf(reply));
        return;
    }
    addService();
}

// Ends the current chain: replies still to come belong to an old generation. m_wanted is left
// alone, which is what allows the watcher to publish again. The error text is set before the state
// so that a slot on stateChanged can already read it.
void GamePublisher::fail(const QString& why) {
    ++m_generation;
    freeGroup();
    m_error = why;
    setState(DiscoveryState::NotAvailable);
}

void GamePublisher::setState(DiscoveryState state) {
    // Setting the same state again emits nothing, so a second failure in a row changes only the
    // error text.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void GamePublisher::freeGroup() {
    if (m_group.isEmpty())
        return;
    // No answer awaited: the service goes with the group (and with our connection to the bus).
    m_bus.send(avahiCall(m_group, kEntryGroup, QStringLiteral("Free"), {}));
    // Comes after the send, because it clears the path the Free message is addressed to.
    forgetGroup();
}

void GamePublisher::forgetGroup() {
    if (m_group.isEmpty())
        return;
    // These arguments must match those of the connect in onGroupCreated(), path included, or the
    // connection would stay; hence the path is cleared only afterwards.
    m_bus.disconnect(kAvahi, m_group, kEntryGroup, QStringLiteral("StateChanged"), this,
                     SLOT(onGroupStateChanged(QDBusMessage)));
    m_group.clear();
}

// ---- GameBrowser ----

GameBrowser::GameBrowser(const QDBusConnection& bus, DiscoveryTimings timings, int limit,
                         QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_timings(timings)
    , m_limit(std::max(limit, 0)) {
}

GameBrowser::~GameBrowser() {
    if (!m_browser.isEmpty())
        m_bus.send(avahiCall(m_browser, kServiceBrowser, QStringLiteral("Free"), {}));
}

// Does nothing while a browser is being created or is running, so it can be called repeatedly.
// From Off or NotAvailable it asks for a new browser.
void GameBrowser::start() {
    if (m_state == DiscoveryState::Starting || m_state == DiscoveryState::Running)
        return;
    if (!m_bus.isConnected()) {
        fail(QStringLiteral("no system bus"));
        return;
    }
    // Set before the signals are connected and the call is sent, since onBrowserSignal() keeps
    // early signals only in this state.
    setState(DiscoveryState::Starting);
    if (!m_watcher) {
        // Avahi leaving the bus takes the list with it; Avahi (re)starting starts it again.
        m_watcher = watchAvahi(
            m_bus, this,
            [this] {
                // With the path already empty, fail() sends no Free to a browser that went with
                // the daemon.
                m_browser.clear(); // gone with the daemon
                fail(QStringLiteral("Avahi left the bus"));
            },
            [this] {
                if (m_state == DiscoveryState::NotAvailable)
                    start();
            });
        // The daemon may announce a service before its answer gives us the browser's path, so
        // every browser's signals are taken from the start and sorted by path.
        for (const char* member : {"ItemNew", "ItemRemove", "Failure"}) {
            // The empty path matches every object. These connections are made once, together with
            // the watcher, and serve each later browser too.
            m_bus.connect(kAvahi, QString(), kServiceBrowser, QString::fromLatin1(member), this,
                          SLOT(onBrowserSignal(QDBusMessage)));
        }
    }
    // Tells the answers of two starts apart: if Avahi leaves and returns during the first call,
    // the second start makes this 2 and an answer carrying 1 is ignored. fail() does not raise it,
    // so onBrowserCreated() checks the state as well.
    const int generation = ++m_generation;
    callAsync(
        m_bus,
        avahiCall(kServerPath, kServer, QStringLiteral("ServiceBrowserNew"),
                  {kAnyInterface, kAnyProtocol, QString::fromLatin1(kServiceType), QString(), 0u}),
        m_timings.callMs, this, [this, generation](const QDBusMessage& reply) {
            if (generation == m_generation)
                onBrowserCreated(reply);
        });
}

void GameBrowser::onBrowserCreated(const QDBusMessage& reply) {
    if (m_state != DiscoveryState::Starting)
        return;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1StringView("o")) {
        fail(reply.type() == QDBusMessage::ErrorMessage
                 ? errorOf(reply)
                 : QStringLiteral("ServiceBrowserNew: bad reply"));
        return;
    }
    m_browser = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    setState(DiscoveryState::Running);
    // The list is moved out before the loop because a Failure signal in it leads to fail(), which
    // clears m_early and would otherwise pull the list away under the iteration.
    const QList<QDBusMessage> early = std::exchange(m_early, {});
    for (const QDBusMessage& signal : early) {
        // Signals of other browsers are skipped here, and so are those left over once a Failure
        // has ended the Running state.
        if (signal.path() == m_browser && m_state == DiscoveryState::Running)
            handle(signal);
    }
}

void GameBrowser::onBrowserSignal(const QDBusMessage& signal) {
    if (m_state == DiscoveryState::Starting && m_browser.isEmpty()) {
        // Bounds what is kept while the path is unknown: 2 * 32 + 8 = 72 signals at the default
        // limit, and still 8 at a limit of 0. Further ones are dropped.
        if (m_early.size() < 2 * m_limit + 8)
            m_early.append(signal);
        return;
    }
    if (m_state == DiscoveryState::Running && signal.path() == m_browser)
        handle(signal);
}

void GameBrowser::handle(const QDBusMessage& signal) {
    if (signal.member() == QLatin1StringView("ItemNew"))
        itemNew(signal);
    else if (signal.member() == QLatin1StringView("ItemRemove"))
        itemRemove(signal);
    else if (signal.member() == QLatin1StringView("Failure"))
        fail(QStringLiteral("the browser failed"));
}

// An entry is one service on one interface and protocol, so the same game seen on two interfaces
// has two entries, which games() merges. The type is not compared, since itemNew() admits a single
// one. The iterator must be used before m_entries changes.
std::vector<GameBrowser::Entry>::iterator
GameBrowser::find(int interface, int protocol, const QString& name, const QString& domain) {
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.interface == interface && entry.protocol == protocol && entry.name == name &&
               entry.domain == domain;
    });
}

void GameBrowser::itemNew(const QDBusMessage& signal) {
    // The signature promises two integers, three strings and an unsigned number, so the arguments
    // 0 to 4 read below exist with those types.
    if (signal.signature() != QLatin1StringView("iisssu"))
        return;
    const QVariantList args = signal.arguments();
    const int interface = args.at(0).toInt();
    const int protocol = args.at(1).toInt();
    const QString name = args.at(2).toString();
    const QString type = args.at(3).toString();
    const QString domain = args.at(4).toString();
    // A repeated announcement is ignored here, so it neither starts a second resolve nor counts as
    // dropped.
    if (type != QLatin1StringView(kServiceType) || !fitsInstanceName(name) || domain.size() > 255 ||
        find(interface, protocol, name, domain) != m_entries.end())
        return;
    // Entries still being resolved count towards the limit too. A dropped game is not remembered:
    // it gets in only if it is announced again once there is room.
    if (int(m_entries.size()) >= m_limit) {
        ++m_droppedForLimit;
        return;
    }
    // The number identifies this announcement rather than the service. If a game is found as 5,
    // removed and found again as 6, a late answer for 5 matches no entry and cannot fill the new
    // one.
    const int serial = m_nextSerial++;
    m_entries.push_back({interface, protocol, name, domain, serial, false, {}});
    callAsync(m_bus,
              avahiCall(kServerPath, kServer, QStringLiteral("ResolveService"),
                        {interface, protocol, name, type, domain, kAnyProtocol, 0u}),
              m_timings.resolveMs, this,
              [this, serial](const QDBusMessage& reply) { onResolved(serial, reply); });
}

void GameBrowser::itemRemove(const QDBusMessage& signal) {
    if (signal.signature() != QLatin1StringView("iisssu"))
        return;
    const QVariantList args = signal.arguments();
    const auto it =
        find(args.at(0).toInt(), args.at(1).toInt(), args.at(2).toString(), args.at(4).toString());
    if (it == m_entries.end())
        return;
    // Read before the erase, which makes the iterator invalid. An entry not yet resolved was not
    // in games(), so its removal is not announced.
    const bool listed = it->resolved;
    m_entries.erase(it);
    if (listed)
        emit gamesChanged();
}

// Turns an answer into a listed game or drops the entry. Serials go on counting across restarts,
// so an answer from before a failure finds no entry in the new list.
void GameBrowser::onResolved(int serial, const QDBusMessage& reply) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [serial](const Entry& entry) { return entry.serial == serial; });
    if (it == m_entries.end() || m_state != DiscoveryState::Running)
        return; // removed (or the browser stopped) while it was being resolved
    // interface, protocol, name, type, domain, host, address protocol, address, port, TXT, flags
    std::optional<FoundGame> game;
    // The signature stands for eleven values, so every index read below exists. An error or a
    // timeout skips this block and leaves the game empty, to be refused further down.
    if (reply.type() == QDBusMessage::ReplyMessage &&
        reply.signature() == QLatin1StringView("iissssisqaayu")) {
        const QVariantList args = reply.arguments();
        const QString host = args.at(5).toString();
        QHostAddress address(args.at(7).toString());
        const quint16 port = args.at(8).value<ushort>();
        const std::optional<QList<QByteArray>> txt = txtStrings(args.at(9));
        // A TXT value that could not be unpacked is turned into a fault, so it takes the same way
        // out as a record that readGameTxt() refuses.
        const TxtResult read = txt ? readGameTxt(*txt) : TxtResult{{}, TxtFault::BadVersion};
        if (read.ok() && !address.isNull() && port != 0 && host.size() <= 255) {
            // A link-local IPv6 address means something only together with an interface, so
            // connecting to it needs the scope: fe80::1 found on interface 3 becomes fe80::1%3.
            if (address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal())
                address.setScopeId(QString::number(args.at(0).toInt()));
            game = FoundGame{it->name,
                             host,
                             address,
                             port,
                             read.game.major,
                             read.game.minor,
                             read.game.playerName};
        }
    }
    if (!game) {
        ++m_refused;
        // Erasing the entry frees its place under the limit and lets a new announcement of the
        // same service be resolved afresh. It was not listed yet, so no signal is needed.
        m_entries.erase(it);
        return;
    }
    it->resolved = true;
    it->game = *game;
    emit gamesChanged();
}

// Goes through the entries in the order they were announced and takes the first resolved one for
// each name and domain. If a game is known on two interfaces and only the second has been
// resolved, that one is listed; once the first is resolved too, its address is given instead.
QList<FoundGame> GameBrowser::games() const {
    QList<FoundGame> games;
    QSet<QPair<QString, QString>> seen;
    for (const Entry& entry : m_entries) {
        if (!entry.resolved || seen.contains({entry.name, entry.domain}))
            continue;
        seen.insert({entry.name, entry.domain});
        games.append(entry.game);
    }
    return games;
}

// Frees the browser while its path is still known, then drops everything found. Clearing the
// entries also makes resolve answers still under way harmless, as their serials no longer match.
void GameBrowser::fail(const QString& why) {
    if (!m_browser.isEmpty())
        m_bus.send(avahiCall(m_browser, kServiceBrowser, QStringLiteral("Free"), {}));
    m_browser.clear();
    m_early.clear();
    // Worked out before the entries are cleared, so that gamesChanged is emitted only if games()
    // had something to show. It comes after the state change: a slot on either signal finds the
    // list already empty.
    const bool listed = std::any_of(m_entries.begin(), m_entries.end(),
                                    [](const Entry& entry) { return entry.resolved; });
    m_entries.clear();
    m_error = why;
    setState(DiscoveryState::NotAvailable);
    if (listed)
        emit gamesChanged();
}

void GameBrowser::setState(DiscoveryState state) {
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

} // namespace net
