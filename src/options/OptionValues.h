// The option values that steer a game: each player's kind, typed name and skill, the four
// delays, the card back's name and whether the options are remembered at exit. There is one
// instance; the options dialog edits it directly and every reader reads it when it needs a
// value, so an edit takes effect at once.
#pragma once

#include <QString>

#include <array>

enum class PlayerKind { Person, Computer };

struct PlayerOptions {
    PlayerKind kind = PlayerKind::Person;
    QString typedName;
    int skill = 5; // 0 (novice) to 10 (expert)
};

// The delay slots, in the order used everywhere.
enum DelaySlot : int {
    FlipTimeOnMatch = 1,
    FlipTimeOnNoMatch = 2,
    FlipTimeBetweenComputerSelections = 3,
    TimeBetweenComputerMatches = 4,
};

inline constexpr int kMinSkill = 0;
inline constexpr int kMaxSkill = 10;
inline constexpr int kMaxDelay = 10;
inline constexpr int kMaxMatchesDelay = 60;

struct OptionValues {
    OptionValues();

    std::array<PlayerOptions, 3> player; // indexed by player 1 and 2
    std::array<QString, 5> delay;        // whole seconds as decimal text, slots 1..4
    QString backName;                    // the card back's name as shown and stored
    bool SaveOptionsOnExitCheck = false;

    bool isComputer(int i) const {
        return player[static_cast<size_t>(i)].kind == PlayerKind::Computer;
    }
    bool isPerson(int i) const { return !isComputer(i); }
    QString& delayText(int slot) { return delay[static_cast<size_t>(slot)]; }
    const QString& delayText(int slot) const { return delay[static_cast<size_t>(slot)]; }

    // The values the dialog sets while it loads, before the settings file is read.
    void setValuesAtLoad();
};

// The upper end of a delay slot's range.
int maxDelayFor(int slot);

// Seconds a pause waits for a delay text: its whole non-negative decimal value, else 0.
int delaySeconds(const QString& text);

// The default typed name of player i ("Player One", "Player Two").
QString defaultPlayerName(int i);

// The most a typed name (and a card back's name) may hold, in UTF-16 code units: room for a
// full name with a middle one, and still short enough to stand in a status bar panel and a
// sentence. The name boxes take no more, and a longer name from the settings file is cut to
// it when read, so the file written back stays small whatever it held.
inline constexpr int kMaxNameLength = 32;

// The name cut to kMaxNameLength, never between the two halves of a surrogate pair.
QString clampedName(const QString& name);

// The text without the spaces (code 32) at its start and end; other white space is kept, as
// part of a name or a value.
QString trimmedSpaces(QStringView text);
