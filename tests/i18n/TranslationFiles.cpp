// Reading the translation files for the i18n tests: lupdate's XML and the PO files po4a writes.
#include "TranslationFiles.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#ifndef PAIRLORE_SOURCE_DIR
#error "the build passes PAIRLORE_SOURCE_DIR, the folder of the sources"
#endif
#ifndef PAIRLORE_LANGUAGES
#error "the build passes PAIRLORE_LANGUAGES, the translated languages separated by commas"
#endif

namespace i18n_files {

namespace {

// The text of the current element, with lupdate's <byte value="xd"/> as the character.
QString elementText(QXmlStreamReader& xml) {
    // The reader must stand on the element's start tag; it is left on the matching end tag, so the
    // caller's loop carries on from there. Malformed XML makes atEnd() true and ends the loop with
    // the text gathered so far, which readTs then throws away.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// The quoted text of a PO line ("..."), with its escapes read.
QString poString(QStringView line) {
    // The closing quote is searched from the end, since the text may hold escaped quotes. A line
    // without quotes gives -1 twice and a line with one quote gives the same index twice; either
    // way the loop doesn't run and the text is empty.
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    const qsizetype close = line.lastIndexOf(QLatin1Char('"'));
    QString text;
    for (qsizetype k = open + 1; k < close; ++k) {
        QChar c = line.at(k);
        if (c == QLatin1Char('\\') && k + 1 < close) {
            // Stepping over the escaped character keeps it from being read again, so two
            // backslashes and an n give one backslash and an n, not a line break. An escaped quote
            // or backslash stands for itself.
            c = line.at(++k);
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (c == QLatin1Char('t'))
                c = QLatin1Char('\t');
        }
        text += c;
    }
    return text;
}

// The character a reference names: "nbsp" (from &nbsp;), "#8217", "#x2019". An unknown name
// reads as U+FFFD, which no check takes for punctuation.
QString referencedCharacter(const QString& name) {
    static const QHash<QString, char16_t> named{
        {QStringLiteral("nbsp"), u'\u00a0'},  {QStringLiteral("ndash"), u'\u2013'},
        {QStringLiteral("mdash"), u'\u2014'}, {QStringLiteral("hellip"), u'\u2026'},
        {QStringLiteral("amp"), u'&'},        {QStringLiteral("lt"), u'<'},
        {QStringLiteral("gt"), u'>'},         {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''},      {QStringLiteral("larr"), u'\u2190'},
        {QStringLiteral("rarr"), u'\u2192'},  {QStringLiteral("uarr"), u'\u2191'},
        {QStringLiteral("darr"), u'\u2193'},  {QStringLiteral("laquo"), u'\u00ab'},
        {QStringLiteral("raquo"), u'\u00bb'}, {QStringLiteral("lsquo"), u'\u2018'},
        {QStringLiteral("rsquo"), u'\u2019'}, {QStringLiteral("ldquo"), u'\u201c'},
        {QStringLiteral("rdquo"), u'\u201d'}, {QStringLiteral("bdquo"), u'\u201e'},
        {QStringLiteral("sbquo"), u'\u201a'}, {QStringLiteral("copy"), u'\u00a9'},
    };
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // "#x2019" is read as hex 2019 and "#8217" as decimal 8217, the same character. Digits
        // that don't parse leave ok false and end in U+FFFD.
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF) {
            const char32_t character = code;
            // Goes through UCS-4 because a code above U+FFFF takes two UTF-16 units, which a
            // single QChar can't hold.
            return QString::fromUcs4(&character, 1);
        }
        return QString(QChar(u'\ufffd'));
    }
    return QString(QChar(named.value(name, u'\ufffd')));
}

} // namespace

QList<Message> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh with the context read last, so a message without a comment doesn't
            // inherit the one before it.
            message = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = elementText(xml);
        } else if (name == QLatin1String("comment")) {
            message.comment = elementText(xml);
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be read first: elementText moves the reader on, and the start
            // tag's attributes are gone after that.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = elementText(xml);
            // The message is stored here, so its source and comment must come before its
            // translation in the file.
            messages << message;
        }
    }
    return xml.hasError() ? QList<Message>{} : messages;
}

QList<PoEntry> readPo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<PoEntry> entries;
    PoEntry entry;
    QString* field = nullptr;
    // Closes the entry being read. The PO header has an empty msgid and is dropped here, as is the
    // empty entry left by repeated blank lines or by a block of "#~" lines, which no branch below
    // reads. Clearing the field keeps a stray quoted line from joining the next entry.
    const auto finish = [&] {
        if (!entry.msgid.isEmpty())
            entries << entry;
        entry = PoEntry{};
        field = nullptr;
    };
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            finish();
        } else if (line.startsWith(QLatin1String("#,"))) {
            entry.fuzzy = line.contains(QLatin1String("fuzzy"));
        } else if (line.startsWith(QLatin1String("msgid "))) {
            // The quoted lines that follow are appended through this pointer, so a msgid that
            // starts as "" and goes on over several lines ends up whole.
            field = &entry.msgid;
            *field = poString(line);
        } else if (line.startsWith(QLatin1String("msgstr "))) {
            field = &entry.msgstr;
            *field = poString(line);
        } else if (line.startsWith(QLatin1Char('"')) && field) {
            *field += poString(line);
        }
    }
    // The last entry may have no blank line after it; if it had one, this adds nothing.
    finish();
    return entries;
}

QString accelerators(const QString& text) {
    QString letters;
    for (qsizetype k = 0; k + 1 < text.size(); ++k) {
        if (text.at(k) != QLatin1Char('&'))
            continue;
        if (text.at(k + 1) != QLatin1Char('&'))
            letters += text.at(k + 1);
        // Skips the character after the '&' too. Otherwise the second half of "&&Open" would count
        // as a new '&' and report O.
        ++k;
    }
    return letters;
}

QString helpWords(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression reference(QStringLiteral("&(#?[A-Za-z0-9]+);"));
    QString text = html;
    // Tags go before the references are read, so a "&lt;b&gt;" the reader is meant to see isn't
    // removed as markup.
    text.remove(tag);
    QString words;
    qsizetype done = 0;
    // One pass over the text, so a decoded character is never read again: "&amp;lt;" becomes
    // "&lt;". In "a&nbsp;b" the match runs from 1 to 7: "a" is copied, the space added, and "b"
    // follows after the loop.
    for (const auto& match : reference.globalMatch(text)) {
        words += QStringView(text).mid(done, match.capturedStart() - done);
        words += referencedCharacter(match.captured(1));
        done = match.capturedEnd();
    }
    words += QStringView(text).mid(done);
    return words;
}

QStringList linkTargets(const QString& html) {
    static const QRegularExpression href(QStringLiteral("\\bhref\\s*=\\s*\"([^\"]*)\""));
    QStringList targets;
    // Targets are kept as written, with repeats, and their character references aren't decoded.
    for (const auto& match : href.globalMatch(html))
        targets << match.captured(1);
    return targets;
}

QString tsPath(const QString& language) {
    // The folder is joined to the path at compile time, so the macro must be a string literal.
    return QStringLiteral(PAIRLORE_SOURCE_DIR "/translations/pairlore_%1.ts").arg(language);
}

QString poPath(const QString& language) {
    return QStringLiteral(PAIRLORE_SOURCE_DIR "/translations/help/%1.po").arg(language);
}

QStringList languages() {
    // Entries aren't trimmed, so the build's list must have no spaces around its commas.
    return QString::fromLatin1(PAIRLORE_LANGUAGES).split(QLatin1Char(','));
}

} // namespace i18n_files
