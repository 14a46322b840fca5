// The translations as files: every text of the sources is in every .ts file, translated,
// with its placeholders and its one accelerator; the built .qm files answer every text; the
// help's translations (translations/help/*.po) hold every paragraph of the English help as it
// is today, each with the links of its English paragraph, and the pages written from them keep
// the English one's anchors and links; and the language is picked from the desktop's list as
// Qt reads it from the locale variables.
#include "Language.h"
#include "TranslationFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace i18n_files;

namespace {

// The placeholders %1..%99 of a text, sorted, each once.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%\\d{1,2}"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found << match.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

void addLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

QSet<QString> keys(const QList<Message>& messages) {
    QSet<QString> set;
    for (const Message& m : messages)
        set.insert(m.context + QLatin1Char('|') + m.source + QLatin1Char('|') + m.comment);
    return set;
}

// The anchors of a help file: every id and name, and every link within the file.
QStringList anchors(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(missing %1)").arg(path)};
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression pattern(
        QStringLiteral("\\b(id|name|href)\\s*=\\s*\"(#?[^\"]*)\""));
    QStringList found;
    for (const auto& match : pattern.globalMatch(html)) {
        const QString value = match.captured(2);
        if (match.captured(1) != QLatin1String("href") || value.startsWith(QLatin1Char('#')))
            found << match.captured(1) + QLatin1Char('=') + value;
    }
    return found;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslatedWithItsPlaceholdersAndAccelerator_data() { addLanguageRows(); }
    void everyTextIsTranslatedWithItsPlaceholdersAndAccelerator() {
        QFETCH(QString, language);
        const QList<Message> messages = readTs(tsPath(language));
        QVERIFY2(!messages.isEmpty(), qPrintable(tsPath(language)));
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(" ") + where));
            QVERIFY2(!m.translation.isEmpty(), qPrintable(where));
            QCOMPARE(placeholders(m.translation), placeholders(m.source));
            QCOMPARE(accelerators(m.translation).size(), accelerators(m.source).size());
            QCOMPARE(m.translation.count(QLatin1Char('\r')), m.source.count(QLatin1Char('\r')));
        }
    }

    void theTsFilesHoldEveryTextOfTheSources() {
        // What lupdate finds in the sources today must be what the .ts files hold: a new or
        // changed text shows here until the .ts files are brought up to date and translated.
        QTemporaryDir folder;
        const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(LUPDATE),
                      {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral("-extensions"),
                       QStringLiteral("cpp,h"), QStringLiteral(PAIRLORE_SOURCE_DIR "/src"),
                       QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QSet<QString> sources = keys(readTs(fresh));
        QVERIFY(sources.size() > 100);
        for (const QString& language : languages()) {
            const QSet<QString> held = keys(readTs(tsPath(language)));
            QVERIFY2(held == sources,
                     qPrintable(language + QStringLiteral(": missing ") +
                                QStringList((sources - held).values()).join(QStringLiteral("; ")) +
                                QStringLiteral(" / not in the sources ") +
                                QStringList((held - sources).values()).join(QStringLiteral("; "))));
        }
    }

    void theBuiltTranslationsAnswerEveryText_data() { addLanguageRows(); }
    void theBuiltTranslationsAnswerEveryText() {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("pairlore_") + language, QStringLiteral(":/i18n")));
        for (const Message& m : readTs(tsPath(language))) {
            QCOMPARE(translator.translate(
                         m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                         m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData()),
                     m.translation);
        }
    }

    void everyHelpParagraphIsTranslated() {
        // po4a merges the paragraphs of the English help as it is now into a copy of every
        // translation: a paragraph changed since it was translated comes out fuzzy, a new one
        // untranslated. Either needs a translator before the help pages are whole again.
        QTemporaryDir merged;
        QVERIFY(merged.isValid());
        QVERIFY(QDir(merged.path()).mkpath(QStringLiteral("translations/help")));
        const QString source = QStringLiteral(PAIRLORE_SOURCE_DIR);
        QProcess po4a;
        po4a.setProcessChannelMode(QProcess::MergedChannels);
        po4a.setWorkingDirectory(merged.path());
        po4a.start(QStringLiteral(PO4A),
                   {QStringLiteral("--no-translations"), QStringLiteral("--srcdir"), source,
                    QStringLiteral("--destdir"), merged.path(),
                    source + QStringLiteral("/translations/help/po4a.cfg")});
        QVERIFY(po4a.waitForFinished(120000));
        QVERIFY2(po4a.exitCode() == 0, po4a.readAll().constData());
        QStringList unfinished;
        for (const QString& language : languages()) {
            const QString name = QStringLiteral("/translations/help/%1.po").arg(language);
            const QString path =
                QFile::exists(merged.path() + name) ? merged.path() + name : source + name;
            const QList<PoEntry> entries = readPo(path);
            QVERIFY2(entries.size() > 100, qPrintable(path));
            for (const PoEntry& e : entries) {
                // Two translations of one text, joined by msgcat's markers when a text shared
                // by two places was merged, would show on the page markers and all.
                const bool joined = e.msgstr.contains(QStringLiteral("#-#-#-#-#"));
                if (e.fuzzy || e.msgstr.isEmpty() || joined)
                    unfinished << QStringLiteral("%1 (%2): %3")
                                      .arg(language,
                                           e.fuzzy  ? QStringLiteral("changed")
                                           : joined ? QStringLiteral("two translations joined")
                                                    : QStringLiteral("new"),
                                           e.msgid.left(120));
            }
        }
        QVERIFY2(unfinished.isEmpty(),
                 qPrintable(QStringLiteral("help paragraphs to translate (run the "
                                           "update_help_translations target):\n") +
                            unfinished.join(QLatin1Char('\n'))));
    }

    void everyHelpFileHasTheEnglishAnchors_data() { addLanguageRows(); }
    void everyHelpFileHasTheEnglishAnchors() {
        QFETCH(QString, language);
        const QStringList english =
            anchors(QStringLiteral(PAIRLORE_SOURCE_DIR "/data/Pairlore.html"));
        QVERIFY(english.contains(QStringLiteral("id=contents")) ||
                english.contains(QStringLiteral("name=contents")));
        QCOMPARE(anchors(QStringLiteral(PAIRLORE_BUILD_DIR "/Pairlore_%1.html").arg(language)),
                 english);
    }

    void everyHelpParagraphKeepsItsLinks() {
        // A translated paragraph carries the links of its English one: a reference to another
        // section ("see Records") left as plain words is a link the reader of that language
        // never gets. The order may change with the sentence; the targets may not.
        QStringList lost;
        for (const QString& language : languages()) {
            const QList<PoEntry> entries = readPo(poPath(language));
            QVERIFY2(entries.size() > 100, qPrintable(poPath(language)));
            for (const PoEntry& e : entries) {
                if (e.msgstr.isEmpty())
                    continue; // untranslated: everyHelpParagraphIsTranslated names it
                QStringList english = linkTargets(e.msgid);
                QStringList translated = linkTargets(e.msgstr);
                english.sort();
                translated.sort();
                if (translated != english)
                    lost << QStringLiteral("%1: [%2] instead of [%3] in \"%4\"")
                                .arg(language, translated.join(QLatin1Char(' ')),
                                     english.join(QLatin1Char(' ')), e.msgid.left(100));
            }
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    }

    void everyHelpPageHasTheEnglishLinks_data() { addLanguageRows(); }
    void everyHelpPageHasTheEnglishLinks() {
        // Every link of the English page, outside ones too, and each one lands: the section
        // it names is on the page.
        QFETCH(QString, language);
        const auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString englishPage = read(QStringLiteral(PAIRLORE_SOURCE_DIR "/data/Pairlore.html"));
        const QString page =
            read(QStringLiteral(PAIRLORE_BUILD_DIR "/Pairlore_%1.html").arg(language));
        QVERIFY(!page.isEmpty());
        QStringList english = linkTargets(englishPage);
        QStringList links = linkTargets(page);
        QVERIFY(english.size() >= 30);
        english.sort();
        links.sort();
        QCOMPARE(links, english);
        for (const QString& target : links) {
            if (!target.startsWith(QLatin1Char('#')))
                continue;
            const QString name = target.mid(1);
            QVERIFY2(page.contains(QStringLiteral("id=\"%1\"").arg(name)) ||
                         page.contains(QStringLiteral("name=\"%1\"").arg(name)),
                     qPrintable(target));
        }
    }

    void theLanguageIsTheFirstOneTranslated_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("picked");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("POSIX name with encoding") << QStringList{"fr_CA.UTF-8"} << "fr";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Latin American Spanish") << QStringList{"es-419"} << "es";
        QTest::newRow("Swiss Italian") << QStringList{"it-CH"} << "it";
        QTest::newRow("Flemish") << QStringList{"nl-BE"} << "nl";
        QTest::newRow("Polish, bare") << QStringList{"pl"} << "pl";
        QTest::newRow("untranslated first") << QStringList{"sv-SE", "fr-FR"} << "fr";
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("nothing translated") << QStringList{"ja-JP", "ko"} << "";
        QTest::newRow("empty list") << QStringList{} << "";
    }
    void theLanguageIsTheFirstOneTranslated() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, picked);
        QCOMPARE(pickLanguage(uiLanguages), picked);
    }

    void theDesktopLocaleChoosesTheLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("gameMenu");
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de"
                              << "&Spiel";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << "fr"
            << "&Partie";
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LC_ALL=it_IT.UTF-8"} << "it"
            << "&Partita";
        QTest::newRow("LANGUAGE list first")
            << QStringList{"LANGUAGE=pl:de", "LANG=de_DE.UTF-8"} << "pl"
            << "&Gra";
        QTest::newRow("LANGUAGE English before German")
            << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << ""
            << "&Game";
        QTest::newRow("Brazil") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR"
                                << "&Jogo";
        QTest::newRow("C") << QStringList{"LANG=C"} << ""
                           << "&Game";
        QTest::newRow("untranslated language") << QStringList{"LANG=sv_SE.UTF-8"} << ""
                                               << "&Game";
    }
    void theDesktopLocaleChoosesTheLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QFETCH(QString, gameMenu);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        for (const QString& entry : environment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(LANGUAGE_PROBE), {});
        QVERIFY(probe.waitForFinished(30000));
        const QStringList lines =
            QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines[0], language);
        QCOMPARE(lines[1], gameMenu);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "test_translations.moc"
