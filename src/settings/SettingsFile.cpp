#include "SettingsFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

QString decodeLine(QByteArrayView bytes) {
    // Stateless: each line on its own. A byte order mark is kept as a character so that the
    // line is taken whole, as any other text.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    // A line that is not UTF-8 comes from an editor that wrote a one-byte code page;
    // Latin-1 reads every byte as some character, so nothing is lost.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

} // namespace

QStringList decodeSettingsLines(QByteArrayView bytes, qsizetype maxLines) {
    QStringList lines;
    qsizetype at = 0;
    const qsizetype size = bytes.size();
    while (at < size && lines.size() < maxLines) {
        while (at < size && bytes[at] == ' ')
            ++at;
        qsizetype end = at;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines << decodeLine(bytes.sliced(at, end - at));
        at = end;
        if (at < size && bytes[at] == '\r')
            ++at;
        if (at < size && bytes[at] == '\n')
            ++at;
    }
    return lines;
}

QByteArray encodeSettingsLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool readSettingsFile(const QString& path, qsizetype maxLines, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read only as far as the lines wanted: each line break has one or two break bytes, so
    // twice as many break bytes as lines means they are all here.
    QByteArray bytes;
    qsizetype breaks = 0;
    while (breaks < 2 * maxLines) {
        const QByteArray chunk = file.read(16 * 1024);
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return false;
            break;
        }
        breaks += chunk.count('\r') + chunk.count('\n');
        bytes += chunk;
    }
    file.close();
    lines = decodeSettingsLines(bytes, maxLines);
    return true;
}

bool writeSettingsFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes beside the file and renames over it only in commit(). On a full
    // disk this Qt's commit() can still report success and leave an empty file, unless each
    // write and a flush were checked first: so they are, and the new file is dropped at the
    // first one that fails, which leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
