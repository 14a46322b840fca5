// The About box: the program's title line, the Careware note and the licence.
// It is not modal; the main window opens it through showAboutBox().
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    // The box deletes itself when closed (OK, Enter, Escape or the close button), so
    // the next About command gets a fresh one.
    explicit frmAbout(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Sets the caption, the title line and both texts afresh.
    void fillIn();
    // Gives the title line and the notice at the foot the room their text needs.
    void fitTextsToFont();

    QLabel* picIcon_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QTextEdit* carewareTextBox_ = nullptr;
    QTextEdit* licenceTextBox_ = nullptr;
    QLabel* lblDisclaimer_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

// Opens the About box over mainWindow, or brings the open one to the front.
// Returns the box (owned by Qt: it deletes itself when closed).
frmAbout* showAboutBox(QWidget* mainWindow);
