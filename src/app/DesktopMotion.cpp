/*
 * Finds out whether the desktop wants less motion and reports it through a callback.
 * askDesktopMotion first reads the kdeglobals files and answers before it returns, then may start
 * gsettings, whose result can only change the answer to true. The two parsers work on text alone
 * and return nullopt when it settles nothing.
 */
#include "DesktopMotion.h"

#include "SettingsFile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

// kdeglobals is a few hundred lines; no more than this is read.
constexpr qsizetype kKdeGlobalsLineCap = 4096;
constexpr int kGsettingsPatienceMs = 2000;

} // namespace

// The first readable value inside [KDE] decides: "0" gives true, "0.5" gives false, and "abc" is
// passed over.
std::optional<bool> kdeAsksLessMotion(const QStringList& lines) {
    bool inKde = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inKde = line == QLatin1String("[KDE]");
            continue;
        }
        if (!inKde || !line.startsWith(QLatin1String("AnimationDurationFactor")))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The prefix test above also lets longer keys through; comparing the whole name before the
        // equals sign drops them.
        if (equals < 0 || line.first(equals).trimmed() != QLatin1String("AnimationDurationFactor"))
            continue;
        bool ok = false;
        const double factor = line.sliced(equals + 1).trimmed().toDouble(&ok);
        if (ok)
            return factor <= 0.0;
    }
    return std::nullopt;
}

std::optional<bool> gnomeAsksLessMotion(const QByteArray& output) {
    const QByteArray answer = output.trimmed();
    if (answer == "false")
        return true;
    if (answer == "true")
        return false;
    return std::nullopt;
}

void askDesktopMotion(QObject* context, std::function<void(bool lessMotion)> answer) {
    // The user's own kdeglobals first, then the system's: the first that says, holds.
    std::optional<bool> kde;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        QStringList lines;
        if (readSettingsFile(folder + QStringLiteral("/kdeglobals"), kKdeGlobalsLineCap, lines))
            kde = kdeAsksLessMotion(lines);
        if (kde)
            break;
    }
    answer(kde.value_or(false));
    // Only a KDE true ends the search; false or silence still lets gsettings speak.
    if (kde.value_or(false))
        return;

    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return;
    auto* process = new QProcess(context);
    QObject::connect(
        process, &QProcess::finished, context,
        [process, answer](int code, QProcess::ExitStatus status) {
            // A process killed by the timer does not end with NormalExit, so a timeout leaves the
            // first answer standing.
            if (status == QProcess::NormalExit && code == 0) {
                if (gnomeAsksLessMotion(process->readAllStandardOutput()).value_or(false))
                    answer(true);
            }
            process->deleteLater();
        });
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process](QProcess::ProcessError error) {
                         // A process that fails to start never emits finished, so it must be
                         // deleted here; after a crash finished follows and deletes it.
                         if (error == QProcess::FailedToStart)
                             process->deleteLater();
                     });
    // With process as its context, the timer's call is dropped once the process object is gone.
    QTimer::singleShot(kGsettingsPatienceMs, process, [process] { process->kill(); });
    process->start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                               QStringLiteral("enable-animations")});
}
