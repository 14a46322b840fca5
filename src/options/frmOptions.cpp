/*
 * Ties the dialog's controls to the option values in both directions. A user's change goes from a
 * control's signal straight into m_values, while refreshControls copies the values back into the
 * controls with m_refreshing set, so those signals are not taken for edits. A snapshot taken at
 * each opening and on Ok is what Cancel restores. On the Deck tab the card backs are not widgets
 * but are painted on m_page through an event filter, and m_thumbnailsShown decides both whether
 * they are painted and whether a press can choose one.
 */
#include "frmOptions.h"

#include "CardBackPicker.h"
#include "CardLib.h"
#include "CommonVariables.h"
#include "OptionRules.h"
#include "OptionValues.h"
#include "PlayerNames.h"
#include "ShownNames.h"
#include "UpDownArrows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QTabBar>

#include <utility>

frmOptions::frmOptions(OptionValues& values, CommonVariables& common, MainWindowGeometry mainWindow,
                       QWidget* parent)
    : QDialog(parent)
    , m_values(values)
    , m_common(common)
    , m_mainWindow(std::move(mainWindow))
    , m_cells(cardBackCellsFor(kClientWidth, kClientHeight)) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Pairlore - Options"));
    // A fixed dialog: a title and a close button, nothing to minimise, maximise or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setSizeGripEnabled(false);
    setFixedSize(kClientWidth, kClientHeight);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    // The controls must exist before the other steps use their pointers. The first refresh comes
    // after the connections, so it relies on m_refreshing to keep its own changes out of the
    // values.
    buildControls();
    connectControls();
    setTabOrderChain();
    setAccessibleNames();
    refreshControls();
    SnapshotOptions(SnapshotMode::Save);
}

frmOptions::~frmOptions() = default;

void frmOptions::connectControls() {
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { switchTab(); });
    for (int i = 1; i <= 2; ++i) {
        const auto n = static_cast<size_t>(i);
        connect(PlayerPerson[n], &QRadioButton::toggled, this, [this, i, n](bool on) {
            // A change of kind toggles both buttons of the frame; only the one switched on acts,
            // so applyKind runs once.
            if (!on || m_refreshing)
                return;
            m_values.player[n].kind = PlayerKind::Person;
            applyKind(i);
        });
        connect(PlayerComputer[n], &QRadioButton::toggled, this, [this, i, n](bool on) {
            if (!on || m_refreshing)
                return;
            m_values.player[n].kind = PlayerKind::Computer;
            applyKind(i);
        });
        // textEdited is not sent for setText, so this handler needs no m_refreshing test, unlike
        // the toggled and valueChanged ones.
        connect(PlayerName[n], &QLineEdit::textEdited, this, [this, n](const QString& text) {
            m_values.player[n].typedName = typedPlayerName(text);
        });
        connect(Slider[n], &QSlider::valueChanged, this, [this, n](int value) {
            if (!m_refreshing)
                m_values.player[n].skill = value;
        });
    }
    for (int slot = 1; slot <= 4; ++slot) {
        connect(DelayArrows[static_cast<size_t>(slot)], &UpDownArrows::stepped, this,
                [this, slot](int delta) { stepDelay(slot, delta); });
    }
    connect(SaveOptionsOnExitCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_refreshing)
            m_values.SaveOptionsOnExitCheck = on;
    });
    connect(CmdOK, &QPushButton::clicked, this, &frmOptions::accept);
    connect(CmdCancel, &QPushButton::clicked, this, &frmOptions::reject);
}

void frmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* where = screen()) {
        // Room for the frame the window manager adds: a title bar and thin borders.
        const QSize frame(16, 48);
        // The design size of 465 by 283 therefore needs a free screen area of at least 481 by 331;
        // anything smaller makes the page scroll.
        fitToRoom(where->availableGeometry().size() - frame);
    }
    if (!m_fittedToFont) {
        // Measuring every text is left to the first showing, so a game that never opens the
        // options does not pay for it at start.
        fitTextsToFont();
        m_fittedToFont = true;
    }
    // A spontaneous show comes from the window system, for example after minimising. Activating
    // then would save the unconfirmed edits as the new snapshot, and Cancel could no longer undo
    // them.
    if (!event->spontaneous())
        activate();
}

// SetPlayerNames comes first so that the snapshot holds the state after it. switchTab comes last
// and shows the controls of whichever tab is current.
void frmOptions::activate() {
    SetPlayerNames(m_values, m_common);
    SnapshotOptions(SnapshotMode::Save);
    refreshControls();
    // Measured on the page, not the dialog: fitToRoom may shrink the dialog, but the page keeps
    // its size and the cells are in its coordinates.
    m_cells = cardBackCellsFor(m_page->width(), m_page->height());
    CardBacks->setCells(m_cells);
    switchTab();
}

// Hides the controls of all the tabs, then shows those of the current one, so it need not know
// which tab was left.
void frmOptions::switchTab() {
    for (QWidget* w : {static_cast<QWidget*>(PlayerFrame[1]), static_cast<QWidget*>(PlayerFrame[2]),
                       static_cast<QWidget*>(lblBackOfCardName), static_cast<QWidget*>(CardBacks),
                       static_cast<QWidget*>(FlipTimeFrame), static_cast<QWidget*>(OnExitFrame)})
        w->hide();
    // Only the Deck case sets the flag again. Left set, the backs would be painted behind the
    // other tabs and presses there would choose one.
    clearCardBacks();

    // The tab index is cast directly, so OptionsTab must keep the order in which the tabs are
    // added.
    switch (static_cast<OptionsTab>(TabStrip1->currentIndex())) {
    case OptionsTab::Players:
        PlayerFrame[1]->show();
        PlayerFrame[2]->show();
        break;
    case OptionsTab::Deck:
        lblBackOfCardName->show();
        CardBacks->show();
        DrawCardBacks();
        break;
    case OptionsTab::DelayTimes:
        FlipTimeFrame->show();
        break;
    case OptionsTab::OnExit:
        OnExitFrame->show();
        break;
    }
}

void frmOptions::DrawCardBacks() {
    // Painted with the page, so the thumbnails come back after being covered.
    m_thumbnailsShown = true;
    m_page->update();
}

void frmOptions::clearCardBacks() {
    m_thumbnailsShown = false;
    m_page->update();
}

// The filter sees the paint event before the page does, and that is also what allows
// paintThumbnails to open a painter on a widget other than the dialog.
bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
    // The thumbnails are painted on the page, under its controls.
    if (watched == m_page && event->type() == QEvent::Paint)
        paintThumbnails();
    return QDialog::eventFilter(watched, event);
}

void frmOptions::paintThumbnails() {
    if (!m_thumbnailsShown)
        return;
    QPainter painter(m_page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 1; row <= kCardBackRows; ++row) {
        const QRect c = m_cells.cell(row);
        cardsDraw(painter, c.x(), c.y(), c.width(), c.height(), cardBackId(row), kModeBack);
    }
}

void frmOptions::mousePressEvent(QMouseEvent* event) {
    // Only the visible thumbnails choose a back; elsewhere and on other tabs a press does
    // nothing.
    if (m_thumbnailsShown) {
        // A press on the page comes here in the dialog's places; the cells are the page's.
        const QPoint p = m_page->mapFrom(this, event->position().toPoint());
        // mapFrom takes scrolling into account: with the page scrolled down by 40, a press at y
        // 100 in the dialog is y 140 on the page. A press outside the cells gives no row and
        // changes nothing.
        if (const auto row = cardBackRowAt(m_cells, p.x(), p.y()))
            chooseBack(*row);
    }
    QDialog::mousePressEvent(event);
}

// Used by the mouse and, as a callback, by CardBacks. The name is stored first because
// chosenBackRow, the picker's source for the current row, compares against it.
void frmOptions::chooseBack(int row) {
    m_values.backName = cardBackName(row);
    lblBackOfCardName->setText(shownBackName(m_values.backName));
    setCardBack(cardBackId(row));
    CardBacks->followChoice();
}

// Rows count from 1, so 0 means that no thumbnail bears the stored name.
int frmOptions::chosenBackRow() const {
    // The label is the record of the choice: the thumbnail whose name it shows, if any.
    for (int row = 1; row <= kCardBackRows; ++row) {
        if (cardBackName(row) == m_values.backName)
            return row;
    }
    return 0;
}

void frmOptions::SnapshotOptions(SnapshotMode mode) {
    // Restoring writes CardBack without going through setCardBack, so the change is found by
    // comparison and signalled here. If back A was saved and B chosen, Cancel brings back A and
    // sends its id.
    const int32_t backBefore = m_common.CardBack;
    switch (mode) {
    case SnapshotMode::Save:
        m_saved = saveSnapshot(m_values, m_common, m_mainWindow);
        break;
    case SnapshotMode::Restore:
        restoreSnapshot(m_saved, m_values, m_common, m_mainWindow);
        refreshControls();
        break;
    }
    if (m_common.CardBack != backBefore)
        emit cardBackChanged(m_common.CardBack);
}

// The new snapshot replaces the one from the opening, so a later Restore returns to the accepted
// values.
void frmOptions::accept() {
    SetPlayerNames(m_values, m_common);
    SnapshotOptions(SnapshotMode::Save);
    refreshControls();
    QDialog::accept();
}

// The reverse order of accept: the values are put back first, so SetPlayerNames works from them
// and not from the cancelled edits. The last refresh shows the state after that call.
void frmOptions::reject() {
    SnapshotOptions(SnapshotMode::Restore);
    SetPlayerNames(m_values, m_common);
    refreshControls();
    QDialog::reject();
}

void frmOptions::applyKind(int i) {
    const auto n = static_cast<size_t>(i);
    const KindEnabling e = enablingFor(m_values.player[n].kind);
    {
        // setChecked sends toggled, whose handler would call back into this method. The guard
        // restores the earlier flag rather than clearing it, so a call from refreshControls leaves
        // it set for the rest of that refresh.
        const QScopedValueRollback guard(m_refreshing, true);
        // The buttons of a frame exclude each other: selecting one clears the other.
        if (e.personSelected)
            PlayerPerson[n]->setChecked(true);
        if (e.computerSelected)
            PlayerComputer[n]->setChecked(true);
    }
    PlayerName[n]->setEnabled(e.nameEnabled);
    lblS1[n]->setEnabled(e.skillEnabled);
    lblS2[n]->setEnabled(e.skillEnabled);
    Slider[n]->setEnabled(e.skillEnabled);
}

void frmOptions::refreshControls() {
    const QScopedValueRollback guard(m_refreshing, true);
    for (int i = 1; i <= 2; ++i) {
        const auto n = static_cast<size_t>(i);
        applyKind(i);
        const QString shownName = shownPlayerName(m_values.player[n].typedName);
        // setText moves the cursor to the end and drops the selection and undo history, so text
        // that already matches is left alone.
        if (PlayerName[n]->text() != shownName)
            PlayerName[n]->setText(shownName);
        // The slider clamps the number to its range; the guard keeps a clamped number from being
        // written back to the values.
        Slider[n]->setValue(m_values.player[n].skill);
    }
    refreshDelays();
    lblBackOfCardName->setText(shownBackName(m_values.backName));
    CardBacks->followChoice();
    SaveOptionsOnExitCheck->setChecked(m_values.SaveOptionsOnExitCheck);
}

void frmOptions::refreshDelays() {
    // The arrows have the keyboard focus, so they also tell a screen reader the number.
    for (size_t slot = 1; slot <= 4; ++slot) {
        DelayLabel[slot]->setText(m_values.delay[slot]);
        DelayArrows[slot]->setShownValue(m_values.delay[slot]);
    }
}

// delta is +1 or -1 from a button or key, but a screen reader may ask for more: going from 2 to 5
// arrives as +3. steppedDelay is given the slot's own maximum.
void frmOptions::stepDelay(int slot, int delta) {
    // Steps from the number the label shows, which may have been set from outside.
    QLabel* label = DelayLabel[static_cast<size_t>(slot)];
    const QString text = steppedDelay(label->text(), delta, maxDelayFor(slot));
    m_values.delayText(slot) = text;
    label->setText(text);
    // The arrows keep their own copy of the text. Left stale, it would make the next value set by
    // a screen reader give a wrong difference.
    DelayArrows[static_cast<size_t>(slot)]->setShownValue(text);
}

// The id is stored before the signal, so a receiver that reads CardBack sees the new one. Choosing
// the current back again sends nothing.
void frmOptions::setCardBack(int32_t id) {
    if (m_common.CardBack == id)
        return;
    m_common.CardBack = id;
    emit cardBackChanged(id);
}
