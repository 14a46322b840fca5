#include "SettingsLines.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

QString decodeLine(QByteArrayView bytes) {
    // Stateless: each line on its own; a U+FEFF after the start of the file is an ordinary
    // character of its line.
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
    // An editor's byte order mark is no character of the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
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
        qsizetype end = std::min(line.size(), kSettingsLineCap);
        if (end < line.size() && line.at(end - 1).isHighSurrogate())
            --end;
        bytes += QStringView(line).left(end).toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}
