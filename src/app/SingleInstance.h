// Keeps a second copy of the game from running beside the first on the same settings file.
//
// The lock is an OS lock (flock) held on the folder that holds the settings file, for the
// life of the process. Its place follows from the settings file alone, never from the
// environment, so copies started with different environments still meet there; it needs no
// file of its own, so a read-only or full folder, a temp-folder cleaner or another user's
// file cannot fake or block it; and it dies with its process, so only a live copy counts.
// Copies that keep their settings in different folders run side by side. Where no lock can
// be taken at all, the game runs rather than claim a copy that does not exist.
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

    // The folder whose lock guards the settings file.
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
