/*
 * Converts file names between bytes and QString. On Unix, pathFromNative walks the bytes and lets
 * validSequenceAt decide whether to decode a sequence or escape one byte, and nativePath reverses
 * that by encoding the text between escapes. Both must agree on kEscapeBase. On other systems
 * QFile does the work.
 */
#include "NativePath.h"

#include <QFile>

namespace {

// Bytes below 0x80 are valid alone, so escapes fall only in U+DC80 to U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence that starts at `at`, or 0 when there is none
// (overlong forms, surrogates and values above U+10FFFF are not valid).
qsizetype validSequenceAt(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) {
        return static_cast<unsigned char>(bytes[i]);
    };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t value = 0;
    // Leads 0xC0 and 0xC1 could only begin overlong forms, so two-byte sequences need no check for
    // that later.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // For example, E0 80 AF adds up to 0x2F, which is below 0x800 and refused.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

QString pathFromNative(QByteArrayView bytes) {
#ifdef Q_OS_UNIX
    QString path;
    path.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = validSequenceAt(bytes, at);
        if (length == 0) {
            // Only one byte is consumed, so E9 41 becomes U+DCE9 and then a normal "A".
            path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            path += QString::fromUtf8(bytes.sliced(at, length));
            at += length;
        }
    }
    return path;
#else
    return QFile::decodeName(bytes.toByteArray());
#endif
}

QByteArray nativePath(const QString& path) {
#ifdef Q_OS_UNIX
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype run = 0; // start of the text not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        // U+1F480, for one, is stored as D83D DC80, whose second half lies in the escape range.
        const char16_t c = path[i].unicode();
        // The low half of a real surrogate pair is text, not an escaped byte.
        const bool escaped = c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF &&
                             (i == 0 || !path[i - 1].isHighSurrogate());
        if (!escaped)
            continue;
        // Text before the escape goes out first to keep the order; between adjacent escapes it is
        // empty.
        bytes += QStringView(path).sliced(run, i - run).toUtf8();
        bytes += static_cast<char>(c - kEscapeBase);
        run = i + 1;
    }
    bytes += QStringView(path).sliced(run).toUtf8();
    return bytes;
#else
    return QFile::encodeName(path);
#endif
}

// "/" and "." give themselves back, which is where makeFolder stops climbing.
QString folderOfPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}
