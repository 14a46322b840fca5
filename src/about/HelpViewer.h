// The help window: shows Pairlore.html at its contents section. Not modal; the main
// window opens it through showHelp().
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

// The name of the help file, looked for beside the program and in the data folder.
inline constexpr const char* HelpFileName = "Pairlore.html";

// The help file in a language: "Pairlore_de.html" for "de"; HelpFileName for English (an
// empty language).
QString helpFileName(const QString& language);

// The first of folders that holds a readable help file, as a full path to that file;
// empty when none does. Within that folder the file in `language` is taken when there is
// one, otherwise the English one.
QString findHelpFile(const QStringList& folders, const QString& language = QString());

// Where the game looks for the help file, in order: beside the program, then the
// installed data folder.
QStringList helpFolders();

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the help file found in folders, in the language of the program's texts, at its
    // contents section, or says in the window's own text that it could not be found or read.
    void load(const QStringList& folders);

    QTextBrowser* browser() const { return browser_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMessage(const QString& message);

    QTextBrowser* browser_ = nullptr;
};

// Opens the help over mainWindow, or brings the open window to the front. Returns the
// window (owned by Qt: it deletes itself when closed).
HelpViewer* showHelp(QWidget* mainWindow);
