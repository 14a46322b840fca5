// A tiny file system of its own for a test (a tmpfs of a few KB), to show what a full or
// read-only folder does. Mounting needs root with the right to mount; elsewhere the test
// that asks for one is skipped, saying so. The mount is made in a mount namespace of the
// test process's own where it can, so it never shows outside the test and goes with it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>

class SmallDisk {
public:
    // Mounts a tmpfs of `kilobytes` at a fresh folder; readOnly mounts it read-only.
    explicit SmallDisk(int kilobytes = 16, bool readOnly = false) {
        privateMounts();
        const QByteArray at = QFile::encodeName(m_folder.path());
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = ::mount("tmpfs", at.constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                            options.constData()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    // Fills the disk to the last byte with a file named `name`.
    void fill(const QString& name = QStringLiteral("filler")) const {
        QFile filler(filePath(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.write("f"); // down to the last byte
    }

    static constexpr const char* kSkipReason =
        "cannot mount a small tmpfs here (needs root with the right to mount)";

private:
    // Once per process: a mount namespace of our own, with nothing shared back.
    static void privateMounts() {
        static const bool done = ::unshare(CLONE_NEWNS) == 0 &&
                                 ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        (void)done;
    }

    QTemporaryDir m_folder;
    bool m_mounted = false;
};
