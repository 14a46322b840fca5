// The typography of every translation, the program's (translations/*.ts) and the help's
// (translations/help/*.po), held to each language's rules: its quotation marks and apostrophe,
// the space before its punctuation (French: a no-break space, U+00A0, before : ; ! ? and inside
// « », the same character everywhere; the other languages: none), Spanish's opening ¿ and ¡.
// And the accelerator letters of the texts that share a menu or a dialog, which must differ in
// every language, English included.
#include "TranslationFiles.h"

#include <algorithm>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace i18n_files;

namespace {

// A text of one language and where it comes from, for the messages.
struct Text {
    QString where;
    QString words;
};

// A help paragraph without what its <kbd> elements hold: a key or a command is typed as it
// stands (a shell's straight quotes around a link), so the language's marks are not asked of it.
QString withoutTypedText(const QString& html) {
    static const QRegularExpression typed(QStringLiteral("<kbd\\b[^>]*>.*?</kbd>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return QString(html).remove(typed);
}

// Every translated text of `language`: the program's, and the help's paragraphs as a reader
// sees them (without their markup and what is typed at the keyboard).
QList<Text> textsOf(const QString& language) {
    QList<Text> texts;
    for (const Message& m : readTs(tsPath(language)))
        texts << Text{QStringLiteral("program, %1: \"%2\"").arg(m.context, m.source),
                      m.translation};
    for (const PoEntry& e : readPo(poPath(language))) {
        if (!e.msgstr.isEmpty())
            texts << Text{QStringLiteral("help: \"%1\"").arg(helpWords(e.msgid).left(70)),
                          helpWords(withoutTypedText(e.msgstr))};
    }
    return texts;
}

QString codePoint(QChar c) {
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// Every character a text could use as a quotation mark or an apostrophe.
const QString kQuoteLike = QStringLiteral(u"\"'`\u00b4\u201e\u201c\u201d\u201a\u2018\u2019"
                                          u"\u00ab\u00bb\u2039\u203a\u201f\u201b\u2032\u2033");
constexpr QChar kApostrophe(u'\u2019');
constexpr QChar kNoBreakSpace(u'\u00a0');
constexpr QChar kNarrowNoBreakSpace(u'\u202f');

// The punctuation that French sets off with a space, and the others set on the word.
bool isSpacedPunctuation(QChar c) {
    return c == u':' || c == u';' || c == u'!' || c == u'?';
}

// A mark inside a word or a number ("pc:52100", "~/.config", "10:30") is no punctuation.
bool insideAWord(const QString& text, qsizetype k) {
    if (k + 1 >= text.size())
        return false;
    const QChar next = text.at(k + 1);
    return next.isLetterOrNumber() || next == u'/' || next == u'\\';
}

// The quotation marks of `quotes` (pairs: opening, closing) open and close in turn. A closing
// mark that is also the apostrophe can only be looked for after its opening one.
QStringList unbalancedQuotes(const QString& text, const QString& quotes) {
    QStringList faults;
    for (qsizetype p = 0; p + 1 < quotes.size(); p += 2) {
        const QChar open = quotes.at(p);
        const QChar close = quotes.at(p + 1);
        if (close == kApostrophe) {
            for (qsizetype k = text.indexOf(open); k >= 0; k = text.indexOf(open, k + 1)) {
                if (text.indexOf(close, k + 1) < 0)
                    faults << QStringLiteral("%1 is never closed").arg(open);
            }
            continue;
        }
        int depth = 0;
        for (const QChar c : text) {
            if (c == open) {
                ++depth;
            } else if (c == close && --depth < 0) {
                faults << QStringLiteral("%1 closes what was not opened").arg(close);
                depth = 0;
            }
        }
        if (depth > 0)
            faults << QStringLiteral("%1 is never closed").arg(open);
    }
    return faults;
}

// The French spaces: U+00A0 before : ; ! ? and », after «; no other kind of space there, and
// U+202F nowhere, so that one rule holds throughout.
QStringList frenchSpaces(const QString& text) {
    QStringList faults;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        const QChar before = k > 0 ? text.at(k - 1) : QChar();
        const QChar after = k + 1 < text.size() ? text.at(k + 1) : QChar();
        if (c == kNarrowNoBreakSpace) {
            // Before punctuation or » the fault is told there.
            if (!isSpacedPunctuation(after) && after != u'\u00bb')
                faults << QStringLiteral("U+202F before \"%1\": the rule is U+00A0").arg(after);
        } else if (c == u'\u00ab') {
            if (after != kNoBreakSpace)
                faults << QStringLiteral("« without U+00A0 after it");
        } else if (c == u'\u00bb') {
            if (before != kNoBreakSpace)
                faults << QStringLiteral("» without U+00A0 before it");
        } else if (isSpacedPunctuation(c) && !insideAWord(text, k) &&
                   !isSpacedPunctuation(before) && before != kNoBreakSpace) {
            faults << QStringLiteral("\"%1\" after %2 instead of U+00A0")
                          .arg(c)
                          .arg(before.isNull() ? QStringLiteral("nothing") : codePoint(before));
        }
    }
    return faults;
}

// The other languages set : ; ! ? on the word and « » on what they quote.
QStringList noSpaces(const QString& text) {
    QStringList faults;
    for (qsizetype k = 1; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if ((isSpacedPunctuation(c) && !insideAWord(text, k)) || c == u'\u00bb') {
            if (text.at(k - 1).isSpace())
                faults << QStringLiteral("%1 before \"%2\"").arg(codePoint(text.at(k - 1)), c);
        }
        if (text.at(k - 1) == u'\u00ab' && c.isSpace())
            faults << QStringLiteral("%1 after «").arg(codePoint(c));
    }
    return faults;
}

// Spanish opens what it asks and exclaims: as many ¿ as ?, as many ¡ as !.
QStringList openingMarks(const QString& text) {
    QStringList faults;
    if (text.count(u'\u00bf') != text.count(u'?'))
        faults << QStringLiteral("¿ and ? do not pair");
    if (text.count(u'\u00a1') != text.count(u'!'))
        faults << QStringLiteral("¡ and ! do not pair");
    return faults;
}

// ---- The accelerators of the texts that share a menu or a dialog ----

// Texts one menu or one dialog shows together: the program's own (translated in the context),
// and Qt's standard buttons in it (translated by Qt's own catalogue, "QPlatformTheme").
struct Group {
    QString name;
    QString context;
    QStringList sources;
    QStringList qtButtons;
};

// The source file of a translation context: the class of that name, src/<folder>/<name>.cpp.
QString sourceOf(const QString& context) {
    QDirIterator files(QStringLiteral(PAIRLORE_SOURCE_DIR "/src"),
                       {context + QStringLiteral(".cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    if (!files.hasNext())
        return {};
    QFile file(files.next());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString kTrText = QStringLiteral("tr\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*\\)");

// The main window's menus, read from where PlayTable builds them: the menu bar's titles
// (`QMenu* game = menuBar()->addMenu(tr("&Game"))`) and each menu's entries
// (`game->addAction(tr("&Deal"))`).
QList<Group> menuGroups() {
    const QString source = sourceOf(QStringLiteral("PlayTable"));
    const QRegularExpression menuPattern(
        QStringLiteral("QMenu\\*\\s*(\\w+)\\s*=\\s*menuBar\\(\\)->addMenu\\(\\s*") + kTrText);
    Group bar{QStringLiteral("the menu bar"), QStringLiteral("PlayTable"), {}, {}};
    QList<Group> menus;
    for (const auto& menu : menuPattern.globalMatch(source)) {
        bar.sources << menu.captured(2);
        const QRegularExpression entryPattern(QStringLiteral("\\b") + menu.captured(1) +
                                              QStringLiteral("->addAction\\(\\s*") + kTrText);
        Group entries{QStringLiteral("the %1 menu").arg(menu.captured(2).remove(u'&')),
                      QStringLiteral("PlayTable"),
                      {},
                      {}};
        for (const auto& entry : entryPattern.globalMatch(source))
            entries.sources << entry.captured(1);
        menus << entries;
    }
    return QList<Group>{bar} + menus;
}

// Qt's standard buttons a dialog's source puts in its button box
// (`QDialogButtonBox(QDialogButtonBox::Close, this)`), by their English text.
QStringList standardButtons(const QString& source) {
    static const QHash<QString, QString> texts{
        {QStringLiteral("Ok"), QStringLiteral("OK")},
        {QStringLiteral("Cancel"), QStringLiteral("Cancel")},
        {QStringLiteral("Close"), QStringLiteral("Close")},
        {QStringLiteral("Yes"), QStringLiteral("&Yes")},
        {QStringLiteral("No"), QStringLiteral("&No")},
        {QStringLiteral("Apply"), QStringLiteral("Apply")},
        {QStringLiteral("Reset"), QStringLiteral("Reset")},
        {QStringLiteral("Help"), QStringLiteral("Help")},
    };
    static const QRegularExpression button(QStringLiteral("QDialogButtonBox::(\\w+)"));
    QStringList found;
    for (const auto& match : button.globalMatch(source)) {
        if (texts.contains(match.captured(1)))
            found << texts.value(match.captured(1));
    }
    found.removeDuplicates();
    return found;
}

// Every group of texts that share a menu or a dialog:
// - the menu bar, and each of its menus, read from PlayTable's source (above);
// - LobbyDialogs, whose two texts with a letter are in two windows: the box that waits for a
//   player (its one button, "&Stop Hosting") and the question for the port ("&Port to wait
//   on:" with Qt's OK and Cancel);
// - every other context is one window: DealOfferDialog, GuestRequestDialog, HelpViewer,
//   JoinDialog, RecordsWindow, frmOptions and any new one, with Qt's buttons its source puts in
//   its QDialogButtonBox.
// Every text with an accelerator must be in one of them (checked below), so a new menu entry
// or dialog text cannot go unchecked.
QList<Group> sharedPlaces(const QList<Message>& messages) {
    QList<Group> groups = menuGroups();
    groups << Group{QStringLiteral("the box waiting for a player"),
                    QStringLiteral("LobbyDialogs"),
                    {QStringLiteral("&Stop Hosting")},
                    {}}
           << Group{QStringLiteral("the question for the port"),
                    QStringLiteral("LobbyDialogs"),
                    {QStringLiteral("&Port to wait on:")},
                    {QStringLiteral("OK"), QStringLiteral("Cancel")}};
    const QStringList split{QStringLiteral("PlayTable"), QStringLiteral("LobbyDialogs")};
    QHash<QString, Group> windows;
    for (const Message& m : messages) {
        if (split.contains(m.context) || accelerators(m.source).isEmpty())
            continue;
        Group& window = windows[m.context];
        if (window.name.isEmpty())
            window = Group{QStringLiteral("the %1 window").arg(m.context),
                           m.context,
                           {},
                           standardButtons(sourceOf(m.context))};
        if (!window.sources.contains(m.source))
            window.sources << m.source;
    }
    for (const Group& window : std::as_const(windows))
        groups << window;
    return groups;
}

void addLanguageRows(bool withEnglish) {
    QTest::addColumn<QString>("language");
    if (withEnglish)
        QTest::newRow("en") << QString();
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TypographyTest : public QObject {
    Q_OBJECT

private slots:
    void eachLanguageWritesItsOwnMarks_data() {
        // quotes: the quotation marks, in pairs of opening and closing (the first pair for a
        // quotation, the second, if any, for one inside it); ’ is every language's apostrophe
        // besides. French spaces: U+00A0 before : ; ! ? and inside « ». Opening marks: ¿ ¡.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("quotes");
        QTest::addColumn<bool>("frenchSpaces");
        QTest::addColumn<bool>("openingMarks");
        QTest::newRow("de") << "de" << QStringLiteral(u"„“‚‘") << false << false;
        QTest::newRow("fr") << "fr" << QStringLiteral(u"«»") << true << false;
        QTest::newRow("es") << "es" << QStringLiteral(u"«»“”") << false << true;
        QTest::newRow("it") << "it" << QStringLiteral(u"«»“”") << false << false;
        QTest::newRow("nl") << "nl" << QStringLiteral(u"‘’") << false << false;
        QTest::newRow("pl") << "pl" << QStringLiteral(u"„”«»") << false << false;
        QTest::newRow("pt_BR") << "pt_BR" << QStringLiteral(u"“”‘’") << false << false;
    }
    void eachLanguageWritesItsOwnMarks() {
        QFETCH(QString, language);
        QFETCH(QString, quotes);
        QFETCH(bool, frenchSpaces);
        QFETCH(bool, openingMarks);
        QVERIFY2(languages().contains(language), qPrintable(language));
        const QList<Text> texts = textsOf(language);
        QVERIFY(texts.size() > 400); // the program's texts and the help's paragraphs
        const QString allowed = quotes + kApostrophe;
        QStringList faults;
        for (const Text& t : texts) {
            QStringList found;
            for (const QChar c : t.words) {
                if (c == u'\'')
                    found << QStringLiteral("a straight apostrophe: the language writes ’");
                else if (kQuoteLike.contains(c) && !allowed.contains(c))
                    found << QStringLiteral("%1 (%2) is none of %3").arg(c, codePoint(c), allowed);
            }
            found << unbalancedQuotes(t.words, quotes);
            found << (frenchSpaces ? ::frenchSpaces(t.words) : noSpaces(t.words));
            if (openingMarks)
                found << ::openingMarks(t.words);
            found.removeDuplicates();
            for (const QString& fault : std::as_const(found))
                faults << QStringLiteral("%1 -- %2\n    %3").arg(t.where, fault, t.words);
        }
        // Each fault on a line of its own: Qt Test shortens a long failure message.
        for (const QString& fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString::number(faults.size()) + QStringLiteral(" faults above")));
    }

    void textsSharingAMenuOrDialogHaveDistinctLetters_data() { addLanguageRows(true); }
    void textsSharingAMenuOrDialogHaveDistinctLetters() {
        QFETCH(QString, language);
        const QList<Message> messages =
            readTs(tsPath(language.isEmpty() ? languages().constFirst() : language));
        QVERIFY(!messages.isEmpty());
        const QList<Group> groups = sharedPlaces(messages);

        // The groups are found: the menus where PlayTable builds them, the windows by their
        // contexts. An empty reading of the source would otherwise check nothing.
        QHash<QString, const Group*> byName;
        for (const Group& g : groups)
            byName.insert(g.name, &g);
        QVERIFY(byName.contains(QStringLiteral("the menu bar")));
        QVERIFY(byName.value(QStringLiteral("the menu bar"))->sources.size() >= 2);
        QVERIFY(byName.contains(QStringLiteral("the Game menu")));
        QVERIFY(byName.value(QStringLiteral("the Game menu"))->sources.size() >= 8);
        QVERIFY(byName.contains(QStringLiteral("the Help menu")));
        for (const char* window : {"RecordsWindow", "JoinDialog", "GuestRequestDialog"})
            QVERIFY2(byName.contains(QStringLiteral("the %1 window").arg(QLatin1String(window))),
                     window);
        QVERIFY(byName.value(QStringLiteral("the RecordsWindow window"))
                    ->qtButtons.contains(QStringLiteral("Close")));

        // Every text with a letter is in a group.
        QStringList faults;
        for (const Message& m : messages) {
            if (accelerators(m.source).isEmpty())
                continue;
            const bool placed = std::any_of(groups.cbegin(), groups.cend(), [&m](const Group& g) {
                return g.context == m.context && g.sources.contains(m.source);
            });
            if (!placed)
                faults << QStringLiteral("%1: \"%2\" is in no menu or dialog of this test: add "
                                         "it to its group")
                              .arg(m.context, m.source);
        }

        // In each group, one letter per text.
        QTranslator qt;
        const bool qtTranslated =
            !language.isEmpty() && qt.load(QStringLiteral("qtbase_") + language,
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        for (const Group& g : groups) {
            QStringList shown;
            for (const QString& source : g.sources) {
                QString text = source;
                if (!language.isEmpty()) {
                    const auto held = std::find_if(
                        messages.cbegin(), messages.cend(), [&g, &source](const Message& m) {
                            return m.context == g.context && m.source == source;
                        });
                    if (held == messages.cend())
                        continue; // not in the .ts file yet: test_translations names it
                    text = held->translation;
                }
                shown << text;
            }
            for (const QString& button : g.qtButtons) {
                const QString text =
                    qtTranslated ? qt.translate("QPlatformTheme", button.toUtf8().constData())
                                 : QString();
                shown << (text.isEmpty() ? button : text);
            }
            QHash<QString, QString> letters;
            for (const QString& text : std::as_const(shown)) {
                const QString letter = accelerators(text);
                if (letter.isEmpty())
                    continue;
                if (!letter.at(0).isLetterOrNumber())
                    faults << QStringLiteral("%1: \"%2\" has \"%3\" as its letter")
                                  .arg(g.name, text, letter);
                const QString key = letter.toUpper();
                if (letters.contains(key))
                    faults << QStringLiteral("%1: \"%2\" and \"%3\" share the letter %4")
                                  .arg(g.name, letters.value(key), text, key);
                letters.insert(key, text);
            }
        }
        for (const QString& fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString::number(faults.size()) + QStringLiteral(" faults above")));
    }
};

QTEST_GUILESS_MAIN(TypographyTest)
#include "test_typography.moc"
