// Looking for a UPnP gateway on the local network by SSDP: an M-SEARCH for the Internet
// gateway device sent to the multicast group, and the answers' LOCATION (where the gateway's
// description is) as they come. Done here rather than by miniupnpc's search, which waits a
// whole second after the last answer, and over IPv6 a second for each of two scopes: a
// gateway usually answers within milliseconds, and this search returns with its answer.
#pragma once

#include "RouterBackend.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace portmap {

// The description's address in one SSDP answer: the LOCATION header of an "HTTP/1.1 200"
// answer, when it is an http:// address of at most 512 characters without spaces or
// controls; empty otherwise. An answer comes from any machine on the network.
QByteArray ssdpLocation(const QByteArray& datagram);

// Searches until the deadline, sending the search again every 500 ms, and calls take() with
// each new location as it comes (each once); stops early when take() returns true. Over IPv6
// the search goes to the link's group (ff02::c) on each interface that has IPv6, and to the
// site's (ff05::c). False with a reason when no socket could be made.
bool ssdpSearch(Family family, Deadline deadline,
                const std::function<bool(const QByteArray& location)>& take, QString* error);

} // namespace portmap
