// The network game without a window, from the first step to the last: hosting (listening,
// published on the local network, the host's player asked about each guest), joining, finding
// the games published nearby, and the game itself once it runs on the session's table through a
// NetworkSeat. What the player must be asked comes out as a question (guestAsks, dealOffered)
// answered with answerGuest() and answerOffer(); what the player must hear or read comes out as a
// sentence (said, told); where the lobby stands comes out as a Stage. The window shows these and
// hands back the answers; it decides nothing.
#pragma once

#include "GameDiscovery.h"
#include "HostKey.h"
#include "Invitation.h"
#include "InviteSentences.h"
#include "NetEnd.h"

#include <QDBusConnection>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>

#include <functional>
#include <memory>
#include <optional>

class GameSession;
class NetworkSeat;

namespace net {
class GamePublisher;
class GameBrowser;
class NetHost;
class NetGuest;
class NetMatch;
} // namespace net

namespace portmap {
class PortMapper;
struct MappingResult;
} // namespace portmap

// What a lobby is handed from outside, so tests can replace each part.
struct NetLobbyServices {
    // Where the Avahi daemon is asked to publish and find games; the system bus when empty,
    // connected to only when a game is hosted or looked for.
    std::optional<QDBusConnection> bus;
    net::NetTimings timings;
    net::DiscoveryTimings discovery;
    // The source of each side's secret half of the deal.
    QRandomGenerator* generator = QRandomGenerator::system();
    // The addresses another computer could reach this one at; this computer's own when empty.
    std::function<QList<QHostAddress>()> addresses;
    // Where this computer's key for invitations is kept (HostKey), read or made the first time an
    // invitation or the key's short fingerprint is asked for; no invitations when empty.
    QString keyFolder;
    // What asks the home router to forward a hosted port; the real routers' protocols when
    // empty.
    std::function<std::unique_ptr<portmap::PortMapper>()> portMapper;
};

// A guest who asks to play, as the host's question shows them.
struct GuestRequest {
    QString name;         // the guest's player, from its hello (plain text)
    QHostAddress address; // where it connects from
    QString program;      // its program's version, from its hello
    // It came over the encrypted connection with a ticket of ours: the friend an invitation was
    // made for (its ticket is spent, whatever the answer).
    bool invited = false;
};

class NetLobby : public QObject {
    Q_OBJECT
public:
    enum class Stage {
        Idle,           // no network game: the table plays here
        Hosting,        // listening for a guest
        GuestAsking,    // hosting: a guest asks to play; the host's player answers (answerGuest)
        Connecting,     // joining: reaching the host
        AwaitingAnswer, // joining: the host said hello and its player is being asked
        Starting,       // the guest is let in; the first deal is being made
        Playing,        // a game across the machines is on the table
    };
    Q_ENUM(Stage)

    // The game runs on `session`'s table, which outlives the lobby.
    explicit NetLobby(GameSession& session, NetLobbyServices services = {},
                      QObject* parent = nullptr);
    ~NetLobby() override;

    // Hosts a game on port (0: any free one) and publishes it on the local network. False when
    // a network game is under way, or, with the reason told, when it cannot listen there.
    bool host(quint16 port);
    // Stops listening and withdraws the game from the local network; a guest still waiting for
    // an answer hears no. A game already on the table plays on.
    void stopHosting();
    // Where another computer can join the hosted game: each address of this computer that
    // another could reach, with the port ("192.0.2.7:52052", "[2001:db8::7]:52052"), the
    // likeliest first. Empty when not hosting, or when no address would do.
    QStringList hostingAddresses() const;
    // Joins the game hosted at host (a name or an address) and port, unless a network game is
    // under way; the end of an attempt that never became a game is told with its reason.
    void join(const QString& host, quint16 port);
    // The host's player's answer to guestAsks.
    void answerGuest(bool accept);

    // Hosting: a new invitation link for one friend (one ticket, good once, until hosting stops):
    // the extra addresses first (those a router's port mapping gives), then hostingAddresses(),
    // at most kMaxInvitationAddresses, each once. Empty when not hosting, when no address would
    // do, or when no key can be kept (told why).
    QString inviteLink(const QList<net::InviteAddress>& extra = {});
    // This computer's key for invitations, as people compare it ("1A2B 3C4D 5E6F 7081"); empty
    // when no key can be kept.
    QString hostKeyShort();
    // An invited guest is let in without asking the host's player (guestAsks does not come).
    void setLetInvitedIn(bool letIn) { m_letInvitedIn = letIn; }
    bool letsInvitedIn() const { return m_letInvitedIn; }
    // Hosting: asks the home router to forward the hosted port from the Internet, once while
    // hosting; routerAnswered follows within the mapper's bound. The mapping goes when hosting
    // stops or the lobby ends.
    void askRouter();
    // Where the request to the router stands (Asking before the first answer).
    RouterAnswer routerAnswer() const { return m_routerAnswer; }
    // What the router's answer adds to an invitation: its outside IPv4 address with the
    // forwarded port, and this computer's IPv6 addresses its firewall now lets in.
    QList<net::InviteAddress> routerAddresses() const { return m_routerAddresses; }
    // Joins the game an invitation names (see net::NetGuest::joinInvited), unless a network game
    // is under way; ends as join() does, with the invitation's own reasons (another key, the
    // encrypted connection not set up, the ticket refused).
    void joinInvitation(const net::Invitation& invitation);

    // Starts looking for games published on the local network (again, when it was looking);
    // the browser lives until stopBrowsing() or the lobby's end.
    const net::GameBrowser& browse();
    void stopBrowsing();

    Stage stage() const { return m_stage; }
    bool hosting() const;
    // The port a hosted game listens on; 0 when not hosting.
    quint16 hostingPort() const;
    // Joining: connected or connecting, the game not started yet.
    bool joining() const;
    // A game across the machines is on the table.
    bool playing() const;
    // The other player's name as the table shows it (the address until it said hello); empty
    // when there is no other player.
    QString peerName() const;
    // Beside the other side's offer of a new deal: the points of the deal on the table.
    QString offerStanding() const;
    // What this side waits for at this stage, as the player reads it: a guest (Hosting), the
    // connection (Connecting), the host's player's answer (AwaitingAnswer); empty otherwise.
    QString waitingSentence() const;

    // F2 in a network game: offers a new deal to the other side (offerMade, then
    // offerAnswered). False when no network game runs (the table deals as usual).
    bool offerDeal();
    // Our offer of a new deal waits for the other player's answer.
    bool offerWaiting() const { return m_offerWaiting; }
    // The player's answer to dealOffered.
    void answerOffer(bool accept);
    // This side leaves the game, stops hosting and gives up joining (the Cancel of a join
    // waiting for its answer); the other side is told at once.
    void leave(net::ByeReason reason);
    // The options changed: the seats' names are shown again.
    void optionsChanged();

signals:
    void stageChanged(NetLobby::Stage stage);
    // The router answered askRouter(); a renewal that moved the outside address says so again.
    void routerAnswered(RouterAnswer answer);
    // A question for this side's player; a new one takes the place of one still open.
    void guestAsks(const GuestRequest& request);
    void dealOffered(const QString& peerName);
    // Our offer of a new deal went out to `peerName`, and its answer came (a deal that starts
    // meanwhile, offers that crossed, answers yes).
    void offerMade(const QString& peerName);
    void offerAnswered(bool accepted);
    // The open question no longer stands (the other side left): it goes unanswered.
    void questionWithdrawn();
    // A sentence for the player's ears only: what the player just did, or is waiting for.
    void said(const QString& sentence);
    // A sentence the player must read (and hear): why a game ended or could not start.
    void told(const QString& sentence);

private:
    net::Hello ownHello() const;
    QDBusConnection bus() const;
    bool busy() const;
    void seatMatch(net::NetMatch* match);
    void seatEnded(NetworkSeat* seat, const net::NetEnd& end);
    void guestEnded(net::NetGuest* guest, const net::NetEnd& end);
    void cancelConnecting(net::ByeReason reason);
    void offerSettled(bool accepted);
    void ask(const net::Hello& hello, const QHostAddress& address, bool invited);
    void hostMatchEnded(const net::NetEnd& end, const QHostAddress& address);
    void watchGuest(net::NetGuest* guest);
    // The key, read or made on first use; null when none can be kept.
    const net::HostKey* hostKey();
    void updateStage();
    void routerFinished(const portmap::MappingResult& result);
    void forgetRouter();

    GameSession& m_session;
    NetLobbyServices m_services;
    net::NetHost* m_host = nullptr;
    net::GamePublisher* m_publisher = nullptr;
    net::GameBrowser* m_browser = nullptr;
    QPointer<net::NetGuest> m_guest;
    QPointer<NetworkSeat> m_seat;
    Stage m_stage = Stage::Idle;
    bool m_guestAsking = false; // hosting: the host's player is asked about a guest
    bool m_letIn = false;       // hosting: the guest was let in, no deal yet
    bool m_joinSeated = false;  // joining: connected, and the seat logs the end
    bool m_joinPlayed = false;  // joining: the first deal started, and the seat tells the end
    bool m_joinOver = false;    // joining: the attempt or its game is over
    bool m_hostGreeted = false; // joining: the host said hello
    bool m_welcomed = false;    // joining: the host let us in, no deal yet
    bool m_questionOpen = false;
    bool m_offerWaiting = false;
    QString m_joinTarget; // joining: the host and port as asked for
    QString m_peerName;   // the other player's name and program, once it said hello
    QString m_peerVersion;
    std::optional<net::HostKey> m_hostKey; // once tried: null when none could be kept
    bool m_letInvitedIn = false;
    std::unique_ptr<portmap::PortMapper> m_portMapper; // hosting, once the router was asked
    RouterAnswer m_routerAnswer = RouterAnswer::Asking;
    QList<net::InviteAddress> m_routerAddresses;
};
