// The modules carry none of the program's own code: no function or variable the program
// defines is defined again in the sounds or the network module, which use the program's
// (inline functions and templates, weak wherever they are used, may be in both). A module
// that linked a second copy of the game's classes would have two of each static and two
// meta-objects per class.
#include <QProcess>
#include <QSet>
#include <QTest>

namespace {

// The C++ symbols `file` defines in code or data (nm's T, D, B and R), read by nm; the
// linker's own (_end, _edata...) and the modules' C entries are no part of the comparison.
QSet<QByteArray> strongSymbols(const QString& file) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), file});
    if (!nm.waitForFinished(60000) || nm.exitCode() != 0)
        return {};
    QSet<QByteArray> symbols;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && fields[1].size() == 1 && QByteArray("TDBR").contains(fields[1]) &&
            fields[2].startsWith("_Z"))
            symbols.insert(fields[2]);
    }
    return symbols;
}

} // namespace

class TestModuleSymbols : public QObject {
    Q_OBJECT

private slots:
    void noModuleDefinesWhatTheProgramDefines_data() {
        QTest::addColumn<QString>("module");
        QTest::newRow("sounds") << QStringLiteral(SOUNDS_MODULE);
        QTest::newRow("network") << QStringLiteral(NETWORK_MODULE);
    }

    void noModuleDefinesWhatTheProgramDefines() {
        QFETCH(QString, module);
        const QSet<QByteArray> program = strongSymbols(QStringLiteral(PROGRAM));
        // The program exports its classes for the modules: the game's session among them.
        QVERIFY(program.contains("_ZN11GameSession5startEv"));
        const QSet<QByteArray> own = strongSymbols(module);
        QVERIFY(!own.isEmpty());
        QStringList twice;
        for (const QByteArray& symbol : own)
            if (program.contains(symbol))
                twice << QString::fromLatin1(symbol);
        twice.sort();
        QVERIFY2(twice.isEmpty(), qPrintable(twice.mid(0, 20).join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestModuleSymbols)
#include "test_module_symbols.moc"
