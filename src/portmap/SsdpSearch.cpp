// The SSDP search for a gateway, with plain sockets on the backend's worker thread.
#include "SsdpSearch.h"

#include <QNetworkInterface>
#include <QSet>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace portmap {

namespace {

constexpr quint16 kSsdpPort = 1900;
constexpr auto kResend = std::chrono::milliseconds(500);
constexpr qsizetype kMaxLocation = 512;
const char* const kSearchTargets[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                                      "urn:schemas-upnp-org:device:InternetGatewayDevice:2"};

// HOST names the group the datagram is sent to, with brackets around an IPv6 one, and the empty
// line at the end closes the request.
QByteArray searchMessage(const char* host, const char* target) {
    // MX 1: a device answers within a second (it may wait a random part of it).
    return QByteArray("M-SEARCH * HTTP/1.1\r\nHOST: ") + host +
           "\r\nMAN: \"ssdp:discover\"\r\nMX: 1\r\nST: " + target + "\r\n\r\n";
}

// Owns one descriptor, so every return of ssdpSearch() closes it. Copying is barred because two
// owners would close the same descriptor twice. A negative one, from a socket() call that failed,
// is held but not closed.
class Socket {
public:
    explicit Socket(int fd)
        : m_fd(fd) {}
    ~Socket() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The interfaces an IPv6 search goes out on: up, running, multicast, not loopback, with an
// IPv6 address.
QList<unsigned> ipv6Interfaces() {
    QList<unsigned> indexes;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            !flags.testFlag(QNetworkInterface::CanMulticast) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv6Protocol) {
                indexes.append(unsigned(interface.index()));
                // One IPv6 address is enough: without the break an interface with three of them
                // would be listed, and searched on, three times.
                break;
            }
        }
    }
    return indexes;
}

// Sends one round: a datagram for each target to each group. A send that fails is not reported,
// since ssdpSearch() sends the whole round again 500 ms later.
void sendSearch(int fd, Family family, const QList<unsigned>& interfaces) {
    if (family == Family::IPv4) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(kSsdpPort);
        inet_pton(AF_INET, "239.255.255.250", &to.sin_addr);
        for (const char* target : kSearchTargets) {
            const QByteArray message = searchMessage("239.255.255.250:1900", target);
            ::sendto(fd, message.constData(), size_t(message.size()), 0,
                     reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
        return;
    }
    const auto sendTo = [fd](const char* group, const char* host, unsigned interface) {
        sockaddr_in6 to{};
        to.sin6_family = AF_INET6;
        to.sin6_port = htons(kSsdpPort);
        // The same link group exists on every interface, so the address alone does not say which
        // link is meant; the scope does.
        to.sin6_scope_id = interface;
        inet_pton(AF_INET6, group, &to.sin6_addr);
        // The outgoing interface is a setting of the one shared socket, so it has to be set again
        // before the sends for each interface.
        if (interface != 0)
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &interface, sizeof interface);
        for (const char* target : kSearchTargets) {
            const QByteArray message = searchMessage(host, target);
            ::sendto(fd, message.constData(), size_t(message.size()), 0,
                     reinterpret_cast<const sockaddr*>(&to), sizeof to);
        }
    };
    for (unsigned interface : interfaces) {
        sendTo("ff02::c", "[FF02::C]:1900", interface);
        sendTo("ff05::c", "[FF05::C]:1900", interface);
    }
}

} // namespace

// Splits at line feeds and trims, which also takes off the carriage returns. The first Location
// header decides: if its value is not acceptable the result is empty, and no later header is
// looked at.
QByteArray ssdpLocation(const QByteArray& datagram) {
    const QList<QByteArray> lines = datagram.split('\n');
    if (lines.isEmpty() || !lines.first().trimmed().startsWith("HTTP/1.1 200"))
        return {};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        // Header names are compared in lower case, so "LOCATION" and "Location" both match. Only
        // the first colon divides name from value; the colons inside the address stay in the
        // value.
        if (colon < 0 || line.left(colon).trimmed().toLower() != "location")
            continue;
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (value.size() > kMaxLocation || !value.toLower().startsWith("http://") ||
            value.size() <= qsizetype(std::strlen("http://")))
            return {};
        for (const char c : value) {
            // The cast matters where char is signed: a byte from 0x80 up would otherwise be
            // negative and be taken for a control character.
            if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
                return {};
        }
        return value;
    }
    return {};
}

// True only says that the search ran, not that anything was found; the caller learns that through
// take().
bool ssdpSearch(Family family, Deadline deadline,
                const std::function<bool(const QByteArray& location)>& take, QString* error) {
    const int domain = family == Family::IPv4 ? AF_INET : AF_INET6;
    Socket socket(::socket(domain, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Two hops reach a gateway behind a bridge; the search is for this network only.
    const int hops = 2;
    if (family == Family::IPv4) {
        // The IPv4 option is given as an unsigned char, the IPv6 one as an int.
        const unsigned char ttl = hops;
        ::setsockopt(socket.fd(), IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl);
    } else {
        ::setsockopt(socket.fd(), IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &hops, sizeof hops);
    }
    const QList<unsigned> interfaces =
        family == Family::IPv6 ? ipv6Interfaces() : QList<unsigned>();
    if (family == Family::IPv6 && interfaces.isEmpty()) {
        if (error)
            *error = QStringLiteral("no interface with IPv6");
        return false;
    }
    QSet<QByteArray> seen;
    // Due at once, so the first pass sends without waiting.
    auto nextSend = std::chrono::steady_clock::now();
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return true;
        if (now >= nextSend) {
            sendSearch(socket.fd(), family, interfaces);
            nextSend = now + kResend;
        }
        // Sleeps until whichever comes first: with 200 ms left to the deadline and 350 ms to the
        // next send, it waits 200.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::min(deadline, nextSend) - now);
        pollfd readable{socket.fd(), POLLIN, 0};
        // At least 1 ms: a remainder of 0.4 ms is cut to 0, with which poll() returns at once and
        // the loop would spin.
        const int ready = ::poll(&readable, 1, int(std::max<qint64>(1, wait.count())));
        if (ready <= 0)
            continue;
        char buffer[2048];
        const ssize_t size = ::recv(socket.fd(), buffer, sizeof buffer, 0);
        if (size <= 0)
            continue;
        const QByteArray location = ssdpLocation(QByteArray(buffer, qsizetype(size)));
        // A gateway answers for each target and each round, so repeats are usual. After 16
        // different locations new ones are ignored, which bounds the descriptions a noisy network
        // can make take() fetch.
        if (location.isEmpty() || seen.contains(location) || seen.size() >= 16)
            continue;
        seen.insert(location);
        // Runs on this thread, so a slow take() can overrun the deadline, which is looked at again
        // only when it returns.
        if (take(location))
            return true;
    }
}

} // namespace portmap
