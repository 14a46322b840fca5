// A copy of the real program for the tests and benches that play it over loopback: copied into a
// temporary folder of its own with its settings file beside it (the place it reads them from when
// the folder can be written), its home, configuration, data and runtime folders in the same
// temporary folder, so no run sees another's settings, lock or records. It runs on the offscreen
// platform with its network and hand-off logs on, and keeps what it logs.
#pragma once

#include "DefaultSettingsLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace net::testing {

// What the program logs in its network category, one line each, without the category.
inline QStringList netLines(const QByteArray& stderrBytes) {
    static const QString prefix = QStringLiteral("pairlore.net: ");
    QStringList lines;
    for (const QByteArray& raw : stderrBytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(prefix))
            lines.append(line.mid(prefix.size()));
    }
    return lines;
}

class ProgramCopy {
public:
    // The settings the copies play with: Player One the computer at its best, nothing waits, no
    // moving cards and no sound (the runs are about the game, not its looks).
    static QStringList quickOptionLines() {
        QStringList lines = kDefaultOptionLines;
        lines[2] = QStringLiteral("Player 1 = Computer");
        lines[4] = QStringLiteral("Player 1 Computer Skill = 10");
        lines[10] = QStringLiteral("Match Flip Time = 0");
        lines[11] = QStringLiteral("No Match Flip Time = 0");
        lines[12] = QStringLiteral("Time Between Computer Selections = 0");
        lines[13] = QStringLiteral("Time Between Computer Matches = 0");
        lines << QStringLiteral("Height = 6735") << QStringLiteral("Width  = 9345")
              << QStringLiteral("Top    = 1500") << QStringLiteral("Left   = 1500");
        return lines;
    }

    bool prepare(const QString& programFile, const QStringList& optionLines = quickOptionLines()) {
        if (!m_dir.isValid())
            return false;
        const QDir root(m_dir.path());
        for (const char* sub : {"bin", "home", "config/Pairlore", "data", "runtime"}) {
            if (!root.mkpath(QLatin1String(sub)))
                return false;
        }
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_program = path("bin/pairlore");
        if (!QFile::copy(programFile, m_program))
            return false;
        // The program loads its modules (the network game among them) from beside itself.
        const QDir built = QFileInfo(programFile).dir();
        for (const QString& module :
             built.entryList({QStringLiteral("pairlore-*.so")}, QDir::Files)) {
            if (!QFile::copy(built.filePath(module), path("bin") + u'/' + module))
                return false;
        }
        return writeLines(path("bin/Pairlore.ini"), optionLines) &&
               writeLines(path("config/Pairlore/Switches.ini"),
                          {QStringLiteral("[Table]"), QStringLiteral("AnimateCards=Off"),
                           QStringLiteral("Sounds=Off")});
    }

    void start(const QStringList& arguments) {
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this] { m_stderr += m_process.readAllStandardError(); });
        startAnother(m_process, arguments);
    }

    // Starts `process` as this copy again (the same program, settings and folders): a second
    // start beside the running one.
    void startAnother(QProcess& process, const QStringList& arguments) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("pairlore.net.info=true;pairlore.handoff.info=true"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
        // No session bus or session manager of the user's: the program is on its own.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("SESSION_MANAGER"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(path("bin"));
        process.start(m_program, arguments);
    }

    ~ProgramCopy() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    QProcess& process() { return m_process; }
    bool running() const { return m_process.state() == QProcess::Running; }
    QStringList lines() const { return netLines(m_stderr); }
    QString allOutput() const { return QString::fromUtf8(m_stderr); }
    // The first logged line that starts with prefix, if any.
    std::optional<QString> line(const QString& prefix) const {
        for (const QString& line : lines()) {
            if (line.startsWith(prefix))
                return line;
        }
        return std::nullopt;
    }
    QString recordsFile() const { return path("data/Pairlore/records.json"); }

private:
    QString path(const char* sub) const { return m_dir.filePath(QLatin1String(sub)); }
    static bool writeLines(const QString& file, const QStringList& lines) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        return out.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) >
               0;
    }

    QTemporaryDir m_dir;
    QString m_program;
    QProcess m_process;
    QByteArray m_stderr;
};

} // namespace net::testing
