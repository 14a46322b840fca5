// The options dialog's fixed-position layout: the controls at their design places, their
// names for screen readers and the keyboard's tab order, grown where the platform font
// needs more room, and made to scroll on a screen too small for the design size. What the
// controls do is in frmOptions.cpp.
#include "frmOptions.h"

#include "CardBackPicker.h"
#include "OptionRules.h"
#include "PlayerNames.h"
#include "UpDownArrows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

// The tabs' captions, in the order of OptionsTab.
constexpr std::array<const char*, 4> kTabCaptions{
    QT_TRANSLATE_NOOP("frmOptions", "Players"), QT_TRANSLATE_NOOP("frmOptions", "Deck"),
    QT_TRANSLATE_NOOP("frmOptions", "Delay Times"), QT_TRANSLATE_NOOP("frmOptions", "On Exit")};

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
    for (const char* caption : kTabCaptions)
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
