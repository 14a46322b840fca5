// Prints the language picked from this process's environment and one text in it, so a test
// can start it under different locale variables (Qt reads them once, at the start).
#include "Language.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const Translations translations(desktopLanguage());
    QTextStream(stdout) << currentLanguage() << '\n'
                        << QCoreApplication::translate("PlayTable", "&Game") << '\n';
    return 0;
}
