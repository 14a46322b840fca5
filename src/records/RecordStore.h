// Keeps the records in records.json in a folder of the user's (the application data
// folder in the program). The file is read when first needed, and read again before every
// game is added, so two copies of the program running side by side both count their games;
// each change is written whole and atomically. A damaged file, or one of a version this
// program cannot read, is set aside under a name of its own and a fresh record begins; it
// is never overwritten. Where the folder cannot be written, the records last the session.
#pragma once

#include "RecordBook.h"
#include "SettingsFile.h"

#include <QString>

class RecordStore {
public:
    // `folder` holds the file; empty keeps the records for the session only.
    explicit RecordStore(QString folder);

    static constexpr const char* kFileName = "records.json";

    // The records, read from the file at the first call.
    const RecordBook& book();
    // Adds a finished game (see RecordBook::add) and stores the records. Returns whether
    // the game was recorded.
    bool record(const GameResult& result, const QDateTime& when);
    // Forgets every record, in the file too.
    void clear();

    // Whether the records reach a file; false for the session only.
    bool persistent() const { return m_persistent; }
    // The file's full path; empty without a folder.
    QString filePath() const;
    // Where a damaged or unreadable-version file was put aside in this session; empty if
    // none was.
    QString setAsidePath() const { return m_setAside; }

private:
    void load();
    bool save();
    QString freeSetAsideName() const;

    QString m_folder;
    RecordBook m_book;
    bool m_loaded = false;
    bool m_persistent = true;
    QString m_setAside;
    // Whether a write may go through a link at the file's place: only when it led to records.
    ThroughLink m_throughLink = ThroughLink::Refuse;
};
