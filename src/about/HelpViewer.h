// The help window: shows Pairlore.html from its top, where the title and the contents list
// under it are. Not modal; the main window opens it beside itself through showHelp().
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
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

// Where the help window's frame of `frameSize` goes: beside the main window's frame
// `mainFrame` (right of it, else left of it) where it fits whole within `available`, else over
// the main window from its top-left corner; always within `available` as far as it fits.
QRect helpFramePlace(const QRect& mainFrame, const QSize& frameSize, const QRect& available);

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the help file found in folders, in the language of the program's texts, at its
    // contents, or says in the window's own text that it could not be found or read.
    void load(const QStringList& folders);

    // Goes back to the contents: the top of the help, title and contents list in view.
    void showContents();

    QTextBrowser* browser() const { return browser_; }

protected:
    // Escape closes the window; Backspace, like Alt+Left, goes back over a followed link.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMessage(const QString& message);

    QTextBrowser* browser_ = nullptr;
    QUrl contents_;
};

// Who places the help window when it opens: the game, beside its main window, or the
// compositor, where the game cannot know or choose places (Wayland). Either way it opens
// no larger than the screen, as a window of the game's.
enum class HelpPlace { BesideMainWindow, Compositor };

// Opens the help at its contents, or brings the open window to the front at its contents.
// Returns the window (owned by Qt: it deletes itself when closed).
HelpViewer* showHelp(QWidget* mainWindow, HelpPlace place = HelpPlace::BesideMainWindow);
