// The settings file when what stands at its place is not what it should be: links, FIFOs,
// folders and devices, a huge file, a byte order mark, odd folder names and homes. Nothing
// that is not ours is read past a bound or replaced, and nothing waits forever.
#include "DefaultSettingsLines.h"
#include "ManageINIFile.h"
#include "NativePath.h"
#include "OptionValues.h"
#include "RecordingWindow.h"
#include "SettingsCodec.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// The frame of the window before anything is read.
constexpr WindowPlacement kStartFrame{1500, 3000, 150, 300};

// A whole settings file naming player one `name`.
QByteArray settingsNaming(const QString& name) {
    QStringList lines = kDefaultOptionLines;
    lines[3] = QStringLiteral("Player 1 Person Name = ") + name;
    lines << "Height = 6075"
          << "Width  = 9315"
          << "Top    = 600"
          << "Left   = 900";
    return encodeSettingsLines(lines);
}

// What stands at a path, with the link itself and the kind of what it leads to.
QString kindAt(const QString& path) {
    const QByteArray native = nativePath(path);
    struct stat own {};
    if (::lstat(native.constData(), &own) != 0)
        return QStringLiteral("none");
    QString kind;
    if (S_ISLNK(own.st_mode)) {
        kind = QStringLiteral("link to ");
        if (::stat(native.constData(), &own) != 0)
            return kind + QStringLiteral("nothing");
    }
    if (S_ISREG(own.st_mode))
        return kind + QStringLiteral("file");
    if (S_ISDIR(own.st_mode))
        return kind + QStringLiteral("folder");
    if (S_ISFIFO(own.st_mode))
        return kind + QStringLiteral("fifo");
    if (S_ISCHR(own.st_mode))
        return kind + QStringLiteral("char device");
    if (S_ISSOCK(own.st_mode))
        return kind + QStringLiteral("socket");
    return kind + QStringLiteral("other");
}

// Bytes this process has read through read() and its kin so far (reading them adds a few
// hundred of its own, hence kReadSlack).
constexpr qint64 kReadSlack = 4096;
qint64 bytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

class SettingsHostileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString path; // Pairlore.ini in dir

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        path = dir->filePath("Pairlore.ini");
    }

    // Each of the three modes on what stands at the path. A link to a whole settings file
    // is read and updated through the link; anything else that is not a regular file is
    // neither read (no hang on a FIFO or device) nor replaced, and neither is a link to it
    // or to a file that is not a settings file.
    void whatStandsAtThePath_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("readsStoredName");
        QTest::addColumn<bool>("updated");
        QTest::newRow("link to a settings file elsewhere") << "link-settings" << true << true;
        QTest::newRow("link to a file that is not a settings file")
            << "link-other" << false << false;
        // Read as damage is read (the lines before the bad one apply), but never written.
        QTest::newRow("link to a damaged settings file") << "link-damaged" << true << false;
        QTest::newRow("dangling link") << "link-nothing" << false << false;
        QTest::newRow("FIFO") << "fifo" << false << false;
        QTest::newRow("link to a FIFO") << "link-fifo" << false << false;
        QTest::newRow("folder") << "folder" << false << false;
        QTest::newRow("link to a folder") << "link-folder" << false << false;
        QTest::newRow("character device") << "char-device" << false << false;
        QTest::newRow("link to a character device (/dev/null)")
            << "link-dev-null" << false << false;
        QTest::newRow("socket") << "socket" << false << false;
    }

    void whatStandsAtThePath() {
        QFETCH(QString, setup);
        QFETCH(bool, readsStoredName);
        QFETCH(bool, updated);
        const QByteArray native = nativePath(path);
        const QString elsewhere = dir->filePath("elsewhere");
        QByteArray targetBefore;
        if (setup == "link-settings" || setup == "link-other" || setup == "link-damaged") {
            targetBefore = setup == "link-settings" ? settingsNaming("Stored")
                           : setup == "link-other"
                               ? QByteArray("root:x:0:0:root:/root:/bin/sh\nnot ours\n")
                               : settingsNaming("Stored").replace("Skill = 5", "Skill = x");
            QVERIFY(writeFile(elsewhere, targetBefore));
            QVERIFY(QFile::link(elsewhere, path));
        } else if (setup == "link-nothing") {
            QVERIFY(QFile::link(elsewhere, path));
        } else if (setup == "fifo" || setup == "link-fifo") {
            const QString at = setup == "fifo" ? path : elsewhere;
            QCOMPARE(::mkfifo(nativePath(at).constData(), 0600), 0);
            if (setup == "link-fifo")
                QVERIFY(QFile::link(elsewhere, path));
        } else if (setup == "folder" || setup == "link-folder") {
            QVERIFY(QDir().mkpath(setup == "folder" ? path : elsewhere));
            if (setup == "link-folder")
                QVERIFY(QFile::link(elsewhere, path));
        } else if (setup == "char-device") {
            // The same device as /dev/null, made inside the temporary folder.
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("cannot make a device node here (needs root); the link to /dev/null "
                      "row covers a device");
        } else if (setup == "link-dev-null") {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        } else if (setup == "socket") {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(native.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
            const bool bound =
                ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            QVERIFY(bound);
        }
        const QString kindBefore = kindAt(path);

        OptionValues options;
        RecordingWindow window(kStartFrame);
        ProcessINIFile(SettingsMode::Read, options, window, path);
        QCOMPARE(options.player[1].typedName == "Stored", readsStoredName);
        options.player[1].typedName = "Changed";
        options.SaveOptionsOnExitCheck = true;
        ProcessINIFile(SettingsMode::WriteEverything, options, window, path);
        ProcessINIFile(SettingsMode::WritePositionOnly, options, window, path);

        QCOMPARE(kindAt(path), kindBefore);
        if (!targetBefore.isEmpty()) {
            const QByteArray targetAfter = fileContents(elsewhere);
            QCOMPARE(targetAfter.contains("Player 1 Person Name = Changed\r\n"), updated);
            if (!updated)
                QCOMPARE(targetAfter, targetBefore);
            QCOMPARE(kindAt(elsewhere), QStringLiteral("file"));
        }
        if (setup == "link-nothing")
            QCOMPARE(kindAt(elsewhere), QStringLiteral("none"));
        // Nothing of ours was left beside either.
        const QStringList entries =
            QDir(dir->path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        for (const QString& entry : entries)
            QVERIFY2(entry == "Pairlore.ini" || entry == "elsewhere", qPrintable(entry));
    }

    // What stands in the program folder that is not ours sends the settings to the
    // configuration folder, as a folder that cannot be written does.
    void whatIsNotOursMovesTheSettingsToTheConfigFolder_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("config");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("settings file") << "file" << false;
        QTest::newRow("link to a settings file") << "link-settings" << false;
        QTest::newRow("link to another file") << "link-other" << true;
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("folder") << "folder" << true;
        QTest::newRow("link to /dev/null") << "link-dev-null" << true;
    }
    void whatIsNotOursMovesTheSettingsToTheConfigFolder() {
        QFETCH(QString, setup);
        QFETCH(bool, config);
        const QString program = dir->filePath("program");
        const QString configFolder = dir->filePath("config");
        QVERIFY(QDir().mkpath(program));
        const QString programFile = program + "/Pairlore.ini";
        const QString elsewhere = dir->filePath("elsewhere");
        if (setup == "file") {
            QVERIFY(writeFile(programFile, settingsNaming("Stored")));
        } else if (setup == "link-settings" || setup == "link-other") {
            QVERIFY(writeFile(elsewhere,
                              setup == "link-settings" ? settingsNaming("Stored") : "not ours\n"));
            QVERIFY(QFile::link(elsewhere, programFile));
        } else if (setup == "fifo") {
            QCOMPARE(::mkfifo(nativePath(programFile).constData(), 0600), 0);
        } else if (setup == "folder") {
            QVERIFY(QDir().mkpath(programFile));
        } else if (setup == "link-dev-null") {
            QVERIFY(QFile::link("/dev/null", programFile));
        }
        const QString file = resolveSettingsFile(program, configFolder);
        QCOMPARE(file, config ? configFolder + "/Pairlore.ini" : programFile);
    }

    // A file far larger than any settings file, without a line break: no more than the cap
    // is read, and it is damage like any other (the defaults are written over it).
    void aHugeFileIsReadOnlyToTheCap() {
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray block(1024 * 1024, 'x');
            for (int mb = 0; mb < 10; ++mb)
                QCOMPARE(file.write(block), block.size());
        }
        const qint64 before = bytesReadSoFar();
        QVERIFY(before >= 0);
        OptionValues options;
        RecordingWindow window(kStartFrame);
        ProcessINIFile(SettingsMode::Read, options, window, path);
        const qint64 read = bytesReadSoFar() - before;
        QVERIFY2(read <= kSettingsFileCap + 1 + kReadSlack, qPrintable(QString::number(read)));
        QCOMPARE(options.player[1].typedName, "Player One");
        QVERIFY(fileContents(path).startsWith("[Pairlore]\r\n \r\nPlayer 1 = Person\r\n"));
    }

    // Whole lines within the cap are read; the line cut by it is not.
    void theCapKeepsOnlyWholeLines_data() {
        QTest::addColumn<int>("padding"); // bytes of the long line after the 23 lines
        QTest::addColumn<bool>("whole");
        QTest::newRow("23 lines, then a long tail") << int(2 * kSettingsFileCap) << true;
        QTest::newRow("a name running past the cap") << -1 << false;
    }
    void theCapKeepsOnlyWholeLines() {
        QFETCH(int, padding);
        QFETCH(bool, whole);
        QByteArray bytes = settingsNaming("Stored");
        if (padding > 0)
            bytes += QByteArray(padding, 'z');
        else // a file the program would never write: its name line alone passes the cap
            bytes.replace("Person Name = Stored",
                          "Person Name = Stored" + QByteArray(int(kSettingsFileCap), 'z'));
        QVERIFY(writeFile(path, bytes));
        QByteArray read;
        QVERIFY(readSettingsBytes(path, read));
        QVERIFY(read.size() <= kSettingsFileCap);
        QVERIFY(read.isEmpty() || read.endsWith('\n'));
        QStringList lines = decodeSettingsLines(read, kSettingsLineCount);
        QCOMPARE(isWholeSettingsFile(lines), whole);
    }

    // The one-time copy to the configuration folder reads no more than the cap either, even
    // of a sparse file of 40 GB.
    void theCopyToTheConfigFolderIsBounded() {
        const QString program = dir->filePath("program");
        const QString config = dir->filePath("config");
        QVERIFY(QDir().mkpath(program));
        const QByteArray huge = nativePath(program + "/Pairlore.ini");
        const int fd = ::open(huge.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        const bool sparse = ::ftruncate(fd, off_t(40) * 1024 * 1024 * 1024) == 0;
        ::close(fd);
        if (!sparse)
            QSKIP("this file system cannot hold a sparse file of 40 GB");
        const qint64 before = bytesReadSoFar();
        const QString file =
            resolveSettingsFile(program, config, [&](const QString& f) { return f != program; });
        const qint64 read = bytesReadSoFar() - before;
        QVERIFY2(read <= kSettingsFileCap + 1 + kReadSlack, qPrintable(QString::number(read)));
        QCOMPARE(file, config + "/Pairlore.ini");
        OptionValues options;
        RecordingWindow window(kStartFrame);
        ProcessINIFile(SettingsMode::Read, options, window, file);
        QVERIFY(fileContents(file).startsWith("[Pairlore]\r\n"));
    }

    // An editor's byte order mark is not part of line 1 and is not written back.
    void aByteOrderMarkIsDropped() {
        QVERIFY(writeFile(path, "\xEF\xBB\xBF" + settingsNaming("Stored")));
        QCOMPARE(decodeSettingsLines(fileContents(path), 1), QStringList{"[Pairlore]"});
        OptionValues options;
        RecordingWindow window(kStartFrame);
        ProcessINIFile(SettingsMode::Read, options, window, path);
        QCOMPARE(options.player[1].typedName, "Stored");
        ProcessINIFile(SettingsMode::WritePositionOnly, options, window, path);
        QVERIFY(fileContents(path).startsWith("[Pairlore]\r\n"));
    }

    // A program folder whose name is not UTF-8 is an ordinary writable folder: the file is
    // read and written there under its real name.
    void aFolderNameThatIsNotUtf8() {
        const QByteArray programBytes = nativePath(dir->path()) + "/prog\xFF\xE9-\xF0\x9F\x92\x80";
        QCOMPARE(::mkdir(programBytes.constData(), 0755), 0);
        const QString program = pathFromNative(programBytes);
        QCOMPARE(nativePath(program), programBytes);
        const QString config = dir->filePath("config");
        const QString file = resolveSettingsFile(program, config);
        QCOMPARE(nativePath(file), programBytes + "/Pairlore.ini");
        OptionValues options;
        RecordingWindow window(kStartFrame);
        ProcessINIFile(SettingsMode::Read, options, window, file);
        struct stat info {};
        QCOMPARE(::stat((programBytes + "/Pairlore.ini").constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QVERIFY(!QFile::exists(config + "/Pairlore.ini"));
        // Qt cannot name this folder to remove it with the rest.
        QCOMPARE(::unlink((programBytes + "/Pairlore.ini").constData()), 0);
        QCOMPARE(::rmdir(programBytes.constData()), 0);
    }

    void nativePathsKeepEveryByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QByteArray("/opt/pairlore");
        QTest::newRow("UTF-8") << QByteArray("/home/zo\xC3\xAB/\xE5\xB1\xB1");
        QTest::newRow("Latin-1 bytes") << QByteArray("/games/caf\xE9");
        QTest::newRow("a lone continuation byte") << QByteArray("/a\x80z");
        QTest::newRow("an encoded surrogate") << QByteArray("/x\xED\xA0\x80");
        QTest::newRow("overlong slash") << QByteArray("/x\xC0\xAF");
        QTest::newRow("emoji whose low half looks like an escape")
            << QByteArray("/\xF0\x9F\x92\x80");
        QTest::newRow("cut sequence at the end") << QByteArray("/x\xE5\xB1");
    }
    void nativePathsKeepEveryByte() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(nativePath(pathFromNative(bytes)), bytes);
    }

    // The user's configuration folder (settings) and data folder (records) follow the same
    // rules, each from its own variable; UNDER stands for .config and .local/share.
    void userFolders_data() {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("folder"); // HOMEDIR stands for a real folder
        QTest::newRow("home") << QByteArray("HOMEDIR") << QByteArray() << "HOMEDIR/UNDER/Pairlore";
        QTest::newRow("home with a slash")
            << QByteArray("HOMEDIR/") << QByteArray() << "HOMEDIR/UNDER/Pairlore";
        QTest::newRow("XDG variable")
            << QByteArray("HOMEDIR") << QByteArray("/etc/xdg-user") << "/etc/xdg-user/Pairlore";
        QTest::newRow("relative XDG variable is ignored")
            << QByteArray("HOMEDIR") << QByteArray("conf") << "HOMEDIR/UNDER/Pairlore";
        QTest::newRow("no HOME") << QByteArray() << QByteArray() << "";
        QTest::newRow("relative HOME") << QByteArray("home/u") << QByteArray() << "";
        QTest::newRow("relative HOME and XDG variable")
            << QByteArray("home/u") << QByteArray("data") << "";
        QTest::newRow("HOME that does not exist")
            << QByteArray("/nonexistent/pairlore-home") << QByteArray() << "";
        QTest::newRow("no HOME, absolute XDG variable")
            << QByteArray() << QByteArray("/srv/conf") << "/srv/conf/Pairlore";
    }
    void userFolders() {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdg);
        QFETCH(QString, folder);
        const QByteArray real = nativePath(dir->path());
        home.replace("HOMEDIR", real);
        folder.replace("HOMEDIR", dir->path());
        const auto environment = [&](const char* variable) {
            return [&, variable](const char* name) {
                return QByteArray(name) == "HOME"     ? home
                       : QByteArray(name) == variable ? xdg
                                                      : QByteArray();
            };
        };
        QCOMPARE(::userConfigFolder(environment("XDG_CONFIG_HOME")),
                 QString(folder).replace(QStringLiteral("UNDER"), QStringLiteral(".config")));
        QCOMPARE(::userDataFolder(environment("XDG_DATA_HOME")),
                 QString(folder).replace(QStringLiteral("UNDER"), QStringLiteral(".local/share")));
    }

    // What the program writes it reads back whole, whatever the names it was given: the
    // file stays within the read's cap and every line of it applies. Names longer than a
    // name box takes are cut to its limit when read; with "Save Options on Exit = No" the
    // lines as read go back, so their names must not grow past the cap either.
    void whatIsWrittenIsReadBackWhole_data() {
        QTest::addColumn<SettingsMode>("mode");
        QTest::addColumn<QByteArray>("file");   // the file before, if any
        QTest::addColumn<QString>("name");      // player one's typed name held, if any
        QTest::addColumn<QString>("nameAfter"); // player one's name read back
        const QString pasted(32767, QLatin1Char('x'));
        const QString clamped(kMaxNameLength, QLatin1Char('x'));
        // Latin-1 bytes that become two bytes each in UTF-8: 20,000 of them in each name and
        // the back's name make a file just under the cap that would double when written.
        QStringList lines = kDefaultOptionLines;
        const QByteArray latin1(20000, '\xe9');
        QByteArray file;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const bool padded = i == 3 || i == 7 || i == 15; // the names and the back's name
            file +=
                (padded ? line.left(line.indexOf(u'=') + 2).toLatin1() + latin1 : line.toLatin1()) +
                "\r\n";
        }
        file += "Height = 6075\r\nWidth  = 9315\r\nTop    = 600\r\nLeft   = 900\r\n";
        QVERIFY(file.size() < kSettingsFileCap);
        const QString eAcute(kMaxNameLength, QChar(0xe9));
        QTest::newRow("a pasted name, everything saved")
            << SettingsMode::WriteEverything << QByteArray() << pasted << clamped;
        QTest::newRow("a pasted name, only the position saved")
            << SettingsMode::WritePositionOnly << settingsNaming(QStringLiteral("Ann")) << pasted
            << "Ann";
        QTest::newRow("Latin-1 names, everything saved")
            << SettingsMode::WriteEverything << file << QString() << eAcute;
        QTest::newRow("Latin-1 names, only the position saved")
            << SettingsMode::WritePositionOnly << file << QString() << eAcute;
        const QString wide = QString(20000, QChar(0xffe6)); // three bytes each in UTF-8
        QTest::newRow("wide characters in a name")
            << SettingsMode::WriteEverything << QByteArray() << wide << wide.left(kMaxNameLength);
        QString astral;
        for (int i = 0; i < 40; ++i)
            astral += QString::fromUcs4(U"\U0001F600", 1);
        QTest::newRow("a cut never splits a surrogate pair")
            << SettingsMode::WriteEverything << QByteArray() << astral
            << astral.left(kMaxNameLength);
        // Cut at its limit, this stored name ends in a blank, which a read never keeps.
        const QString blankAtTheCut = QString(kMaxNameLength - 1, QLatin1Char('x')) + " tail";
        QTest::newRow("a cut that ends at a blank")
            << SettingsMode::WriteEverything << settingsNaming(blankAtTheCut) << QString()
            << blankAtTheCut.left(kMaxNameLength - 1);
    }
    void whatIsWrittenIsReadBackWhole() {
        QFETCH(SettingsMode, mode);
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QFETCH(QString, nameAfter);
        OptionValues options;
        RecordingWindow window(kStartFrame);
        if (!file.isEmpty()) {
            QVERIFY(writeFile(path, file));
            ProcessINIFile(SettingsMode::Read, options, window, path);
        }
        if (!name.isEmpty())
            options.player[1].typedName = name;
        ProcessINIFile(mode, options, window, path);
        const QByteArray written = fileContents(path);
        QVERIFY2(written.size() <= kSettingsFileCap, qPrintable(QString::number(written.size())));
        QStringList lines;
        QVERIFY(readSettingsFile(path, kSettingsLineCount, lines));
        QVERIFY(isWholeSettingsFile(lines));
        OptionValues again;
        RecordingWindow frame(kStartFrame);
        ProcessINIFile(SettingsMode::Read, again, frame, path);
        QCOMPARE(again.player[1].typedName, nameAfter);
        if (name.isEmpty()) // the name as first read is the name read back
            QCOMPARE(options.player[1].typedName, nameAfter);
        QVERIFY(again.player[2].typedName.size() <= kMaxNameLength);
        QVERIFY(again.backName.size() <= kMaxNameLength);
        QVERIFY(!again.player[1].typedName.back().isHighSurrogate());
        // The read took the file as it was: nothing was written afresh from the defaults.
        QCOMPARE(fileContents(path), written);
    }

    // Neither folder can be written: a settings file in the configuration folder is still
    // read, rather than starting from the defaults.
    void readOnlyFoldersStillReadTheConfigFolder() {
        const QString program = dir->filePath("program");
        const QString config = dir->filePath("config");
        QVERIFY(QDir().mkpath(program));
        QVERIFY(QDir().mkpath(config));
        QVERIFY(writeFile(config + "/Pairlore.ini", settingsNaming("Stored")));
        const QString file =
            resolveSettingsFile(program, config, [](const QString&) { return false; });
        QCOMPARE(file, config + "/Pairlore.ini");
        OptionValues options;
        RecordingWindow window(kStartFrame);
        ProcessINIFile(SettingsMode::Read, options, window, file);
        QCOMPARE(options.player[1].typedName, "Stored");
    }
};

QTEST_GUILESS_MAIN(SettingsHostileTest)
#include "test_settings_hostile.moc"
