// Keeps the records in records.json in a folder of the user's (their data folder in the
// program). The file is read when first needed, and read again before every game is added,
// under a lock that two copies of the program running side by side take in turn, so both
// count their games; each change is written whole and atomically, compact, and never larger
// than a read takes: when the records would outgrow it, the pairings played longest ago are
// dropped, and the Records window says so. A damaged file, or one of a version this program
// cannot read, is set aside under a name of its own and a fresh record begins; it is never
// overwritten. A write that fails (a full disk) is tried again, with every game not yet
// written, after the next finished game. Where the folder cannot be used at all, the records
// last the session.
#pragma once

#include "RecordBook.h"
#include "SafeFile.h"

#include <QString>

#include <variant>
#include <vector>

class RecordStore {
public:
    // `folder` holds the file; empty keeps the records for the session only.
    explicit RecordStore(QString folder);

    static constexpr const char* kFileName = "records.json";
    // The lock two copies take in turn around a read and the write after it.
    static constexpr const char* kLockName = "records.lock";
    // No more than this is read of the file; a file beyond it is damaged. A pairing takes
    // about 300 bytes, so this holds more than ten thousand of them.
    static constexpr qsizetype kFileCap = 4 * 1024 * 1024;

    // The records, read from the file at the first call.
    const RecordBook& book();
    // Adds a finished game (see RecordBook::add) and stores the records. Returns whether
    // the game was recorded.
    bool record(const GameResult& result, const QDateTime& when);
    // Adds a deal one player left unfinished, as record() does a game: the network game
    // calls it when the other side leaves in the middle of a deal, or breaks it off.
    bool record(const UnfinishedDeal& deal, const QDateTime& when);
    // Adds a game a person played alone to the end, as record() does a game.
    bool record(const SoloGame& game, const QDateTime& when);
    // Forgets every record, in the file too.
    void clear();

    // Whether the records reach a file; false for the session only.
    bool persistent() const { return m_persistent; }
    // Whether games of this session wait to be written, as the last write failed.
    bool hasUnsaved() const { return !m_unsaved.empty(); }
    // How many records (pairings, and players alone), played longest ago, were dropped in
    // this session to keep the file within what a read takes.
    size_t droppedPairings() const { return m_dropped; }
    // The file's full path; empty without a folder.
    QString filePath() const;
    // Where a damaged or unreadable-version file was put aside in this session; empty if
    // none was.
    QString setAsidePath() const { return m_setAside; }

private:
    // Something to add to the records, and when it happened.
    struct Change {
        std::variant<GameResult, UnfinishedDeal, SoloGame> what;
        QDateTime when;

        bool addTo(RecordBook& book) const {
            return std::visit([&](const auto& one) { return book.add(one, when); }, what);
        }
    };

    bool add(const Change& change);
    void load();
    bool save();
    bool setAside();
    void removeStaleScratch() const;

    QString m_folder;
    RecordBook m_book;
    bool m_loaded = false;
    bool m_persistent = true;
    QString m_setAside;
    size_t m_dropped = 0;
    // What was recorded in this session that the file does not hold yet.
    std::vector<Change> m_unsaved;
    // Whether a write may go through a link at the file's place: only when it led to records.
    ThroughLink m_throughLink = ThroughLink::Refuse;
};
