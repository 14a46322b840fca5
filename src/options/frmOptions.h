// The options dialog: the players' kinds, names and skills, the card back, the four delays
// and whether the options are remembered at exit, on four tabs. It edits OptionValues
// directly as the user changes a control, so the game follows at once; its controls only
// show those values. Ok keeps the edits, Cancel (also Esc and the title bar's close button)
// puts back what was there when the dialog opened. The values it shows are loaded at start
// without it (see OptionsLoad.h); the main window makes it when the player opens Options.
// Its fixed-position layout and font fitting are in frmOptionsLayout.cpp.
#pragma once

#include "CardBackChoice.h"
#include "OptionsSnapshot.h"

#include <QDialog>

#include <array>
#include <functional>

class CardBackPicker;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QRadioButton;
class QSlider;
class QTabBar;
class UpDownArrows;
struct CommonVariables;
struct OptionValues;

// The dialog's tabs, in their order on the tab strip.
enum class OptionsTab { Players, Deck, DelayTimes, OnExit };

class frmOptions : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog hidden, showing the values as they are, and saves a snapshot of them.
    // The dialog keeps references to `values` and `common`.
    frmOptions(OptionValues& values, CommonVariables& common, MainWindowGeometry mainWindow,
               QWidget* parent = nullptr);
    ~frmOptions() override;

    // Save copies the options (and the main window's place) aside; Restore puts that copy
    // back.
    void SnapshotOptions(SnapshotMode mode);

    // Shows the fourteen back thumbnails on the dialog's surface until the tab changes.
    void DrawCardBacks();

    void accept() override; // Ok

    // Fits the dialog into `room` (the screen's free area less the window frame): when the
    // design size does not fit, the controls scroll and Ok and Cancel stay in view below
    // them. A dialog that fits keeps its design layout. Done when the dialog is shown.
    void fitToRoom(const QSize& room);
    void reject() override; // Cancel

signals:
    // CardBack changed through the dialog: a thumbnail was chosen or a snapshot named a back.
    void cardBackChanged(int32_t id);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The design size of the dialog's inside.
    static constexpr int kClientWidth = 465;
    static constexpr int kClientHeight = 283;

    // The layout (frmOptionsLayout.cpp).
    void buildControls();
    void setTabOrderChain();
    void fitTextsToFont();
    void alignDelayRows();
    void setAccessibleNames();

    // The behaviour (frmOptions.cpp).
    void connectControls();
    void paintThumbnails();
    void activate();
    void switchTab();
    void clearCardBacks();
    void applyKind(int i);
    void refreshControls();
    void refreshDelays();
    void stepDelay(int slot, int delta);
    void setCardBack(int32_t id);
    void chooseBack(int row);
    int chosenBackRow() const;

    OptionValues& m_values;
    CommonVariables& m_common;
    MainWindowGeometry m_mainWindow;
    SavedOptions m_saved;
    CardBackCells m_cells;
    bool m_thumbnailsShown = false;
    bool m_fittedToFont = false;
    bool m_refreshing = false;

    QTabBar* TabStrip1 = nullptr;
    std::array<QGroupBox*, 3> PlayerFrame{};       // Player1Frame, Player2Frame at 1, 2
    std::array<QRadioButton*, 3> PlayerPerson{};   // 1..2
    std::array<QRadioButton*, 3> PlayerComputer{}; // 1..2
    std::array<QLineEdit*, 3> PlayerName{};        // 1..2
    std::array<QSlider*, 3> Slider{};              // 1..2
    std::array<QLabel*, 3> lblS1{};                // 1..2
    std::array<QLabel*, 3> lblS2{};                // 1..2
    QGroupBox* FlipTimeFrame = nullptr;
    std::array<QLabel*, 4> Label1{};            // 0..3
    std::array<QLabel*, 5> DelayLabel{};        // by delay slot 1..4
    std::array<UpDownArrows*, 5> DelayArrows{}; // SpinMatch, SpinNoMatch(0..2) by slot 1..4
    QGroupBox* OnExitFrame = nullptr;
    QCheckBox* SaveOptionsOnExitCheck = nullptr;
    QLabel* lblBackOfCardName = nullptr;
    CardBackPicker* CardBacks = nullptr; // the keyboard's way onto the thumbnails
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
    QWidget* m_page = nullptr;       // every control but Ok and Cancel
    QScrollArea* m_scroll = nullptr; // only on a screen too small for the dialog
};
