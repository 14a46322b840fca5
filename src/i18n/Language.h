// The language the player reads: picked once from the desktop's list of languages (as Qt
// reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG), among those Pairlore is translated into.
// The same pick chooses the program's texts, Qt's own texts and the help file; English,
// the language of the sources, is what is left when the desktop asks for none of them.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The languages with a translation, as the .ts files name them: "de", "fr", ... "pt_BR".
const QStringList& translatedLanguages();

// The first entry of `uiLanguages` (BCP 47 or POSIX names: "de-AT", "pt_BR", "en-US") that
// Pairlore speaks, as one of translatedLanguages(); empty for English. An entry naming
// English, or C/POSIX, ends the search with English, so a desktop that puts English before
// German reads English. A region Pairlore has no translation for takes its language's one
// ("de-AT" reads "de", "pt-PT" reads "pt_BR").
QString pickLanguage(const QStringList& uiLanguages);

// The pick for the desktop's own list, QLocale::system().uiLanguages().
QString desktopLanguage();

// The language installed by the living Translations object; empty for English.
QString currentLanguage();

// Installs the program's translation and Qt's own (standard buttons, context menus) for a
// language into the application while it lives; an empty language installs nothing. Only
// one lives at a time.
class Translations {
public:
    explicit Translations(const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QString m_previous;
};
