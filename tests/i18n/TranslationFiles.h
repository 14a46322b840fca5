// The translation files as the i18n tests read them: the program's texts from
// translations/pairlore_<language>.ts, the help's paragraphs from translations/help/<language>.po,
// and the pieces of a text the checks look at (accelerators, the words of a help paragraph
// without its markup, its links).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace i18n_files {

// One text of the program and its translation.
struct Message {
    QString context;
    QString source;
    QString comment; // the disambiguation: which sentence the text goes into
    QString translation;
    QString type; // the translation's type attribute: "", "unfinished", "vanished", ...
};

// Every message of a .ts file; none when it cannot be read or is not well-formed XML.
QList<Message> readTs(const QString& path);

// One entry of a PO file: a paragraph of the English help and its translation.
struct PoEntry {
    QString msgid;
    QString msgstr;
    bool fuzzy = false;
};

// The entries of a PO file, without its header and the obsolete ones (#~).
QList<PoEntry> readPo(const QString& path);

// The accelerators of a menu text: the letters after a single '&' ("&&" is an ampersand).
QString accelerators(const QString& text);

// What a reader sees of a help paragraph: its tags left out and its character references
// (&nbsp;, &ndash;, &#8217; ...) read as the characters they stand for.
QString helpWords(const QString& html);

// The targets of a help paragraph's or page's links (every href), in their order.
QStringList linkTargets(const QString& html);

// translations/pairlore_<language>.ts and translations/help/<language>.po in the sources.
QString tsPath(const QString& language);
QString poPath(const QString& language);

// The translated languages, as the build lists them.
QStringList languages();

} // namespace i18n_files
