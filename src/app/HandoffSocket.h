// The local socket through which a second start hands its --host or --join to the running copy.
// It is a plain AF_UNIX stream socket watched by a QSocketNotifier, so the program maps no
// QtNetwork for it (that stays in the network module, loaded when a network game starts).
//
// Its file lies in the user's runtime folder (which must be this user's and closed to
// everyone else) and is named after the folder whose lock guards the settings file, so copies
// on different settings files each have their own. Only the copy holding the lock listens,
// and it replaces whatever socket a crashed copy left there: the lock, not the file, says who
// runs. The listener answers only this user's processes, reads one short line from each within
// a deadline, and drops anything longer, malformed or slow.
#pragma once

#include "CommandLine.h"

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace handoff {

// Where the copy guarding `lockedFolder` listens; empty when the user has no private runtime
// folder or the path is too long for a socket.
QString socketPath(const QString& lockedFolder);

// What the running copy did with a request.
enum class Answer { Taken, Busy };

class Listener : public QObject {
    Q_OBJECT
public:
    // `take` is called with each valid request (its join target read by `readJoinTarget`) and
    // says what became of it; the connection is answered with that and closed.
    using Taker = std::function<Answer(const StartRequest&)>;
    Listener(JoinTargetReader readJoinTarget, Taker take, QObject* parent = nullptr);
    // Stops listening and removes the socket's file.
    ~Listener() override;

    // Listens at `path`, replacing a socket left there. False, with the reason in
    // errorString(), when it cannot.
    bool listen(const QString& path);
    QString errorString() const { return m_error; }
    // Stops listening and removes the socket's file (the program ends without destructors).
    void close();

private:
    void acceptWaiting();
    void read(int fd);

    JoinTargetReader m_readJoinTarget;
    Taker m_take;
    QByteArray m_path; // native, as bound
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    int m_open = 0; // connections being read
    QString m_error;
};

// What a second start's hand-off came to.
enum class Outcome {
    Taken,  // the running copy hosts or joins
    Busy,   // the running copy told its player why it does not
    Failed, // no running copy answered (none listens, or it answered nothing we know)
};

// Hands `request` (Host or Join) to the copy listening at `path`, waiting at most
// `deadlineMs` in all; a copy still starting up is given that long to listen.
Outcome handOver(const QString& path, const StartRequest& request, int deadlineMs);

} // namespace handoff
