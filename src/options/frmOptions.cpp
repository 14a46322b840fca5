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
#include <QScrollArea>
#include <QShowEvent>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kClientWidth = 465;
constexpr int kClientHeight = 283;

// The tabs' captions, shown in the player's language and compared as shown.
constexpr const char* kPlayersTab = QT_TRANSLATE_NOOP("frmOptions", "Players");
constexpr const char* kDeckTab = QT_TRANSLATE_NOOP("frmOptions", "Deck");
constexpr const char* kDelayTab = QT_TRANSLATE_NOOP("frmOptions", "Delay Times");
constexpr const char* kOnExitTab = QT_TRANSLATE_NOOP("frmOptions", "On Exit");

template <typename W> W* place(W* widget, const QString& name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Grows a widget to its text's size where the platform font needs more room than the
// design places give, keeping its left edge and its vertical centre.
void growToText(QWidget* w) {
    const QSize hint = w->sizeHint();
    const QRect g = w->geometry();
    const int height = std::max(g.height(), hint.height());
    w->setGeometry(g.x(), g.center().y() + 1 - (height + 1) / 2, std::max(g.width(), hint.width()),
                   height);
}

QString indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// A delay's number, shown as a read-only value box: a one-line border, the text centred in
// the normal text colour on the light background of the palette's text fields.
QLabel* valueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::Text);
    return label;
}

// Centres `box` on the text line of `caption`, the label that names its row.
void alignWithCaption(QWidget* box, const QWidget* caption) {
    const QRect c = caption->geometry();
    QRect b = box->geometry();
    // Equal parity of the two heights puts both centres on the same pixel row.
    if ((b.height() - c.height()) % 2 != 0)
        b.setHeight(b.height() + 1);
    b.moveTop(c.top() + (c.height() - b.height()) / 2);
    box->setGeometry(b);
}

} // namespace

frmOptions::frmOptions(OptionValues& values, CommonVariables& common, MainWindowGeometry mainWindow,
                       std::function<void()> readSettings, QWidget* parent)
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

    buildControls();
    connectControls();
    setTabOrderChain();
    setAccessibleNames();
    load(readSettings);
}

frmOptions::~frmOptions() = default;

void frmOptions::buildControls() {
    // Everything but Ok and Cancel stands on a page of the design size, which a screen too
    // small for the dialog shows in a scroll area (see fitToRoom).
    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("optionsPage"));
    m_page->setGeometry(0, 0, kClientWidth, kClientHeight);
    m_page->installEventFilter(this);
    TabStrip1 = place(new QTabBar(m_page), QStringLiteral("TabStrip1"), 0, 0, 473, 21);
    TabStrip1->setExpanding(false);
    TabStrip1->setUsesScrollButtons(false);
    for (const char* caption : {kPlayersTab, kDeckTab, kDelayTab, kOnExitTab})
        TabStrip1->addTab(tr(caption));

    for (int i = 1; i <= 2; ++i) {
        const auto n = static_cast<size_t>(i);
        auto* frame = new QGroupBox(i == 1 ? tr("Player One") : tr("Player Two"), m_page);
        PlayerFrame[n] =
            place(frame, QStringLiteral("Player%1Frame").arg(i), i == 1 ? 15 : 237, 56, 211, 104);
        PlayerPerson[n] = place(new QRadioButton(tr("Person"), frame), indexed("PlayerPerson", i),
                                12, 26, 58, 20);
        PlayerComputer[n] = place(new QRadioButton(tr("Computer"), frame),
                                  indexed("PlayerComputer", i), 12, 50, 69, 19);
        PlayerName[n] = place(new QLineEdit(frame), indexed("PlayerName", i), 74, 28, 103, 20);
        PlayerName[n]->setMaxLength(kMaxNameLength);
        Slider[n] = place(new QSlider(Qt::Horizontal, frame), indexed("Slider", i), 69, 76, 86, 16);
        Slider[n]->setRange(kMinSkill, kMaxSkill);
        lblS1[n] = place(new QLabel(tr("Novice"), frame), indexed("lblS1", i), 32, 76, 47, 12);
        lblS2[n] = place(new QLabel(tr("Expert"), frame), indexed("lblS2", i), 157, 77, 36, 12);
    }

    FlipTimeFrame = place(new QGroupBox(tr("Delay time in seconds"), m_page),
                          QStringLiteral("FlipTimeFrame"), 6, 29, 453, 181);
    struct DelayRow {
        const char* caption;
        int captionTop, captionWidth;
        const char* valueName;
        int valueTop;
        const char* arrowsName;
        int arrowsLeft, arrowsTop, arrowsHeight;
    };
    const std::array<DelayRow, 5> rows{{
        {},
        {QT_TR_NOOP("When there is a match"), 27, 107, "FlipTimeOnMatch", 24, "SpinMatch", 212, 18,
         30},
        {QT_TR_NOOP("When there is no match"), 66, 116, "FlipTimeOnNoMatch", 63, "SpinNoMatch(0)",
         212, 57, 30},
        {QT_TR_NOOP("Between computer selections"), 104, 149, "FlipTimeBetweenComputerSelections",
         101, "SpinNoMatch(1)", 212, 97, 28},
        {QT_TR_NOOP("Between computer matches"), 143, 149, "TimeBetweenComputerMatches", 140,
         "SpinNoMatch(2)", 213, 136, 30},
    }};
    for (int slot = 1; slot <= 4; ++slot) {
        const auto n = static_cast<size_t>(slot);
        const DelayRow& r = rows[n];
        Label1[n - 1] = place(new QLabel(tr(r.caption), FlipTimeFrame), indexed("Label1", slot - 1),
                              33, r.captionTop, r.captionWidth, 18);
        DelayLabel[n] =
            place(valueLabel(FlipTimeFrame), QLatin1String(r.valueName), 189, r.valueTop, 23, 15);
        DelayArrows[n] = place(new UpDownArrows(FlipTimeFrame), QLatin1String(r.arrowsName),
                               r.arrowsLeft, r.arrowsTop, 16, r.arrowsHeight);
    }
    alignDelayRows();

    OnExitFrame =
        place(new QGroupBox(tr("On Exit"), m_page), QStringLiteral("OnExitFrame"), 5, 57, 453, 134);
    SaveOptionsOnExitCheck = place(new QCheckBox(tr("Remember Options on Exit"), OnExitFrame),
                                   QStringLiteral("SaveOptionsOnExitCheck"), 25, 34, 165, 19);

    lblBackOfCardName =
        place(new QLabel(m_page), QStringLiteral("lblBackOfCardName"), 6, 218, 455, 18);
    lblBackOfCardName->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A back's name may come from the settings file: shown as it is, never as markup.
    lblBackOfCardName->setTextFormat(Qt::PlainText);
    lblBackOfCardName->setAlignment(Qt::AlignCenter);
    QFont bold = lblBackOfCardName->font();
    bold.setBold(true);
    lblBackOfCardName->setFont(bold);

    CardBacks = new CardBackPicker([this] { return chosenBackRow(); },
                                   [this](int row) { chooseBack(row); }, m_page);
    CardBacks->setCells(m_cells);
    CardBacks->hide();

    CmdOK = place(new QPushButton(tr("Ok"), this), QStringLiteral("CmdOK"), 7, 243, 225, 33);
    CmdOK->setDefault(true);
    CmdCancel =
        place(new QPushButton(tr("Cancel"), this), QStringLiteral("CmdCancel"), 239, 243, 224, 33);
}

void frmOptions::fitTextsToFont() {
    // The places come from a layout made for a small 96-dpi font; with a larger platform font
    // a text widens its widget and the neighbours to its right move along, never left.
    for (int i = 1; i <= 2; ++i) {
        const auto n = static_cast<size_t>(i);
        for (QWidget* w :
             {static_cast<QWidget*>(PlayerPerson[n]), static_cast<QWidget*>(PlayerComputer[n]),
              static_cast<QWidget*>(lblS1[n]), static_cast<QWidget*>(lblS2[n])})
            growToText(w);
        const QRect person = PlayerPerson[n]->geometry();
        PlayerName[n]->move(std::max(PlayerName[n]->x(), person.x() + person.width() + 4),
                            PlayerName[n]->y());
        PlayerName[n]->resize(
            std::min(PlayerName[n]->width(),
                     PlayerFrame[n]->width() - PlayerPerson[n]->x() - PlayerName[n]->x()),
            PlayerName[n]->height());
        // The skill captions sit either side of the slider. Where they are longer than the
        // room beside it (in some languages), the slider gives up width, so both captions stay
        // inside the frame's margins, the radio buttons' left edge on either side.
        const int margin = PlayerPerson[n]->x();
        const int frameWidth = PlayerFrame[n]->width();
        QRect slider = Slider[n]->geometry();
        slider.setLeft(std::max(slider.left(), margin + lblS1[n]->width() + 3));
        slider.setRight(std::min(slider.right(), frameWidth - margin - lblS2[n]->width() - 2));
        Slider[n]->setGeometry(slider);
        lblS1[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblS1[n]->move(std::min(lblS1[n]->x(), slider.x() - 3 - lblS1[n]->width()), lblS1[n]->y());
        lblS2[n]->move(slider.x() + slider.width() + 2, lblS2[n]->y());
    }

    int captionsEnd = 0;
    for (QLabel* caption : Label1) {
        growToText(caption);
        captionsEnd = std::max(captionsEnd, caption->x() + caption->width());
    }
    const int shift = std::max(0, captionsEnd + 7 - DelayLabel[1]->x());
    // Room either side of the widest number, so it never touches the border.
    const int valueWidth =
        DelayLabel[1]->fontMetrics().horizontalAdvance(QStringLiteral("60")) + 10;
    for (size_t slot = 1; slot <= 4; ++slot) {
        QLabel* box = DelayLabel[slot];
        // The arrows keep their place just right of the box, which may grow.
        const int gap = DelayArrows[slot]->x() - (box->x() + box->width());
        growToText(box);
        box->resize(std::max(box->width(), valueWidth), box->height());
        box->move(box->pos() + QPoint(shift, 0));
        DelayArrows[slot]->move(box->x() + box->width() + gap, DelayArrows[slot]->y());
    }
    alignDelayRows();

    growToText(SaveOptionsOnExitCheck);
    growToText(lblBackOfCardName);
}

void frmOptions::alignDelayRows() {
    // Each value box sits on its caption's line, and its arrows beside it on the same centre.
    for (size_t slot = 1; slot <= 4; ++slot) {
        alignWithCaption(DelayLabel[slot], Label1[slot - 1]);
        alignWithCaption(DelayArrows[slot], DelayLabel[slot]);
    }
}

void frmOptions::connectControls() {
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { switchTab(); });
    for (int i = 1; i <= 2; ++i) {
        const auto n = static_cast<size_t>(i);
        connect(PlayerPerson[n], &QRadioButton::toggled, this, [this, i, n](bool on) {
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

void frmOptions::setTabOrderChain() {
    // The thumbnails follow the tab strip: on the Deck tab they are next after it.
    const std::array<QWidget*, 17> chain{
        CmdOK,
        TabStrip1,
        CardBacks,
        CmdCancel,
        PlayerComputer[1],
        PlayerPerson[1],
        PlayerName[1],
        Slider[1],
        PlayerName[2],
        PlayerPerson[2],
        PlayerComputer[2],
        Slider[2],
        DelayArrows[1],
        DelayArrows[2],
        DelayArrows[3],
        SaveOptionsOnExitCheck,
        DelayArrows[4],
    };
    for (size_t k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void frmOptions::setAccessibleNames() {
    TabStrip1->setAccessibleName(tr("Options pages"));
    for (int i = 1; i <= 2; ++i) {
        const auto n = static_cast<size_t>(i);
        const QString who = i == 1 ? tr("Player one") : tr("Player two");
        PlayerFrame[n]->setAccessibleName(who);
        //: %1 is "Player one" or "Player two".
        PlayerPerson[n]->setAccessibleName(tr("%1 is a person").arg(who));
        PlayerComputer[n]->setAccessibleName(tr("%1 is the computer").arg(who));
        PlayerName[n]->setAccessibleName(tr("%1 name").arg(who));
        Slider[n]->setAccessibleName(tr("%1 skill").arg(who));
        Slider[n]->setAccessibleDescription(tr("From 0, Novice, to 10, Expert"));
        lblS1[n]->setAccessibleName(tr("Novice"));
        lblS2[n]->setAccessibleName(tr("Expert"));
    }
    FlipTimeFrame->setAccessibleName(tr("Delay time in seconds"));
    const std::array<QString, 5> delays{QString(), tr("match delay"), tr("no-match delay"),
                                        tr("delay between computer selections"),
                                        tr("delay between computer matches")};
    for (size_t slot = 1; slot <= 4; ++slot) {
        const QString& delay = delays[slot];
        const QString title = delay.left(1).toUpper() + delay.mid(1);
        Label1[slot - 1]->setAccessibleName(Label1[slot - 1]->text());
        //: %1 is a delay's name ("Match delay").
        DelayLabel[slot]->setAccessibleName(tr("%1 in seconds").arg(title));
        DelayArrows[slot]->setAccessibleName(tr("%1 in seconds").arg(title));
        DelayArrows[slot]->setRange(0, maxDelayFor(static_cast<int>(slot)));
        //: %1 is a delay's name ("match delay").
        DelayArrows[slot]->upButton()->setAccessibleName(tr("Increase %1").arg(delay));
        DelayArrows[slot]->downButton()->setAccessibleName(tr("Decrease %1").arg(delay));
    }
    OnExitFrame->setAccessibleName(tr("On Exit"));
    SaveOptionsOnExitCheck->setAccessibleName(SaveOptionsOnExitCheck->text());
    lblBackOfCardName->setAccessibleName(tr("Chosen card back"));
    CmdOK->setAccessibleName(tr("Ok"));
    CmdCancel->setAccessibleName(tr("Cancel"));
}

void frmOptions::load(const std::function<void()>& readSettings) {
    // Both players are persons, the back is "Island", the skills and delays their defaults.
    m_values.setValuesAtLoad();
    m_common.CardBack = kDefaultBackId;
    refreshControls();
    if (readSettings)
        readSettings();
    refreshControls();
    SetPlayerNames(m_values, m_common);
    refreshControls();
    SnapshotOptions(SnapshotMode::Save);
}

void frmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* where = screen()) {
        // Room for the frame the window manager adds: a title bar and thin borders.
        const QSize frame(16, 48);
        fitToRoom(where->availableGeometry().size() - frame);
    }
    if (!m_fittedToFont) {
        // Measuring every text is left to the first showing, so a game that never opens the
        // options does not pay for it at start.
        fitTextsToFont();
        m_fittedToFont = true;
    }
    if (!event->spontaneous())
        activate();
}

void frmOptions::fitToRoom(const QSize& room) {
    if (m_scroll || (kClientWidth <= room.width() && kClientHeight <= room.height()))
        return;
    // Too small a screen for the design size (a large scale on a small screen): the page
    // scrolls, and Ok and Cancel stand below it, always in view.
    const int gap = 4;
    const int buttonHeight = CmdOK->height();
    const QSize size(std::clamp(room.width(), 2 * buttonHeight, kClientWidth),
                     std::clamp(room.height(), 3 * buttonHeight, kClientHeight));
    setFixedSize(size);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("optionsScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_page); // keeps its size; the thumbnails scroll with it
    m_scroll->setGeometry(0, 0, size.width(), size.height() - buttonHeight - 2 * gap);
    m_scroll->show();
    const int top = size.height() - buttonHeight - gap;
    const int half = (size.width() - 3 * gap) / 2;
    CmdOK->setGeometry(gap, top, half, buttonHeight);
    CmdCancel->setGeometry(2 * gap + half, top, size.width() - 3 * gap - half, buttonHeight);
    CmdOK->raise();
    CmdCancel->raise();
}

void frmOptions::activate() {
    SetPlayerNames(m_values, m_common);
    SnapshotOptions(SnapshotMode::Save);
    refreshControls();
    m_cells = cardBackCellsFor(m_page->width(), m_page->height());
    CardBacks->setCells(m_cells);
    switchTab();
}

void frmOptions::switchTab() {
    for (QWidget* w : {static_cast<QWidget*>(PlayerFrame[1]), static_cast<QWidget*>(PlayerFrame[2]),
                       static_cast<QWidget*>(lblBackOfCardName), static_cast<QWidget*>(CardBacks),
                       static_cast<QWidget*>(FlipTimeFrame), static_cast<QWidget*>(OnExitFrame)})
        w->hide();
    clearCardBacks();

    const QString caption = TabStrip1->tabText(TabStrip1->currentIndex());
    if (caption == tr(kPlayersTab)) {
        PlayerFrame[1]->show();
        PlayerFrame[2]->show();
    } else if (caption == tr(kDeckTab)) {
        lblBackOfCardName->show();
        CardBacks->show();
        DrawCardBacks();
    } else if (caption == tr(kDelayTab)) {
        FlipTimeFrame->show();
    } else if (caption == tr(kOnExitTab)) {
        OnExitFrame->show();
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
        if (const auto row = cardBackRowAt(m_cells, p.x(), p.y()))
            chooseBack(*row);
    }
    QDialog::mousePressEvent(event);
}

void frmOptions::chooseBack(int row) {
    m_values.backName = cardBackName(row);
    lblBackOfCardName->setText(shownBackName(m_values.backName));
    setCardBack(cardBackId(row));
    CardBacks->followChoice();
}

int frmOptions::chosenBackRow() const {
    // The label is the record of the choice: the thumbnail whose name it shows, if any.
    for (int row = 1; row <= kCardBackRows; ++row) {
        if (cardBackName(row) == m_values.backName)
            return row;
    }
    return 0;
}

void frmOptions::SnapshotOptions(SnapshotMode mode) {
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

void frmOptions::accept() {
    SetPlayerNames(m_values, m_common);
    SnapshotOptions(SnapshotMode::Save);
    refreshControls();
    QDialog::accept();
}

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
        if (PlayerName[n]->text() != shownName)
            PlayerName[n]->setText(shownName);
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

void frmOptions::stepDelay(int slot, int delta) {
    // Steps from the number the label shows, which may have been set from outside.
    QLabel* label = DelayLabel[static_cast<size_t>(slot)];
    const QString text = steppedDelay(label->text(), delta, maxDelayFor(slot));
    m_values.delayText(slot) = text;
    label->setText(text);
    DelayArrows[static_cast<size_t>(slot)]->setShownValue(text);
}

void frmOptions::setCardBack(int32_t id) {
    if (m_common.CardBack == id)
        return;
    m_common.CardBack = id;
    emit cardBackChanged(id);
}
