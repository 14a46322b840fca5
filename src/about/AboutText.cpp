/*
 * Builds the About box's strings anew on each call, so translated parts follow the translators
 * installed at that moment. The functions share no state; the title line and the caption both take
 * the name from programTitle(). Translated texts are looked up in the "AboutText" context with the
 * English wording as the key, so editing that wording here loses its translation, and the English
 * is shown, until the catalogues are updated to match.
 */
#include "AboutText.h"

#include <QCoreApplication>
#include <QStringList>

#ifndef PAIRLORE_VERSION_MAJOR
#error "the build passes PAIRLORE_VERSION_MAJOR, _MINOR and _PATCH"
#endif

namespace about {

// Left untranslated and passed to the other texts as an argument, so the name is the same in every
// language that keeps the placeholder.
QString programTitle() {
    return QStringLiteral("Pairlore");
}

QString titleLine() {
    // The pointer size tells the word size of the build, not of the system it runs on: 4 bytes
    // give 32 and 8 bytes give 64.
    constexpr int bits = static_cast<int>(sizeof(void*) * 8);
    // QString::number ignores the user's locale, so the version has the same digits everywhere.
    const QString version = QString::number(PAIRLORE_VERSION_MAJOR) + QLatin1Char('.') +
                            QString::number(PAIRLORE_VERSION_MINOR) + QLatin1Char('.') +
                            QString::number(PAIRLORE_VERSION_PATCH);
    //: %1 is the program's title, %2 its version ("2.0.5"), %3 the word size (32 or 64).
    return QCoreApplication::translate("AboutText", "%1 Version %2 (%3bit)")
        .arg(programTitle(), version, QString::number(bits));
}

QString aboutCaption() {
    return QCoreApplication::translate("AboutText", "%1 - About").arg(programTitle());
}

// The five parts are separate catalogue entries, and nothing is added between them. A translation
// that drops the blank at its end runs two sentences together. The last blank stays in the result
// as well.
QString carewareText() {
    // Each part carries its own trailing blank so they can be joined as they are.
    QString text;
    text += QCoreApplication::translate(
        "AboutText", "Authors of shareware usually ask the people who keep their programs "
                     "to pay them something for the work. ");
    text += QCoreApplication::translate(
        "AboutText", "Pairlore asks for something else, an idea we call Careware. ");
    text += QCoreApplication::translate(
        "AboutText", "If you keep \"Pairlore\" and play it, please give five dollars to a "
                     "person in need: ");
    text += QCoreApplication::translate(
        "AboutText", "a neighbour who is having a hard time, someone sleeping rough in your "
                     "town, or a charity that helps people near you. ");
    text += QCoreApplication::translate(
        "AboutText", "No one will check, and that is the point: the payment is a kindness, "
                     "and the person who receives it is the one who matters. ");
    return text;
}

// The order of this list is the order on the screen. Entries in QStringLiteral read the same in
// every language, while those passed through translate() depend on the catalogue. The list is
// local and not static, because a stored copy would keep the language of the first call.
QString licenceText() {
    const QStringList paragraphs{
        QStringLiteral("Copyright (c) 2026 The Pairlore developers"),

        QStringLiteral(
            "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR "
            "IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS "
            "FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. There is no warranty that the "
            "software will meet your needs, that it will run without interruption or free of "
            "errors, or that defects in it will be corrected. No representation is made about "
            "the correctness, accuracy or reliability of the results you get from using it. No "
            "advice or information, spoken or written, that you receive from the authors "
            "creates a warranty."),

        QStringLiteral(
            "IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES "
            "OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING "
            "FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE "
            "SOFTWARE."),

        QStringLiteral(
            "Permission is hereby granted, free of charge, to any person obtaining a copy of "
            "this software and associated documentation files (the \"Software\"), to deal in the "
            "Software without restriction, including without limitation the rights to use, "
            "copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the "
            "Software, and to permit persons to whom the Software is furnished to do so, subject "
            "to the following conditions:"),

        QStringLiteral("The above copyright notice and this permission notice shall be included "
                       "in all copies or substantial portions of the Software."),

        // The licence itself (above) stays in English, as licences usually do; the notices
        // below are the program's own words and are translated.
        QCoreApplication::translate(
            "AboutText",
            "Pairlore uses the Qt toolkit, © The Qt Company Ltd and other contributors, under "
            "the GNU Lesser General Public License version 3 (LGPLv3). Where Qt is "
            "redistributed with Pairlore, it goes with its makers' copyright lines and "
            "licences."),

        QCoreApplication::translate("AboutText",
                                    "All other trademarks and service marks are the property "
                                    "of their respective owners."),
    };
    // The separator goes only between entries, so the text neither starts nor ends with an empty
    // line, and a new paragraph needs no line breaks of its own.
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString disclaimerText() {
    return QCoreApplication::translate("AboutText", "Pairlore is © 2026 The Pairlore developers.");
}

} // namespace about
