#include "RecordStore.h"

#include "RecordsFile.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A pairing takes a few hundred bytes; a file beyond this is damaged, not read to its end.
constexpr qsizetype kRecordsFileCap = 4 * 1024 * 1024;

} // namespace

RecordStore::RecordStore(QString folder)
    : m_folder(std::move(folder))
    , m_persistent(!m_folder.isEmpty()) {
}

QString RecordStore::filePath() const {
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(QString::fromLatin1(kFileName));
}

const RecordBook& RecordStore::book() {
    if (!m_loaded)
        load();
    return m_book;
}

void RecordStore::load() {
    m_loaded = true;
    if (!m_persistent)
        return;
    // The file is read and replaced as the settings file is: only a regular file, without
    // waiting on a FIFO or device, never more than the cap, and through a link only to a
    // file that read as records.
    const SettingsFileKind kind = settingsFileKind(filePath());
    m_throughLink = ThroughLink::Refuse;
    if (kind == SettingsFileKind::Missing) {
        m_book = RecordBook();
        return;
    }
    QByteArray bytes;
    bool cut = false;
    if (!readRegularFile(filePath(), kRecordsFileCap, bytes, cut)) {
        // Something that is there but cannot be read is not ours to replace.
        m_persistent = false;
        return;
    }
    const RecordsFile::Decoded decoded = cut ? RecordsFile::Decoded{} : RecordsFile::decode(bytes);
    if (decoded.status == RecordsFile::Status::Read) {
        m_book = decoded.book;
        if (kind == SettingsFileKind::LinkToRegular)
            m_throughLink = ThroughLink::Follow;
        return;
    }
    // Keep the file for whoever wants to look at it or for a newer program, and begin
    // afresh. If it cannot be moved, it must not be overwritten either.
    const QString aside = freeSetAsideName();
    if (QFile::rename(filePath(), aside)) {
        m_setAside = aside;
    } else {
        m_persistent = false;
    }
    m_book = RecordBook();
}

QString RecordStore::freeSetAsideName() const {
    const QDir dir(m_folder);
    for (int n = 1;; ++n) {
        const QString name = dir.filePath(QStringLiteral("records-set-aside-%1.json").arg(n));
        if (!QFileInfo::exists(name))
            return name;
    }
}

bool RecordStore::save() {
    if (!m_persistent)
        return false;
    const bool written = makeFolder(m_folder) &&
                         writeSettingsFile(filePath(), RecordsFile::encode(m_book), m_throughLink);
    if (!written)
        m_persistent = false; // the records live on in memory for the session
    return written;
}

bool RecordStore::record(const GameResult& result, const QDateTime& when) {
    if (!isRecordable(result))
        return false;
    // Another copy of the program may have added games since the last look.
    load();
    m_book.add(result, when);
    save();
    return true;
}

void RecordStore::clear() {
    m_loaded = true;
    m_book.clear();
    save();
}
