#include "SettingsFile.h"

#include "SafeFile.h"

namespace {

// Drops the end of bytes that were cut at the cap: the part after the last line break is a
// line that goes on beyond what was read.
void dropCutLine(QByteArray& bytes) {
    qsizetype end = bytes.size();
    while (end > 0 && bytes[end - 1] != '\n' && bytes[end - 1] != '\r')
        --end;
    bytes.truncate(end);
}

} // namespace

bool readSettingsBytes(const QString& path, QByteArray& bytes) {
    bool cut = false;
    if (!readRegularFile(path, kSettingsFileCap, bytes, cut))
        return false;
    if (cut)
        dropCutLine(bytes);
    return true;
}

bool readSettingsFile(const QString& path, qsizetype maxLines, QStringList& lines) {
    QByteArray bytes;
    if (!readSettingsBytes(path, bytes))
        return false;
    lines = decodeSettingsLines(bytes, maxLines);
    return true;
}
