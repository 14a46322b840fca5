// Keeps a second copy of the game from running beside the first on the same settings file.
//
// The lock is an OS lock (flock) on "Pairlore.ini.lock", a private file beside the settings
// file (through a link, beside the file it leads to), held for the life of the process. Its
// place follows from the settings file alone, never from the environment, so copies started
// with different environments still meet there; no temp-folder cleaner removes it; it is
// opened without following links and only when it is this user's own regular file, made
// readable by nobody else, so another user can neither fake nor hold it; and the lock dies
// with its process, so a file left behind by a crash counts for nothing. Copies that keep
// their settings in different folders run side by side. Where no lock can be taken at all
// (a read-only folder without the file, a full disk, something else at its path), the game
// runs rather than claim a copy that does not exist.
#pragma once

#include <QString>

class SingleInstance {
public:
    // `settingsPath` names what the lock protects (see NativePath.h for its spelling).
    explicit SingleInstance(const QString& settingsPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Claim {
        Acquired,      // this process now holds the lock
        HeldByAnother, // a running copy holds it
        Unavailable,   // no lock could be taken here; failureReason() says why
    };
    Claim acquire();

    // Why the lock could not be taken, for a line on stderr.
    QString failureReason() const { return m_failure; }

    // The folder whose lock file guards the settings file.
    QString lockedFolder() const { return m_folder; }

    // The warning a second copy shows before it ends.
    static QString warningTitle();
    static QString warningText();

private:
    QString m_folder;
    QString m_failure;
    int m_fd = -1;
#ifndef Q_OS_UNIX
    class QLockFile* m_lock = nullptr;
#endif
};
