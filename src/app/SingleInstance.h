// Keeps a second copy of the game from running beside the first. The lock is a file in the
// user's runtime folder, named after the settings file it protects, held with an OS lock
// for the life of the process: a crashed copy's lock dies with it, and an empty or
// unreadable lock file that nobody holds is taken over.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

class SingleInstance {
public:
    // `settingsPath` names what the lock protects; copies that keep their settings in
    // different places may run side by side. `lockFolder` is where lock files live.
    SingleInstance(const QString& settingsPath, const QString& lockFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the lock; false when another running copy does.
    bool acquire();

    QString lockFilePath() const { return m_path; }

    // The user's runtime folder, or the temporary folder where there is none.
    static QString defaultLockFolder();

    // The warning a second copy shows before it ends.
    static QString warningTitle();
    static QString warningText();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
