#include "SettingsCodec.h"

#include "OptionValues.h"
#include "Rounding.h"
#include "SettingsLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The keys of the lines that carry a value, as they are written. Reading uses only a key's
// length: it takes the text after that many characters and never compares them with the
// key, so a changed key of the same length reads the same and a longer one shifts its value.
struct PlayerKeys {
    std::string_view kind;
    std::string_view name;
    std::string_view skill;
};
constexpr PlayerKeys kPlayerKeys[3] = {
    {},
    {"Player 1 = ", "Player 1 Person Name = ", "Player 1 Computer Skill = "},
    {"Player 2 = ", "Player 2 Person Name = ", "Player 2 Computer Skill = "},
};
constexpr std::string_view kDelayKey[5] = {
    {},
    "Match Flip Time = ",
    "No Match Flip Time = ",
    "Time Between Computer Selections = ",
    "Time Between Computer Matches = ",
};
constexpr std::string_view kBackKey = "Card Back = ";
constexpr std::string_view kSaveKey = "Save Options on Exit = ";
// Height, width, top and left: the keys are padded to one length.
constexpr std::string_view kPlacementKey[4] = {"Height = ", "Width  = ", "Top    = ", "Left   = "};

constexpr int kDelayLine[5] = {0, 11, 12, 13, 14};

QString keyText(std::string_view key) {
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}
constexpr int kBackLine = 16;
constexpr int kSaveLine = 18;

int kindLine(int player) {
    return player == 1 ? 3 : 7;
}

// The value of a line: the text after as many characters as its key has (a surrogate pair
// counts as one character, so a value never starts with half of one), blanks at both ends
// removed. None when the line is shorter than its key.
std::optional<QString> lineValue(const QString& line, std::string_view key) {
    qsizetype at = 0;
    for (size_t n = 0; n < key.size(); ++n) {
        if (at >= line.size())
            return std::nullopt;
        const bool pair =
            line[at].isHighSurrogate() && at + 1 < line.size() && line[at + 1].isLowSurrogate();
        at += pair ? 2 : 1;
    }
    return trimmedSpaces(QStringView(line).sliced(at));
}

// A stored name as the program keeps it: cut to the names' length, and without the blanks
// that the cut may leave at its end, since a read drops them and the name would not read
// back the same.
QString storedName(const QString& value) {
    return trimmedSpaces(clampedName(value));
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Reads a decimal number: an optional sign, digits with an optional point (at least one
// digit), an optional exponent. Returns none for any other text, an infinity of the right
// sign when the number is too large for T, and zero when it is too small to tell from it.
// Converts in the "C" manner whatever the process locale is.
template <typename T> std::optional<T> decimalNumber(QStringView text) {
    const qsizetype size = text.size();
    qsizetype at = 0;
    bool negative = false;
    if (at < size && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    std::string whole;
    std::string fraction;
    // Decimal exponent of the first significant digit, before the written exponent: it
    // tells a number too large for T from one too small when the conversion cannot.
    long long lead = 0;
    bool significant = false;
    while (at < size && isDigit(text[at])) {
        const char digit = static_cast<char>(text[at].unicode());
        if (significant)
            ++lead;
        else if (digit != '0')
            significant = true;
        whole += digit;
        ++at;
    }
    if (at < size && text[at] == u'.') {
        ++at;
        while (at < size && isDigit(text[at])) {
            const char digit = static_cast<char>(text[at].unicode());
            if (!significant) {
                --lead;
                significant = digit != '0';
            }
            fraction += digit;
            ++at;
        }
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    long long exponent = 0;
    if (at < size && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < size && (text[at] == u'+' || text[at] == u'-')) {
            negativeExponent = text[at] == u'-';
            ++at;
        }
        if (at >= size || !isDigit(text[at]))
            return std::nullopt;
        while (at < size && isDigit(text[at])) {
            // Past 10^12 the number is out of any range anyway: stop growing.
            if (exponent < 1'000'000'000'000)
                exponent = exponent * 10 + (text[at].unicode() - u'0');
            ++at;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (at != size)
        return std::nullopt;

    const T zero = negative ? -T(0) : T(0);
    const T infinity =
        negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    if (!significant)
        return zero;
    const long long magnitude = lead + exponent;
    if (magnitude > 400)
        return infinity;
    if (magnitude < -400)
        return zero;

    std::string plain = negative ? "-" : "";
    plain += whole.empty() ? "0" : whole;
    if (!fraction.empty())
        plain += '.' + fraction;
    if (exponent != 0)
        plain += 'e' + std::to_string(exponent);
    T value{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range)
        return magnitude >= 0 ? infinity : zero;
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

// A skill: any decimal number, rounded to whole and held in 0..10.
std::optional<int> skillValue(const QString& text) {
    const std::optional<double> number = decimalNumber<double>(text);
    if (!number)
        return std::nullopt;
    // Halves go to the even neighbour: 4.5 gives 4, 5.5 gives 6.
    return static_cast<int>(
        roundHalfEven(std::clamp(*number, double(kMinSkill), double(kMaxSkill))));
}

// A delay: whole non-negative decimal digits, held at the top of the slot's range when
// above it. Anything else (a fraction, a sign, letters, nothing) takes the slot's value at
// load: a damaged delay costs only itself, and the lines after it are still read.
QString delayValue(const QString& text, int slot) {
    const int top = maxDelayFor(slot);
    int value = 0;
    for (const QChar c : text) {
        if (!isDigit(c))
            return OptionValues().delayText(slot);
        value = std::min(top + 1, value * 10 + (c.unicode() - u'0'));
    }
    if (text.isEmpty())
        return OptionValues().delayText(slot);
    return QString::number(std::min(value, top));
}

// A frame value: a decimal number that single precision can hold. One too large for it is
// refused, as no window can take it.
std::optional<float> placementValue(const QString& text) {
    const std::optional<float> number = decimalNumber<float>(text);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

// A value as written: a line break inside it would split the line and shift every line
// after it, so it becomes a blank.
QString oneLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Every file the program writes is read back whole: all its lines at their longest in UTF-8.
static_assert(kSettingsLineCount * (kSettingsLineCap * 3 + 2) <= kSettingsFileCap);

} // namespace

int applySettingsLines(const QStringList& lines, OptionValues& options, SettingsWindow& window) {
    if (lines.size() < kSettingsLineCount)
        return static_cast<int>(lines.size()) + 1;
    auto line = [&lines](int number) -> const QString& {
        return lines[number - 1];
    };

    for (int i = 1; i <= 2; ++i) {
        PlayerOptions& player = options.player[static_cast<size_t>(i)];
        const int first = kindLine(i);
        const PlayerKeys& keys = kPlayerKeys[i];

        const std::optional<QString> kind = lineValue(line(first), keys.kind);
        if (!kind)
            return first;
        // Only the exact word makes a person; anything else, "person" too, a computer.
        player.kind = *kind == u"Person" ? PlayerKind::Person : PlayerKind::Computer;

        const std::optional<QString> name = lineValue(line(first + 1), keys.name);
        if (!name)
            return first + 1;
        player.typedName = storedName(*name);

        const std::optional<QString> skillText = lineValue(line(first + 2), keys.skill);
        const std::optional<int> skill = skillText ? skillValue(*skillText) : std::nullopt;
        if (!skill)
            return first + 2;
        player.skill = *skill;
    }

    for (int slot = FlipTimeOnMatch; slot <= TimeBetweenComputerMatches; ++slot) {
        const std::optional<QString> text = lineValue(line(kDelayLine[slot]), kDelayKey[slot]);
        if (!text)
            return kDelayLine[slot];
        options.delayText(slot) = delayValue(*text, slot);
    }

    // Any name is kept (up to the names' length): the card backs decide later what an
    // unknown one shows.
    const std::optional<QString> back = lineValue(line(kBackLine), kBackKey);
    if (!back)
        return kBackLine;
    options.backName = storedName(*back);

    const std::optional<QString> save = lineValue(line(kSaveLine), kSaveKey);
    if (!save)
        return kSaveLine;
    options.SaveOptionsOnExitCheck = *save == u"Yes";

    bool (SettingsWindow::*const setters[4])(float) = {
        &SettingsWindow::setOuterHeight, &SettingsWindow::setOuterWidth,
        &SettingsWindow::setOuterTop, &SettingsWindow::setOuterLeft};
    for (int k = 0; k < 4; ++k) {
        const int number = kFirstPlacementLine + k;
        const std::optional<QString> text = lineValue(line(number), kPlacementKey[k]);
        const std::optional<float> twips = text ? placementValue(*text) : std::nullopt;
        if (!twips || !(window.*setters[k])(*twips))
            return number;
    }
    return 0;
}

bool isWholeSettingsFile(const QStringList& lines) {
    // Read into values of its own and a frame that takes any number: only the text counts.
    class AnyFrame : public SettingsWindow {
    public:
        WindowPlacement outerPlacement() const override { return {}; }
        bool setOuterHeight(float) override { return true; }
        bool setOuterWidth(float) override { return true; }
        bool setOuterTop(float) override { return true; }
        bool setOuterLeft(float) override { return true; }
    };
    OptionValues scratch;
    AnyFrame frame;
    return applySettingsLines(lines, scratch, frame) == 0;
}

QStringList settingsLines(const OptionValues& options, const WindowPlacement& placement) {
    const QString spacer = QStringLiteral(" ");
    auto entry = [](std::string_view key, const QString& value) {
        return keyText(key) + oneLine(value);
    };
    QStringList lines;
    lines.reserve(kSettingsLineCount);
    lines << QStringLiteral("[Pairlore]") << spacer;
    for (int i = 1; i <= 2; ++i) {
        const PlayerOptions& player = options.player[static_cast<size_t>(i)];
        const PlayerKeys& keys = kPlayerKeys[i];
        lines << entry(keys.kind, player.kind == PlayerKind::Person ? QStringLiteral("Person")
                                                                    : QStringLiteral("Computer"))
              << entry(keys.name, player.typedName)
              << entry(keys.skill, QString::number(player.skill)) << spacer;
    }
    for (int slot = FlipTimeOnMatch; slot <= TimeBetweenComputerMatches; ++slot)
        lines << entry(kDelayKey[slot], options.delayText(slot));
    lines << spacer << entry(kBackKey, options.backName) << spacer
          << entry(kSaveKey,
                   options.SaveOptionsOnExitCheck ? QStringLiteral("Yes") : QStringLiteral("No"))
          << spacer;
    // The frame lines, filled in next.
    lines << QString() << QString() << QString() << QString();
    return withPlacement(lines, placement);
}

QStringList withPlacement(QStringList lines, const WindowPlacement& placement) {
    const float values[4] = {placement.height, placement.width, placement.top, placement.left};
    for (int k = 0; k < 4; ++k)
        lines[kFirstPlacementLine - 1 + k] = keyText(kPlacementKey[k]) + twipsText(values[k]);
    return lines;
}

QString twipsText(float twips) {
    // A frame that is not a number at all is written as 0, which reads back; a negative
    // zero has no minus sign.
    if (!std::isfinite(twips) || twips == 0.0f)
        return QStringLiteral("0");
    // Fixed notation in its shortest form that reads back exactly: no exponent, and a
    // point only when there is a fraction. The largest float has 39 digits; the smallest
    // fraction needs 45 places after the point.
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, twips, std::chars_format::fixed);
    if (error != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(text, end - text);
}
