#include "RecordStore.h"

#include "RecordsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    QFile file(filePath());
    if (!file.exists()) {
        m_book = RecordBook();
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that is there but cannot be read is not ours to replace.
        m_persistent = false;
        return;
    }
    const RecordsFile::Decoded decoded = RecordsFile::decode(file.readAll());
    file.close();
    if (decoded.status == RecordsFile::Status::Read) {
        m_book = decoded.book;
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
    QSaveFile file(filePath());
    const bool written = QDir().mkpath(m_folder) && file.open(QIODevice::WriteOnly) &&
                         file.write(RecordsFile::encode(m_book)) >= 0 && file.commit();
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
