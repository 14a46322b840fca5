/*
 * Chooses one of the languages built in through PAIRLORE_LANGUAGES and installs its translators
 * into the application. pickLanguage walks the desktop's list in order of preference and returns a
 * name exactly as the build spells it, which Translations then uses to form the catalogue file
 * names. The constructor records the language in g_current and the destructor restores the earlier
 * value, so currentLanguage follows the object's lifetime.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifndef PAIRLORE_LANGUAGES
#error "the build passes PAIRLORE_LANGUAGES, the translated languages separated by commas"
#endif

namespace {

QString g_current;

// "pt_BR" -> "pt"; "de-Latn-AT" -> "de".
QString languagePart(const QString& name) {
    // Splits only at an underscore, so hyphens must already be replaced, as pickLanguage does; a
    // name without one comes back whole.
    return name.section(QLatin1Char('_'), 0, 0).toLower();
}

// Installs a translator for `file` from `folder`, or returns none when there is no such file.
std::unique_ptr<QTranslator> install(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    // Qt keeps only the pointer, so the returned owner has to outlive the installation.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

const QStringList& translatedLanguages() {
    static const QStringList languages =
        QString::fromLatin1(PAIRLORE_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return languages;
}

QString pickLanguage(const QStringList& uiLanguages) {
    for (QString name : uiLanguages) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "de_DE.UTF-8", "sr_RS@latin": the encoding and the variant play no part.
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        const QString language = languagePart(name);
        if (language.isEmpty())
            continue;
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            return {};
        // The exact region first, then any translation of the language.
        for (const QString& translated : translatedLanguages()) {
            if (name.compare(translated, Qt::CaseInsensitive) == 0)
                return translated;
        }
        // Reached only when no entry fits exactly; if several regions of a language are built in,
        // the first in PAIRLORE_LANGUAGES wins.
        for (const QString& translated : translatedLanguages()) {
            if (languagePart(translated) == language)
                return translated;
        }
    }
    return {};
}

QString desktopLanguage() {
    return pickLanguage(QLocale::system().uiLanguages());
}

QString currentLanguage() {
    return g_current;
}

Translations::Translations(const QString& language)
    : m_previous(g_current) {
    if (language.isEmpty())
        return;
    m_program = install(QStringLiteral("pairlore_") + language, QStringLiteral(":/i18n"));
    m_qt = install(QStringLiteral("qtbase_") + language,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt's catalogue alone does not count: without the program's own texts the recorded language
    // stays as it was.
    if (m_program)
        g_current = language;
}

Translations::~Translations() {
    // Both are taken out of the application here, before the members holding them are destroyed.
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    g_current = m_previous;
}
