#include "frmAbout.h"

#include "AboutText.h"
#include "ProgramIcon.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace {

constexpr int ClientWidth = 430;
constexpr int ClientHeight = 368;

// A one-pixel grey rule between two points on the same row.
QWidget* makeLine(QWidget* parent, const char* name, int x1, int x2, int y) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    line->setPalette(pal);
    line->setAutoFillBackground(true);
    line->setGeometry(x1, y, x2 - x1, 1);
    return line;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

void makeBlack(QLabel* label) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
}

QTextEdit* makeTextBox(QWidget* parent, const char* name, const QRect& place) {
    auto* box = new QTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read from the keyboard too: Tab brings the box its focus (and takes it on to the next
    // control), the arrow and page keys then move through the text.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setFocusPolicy(Qt::StrongFocus);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.5);
    box->setFont(font);
    return box;
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setSizeGripEnabled(false);
    setFixedSize(ClientWidth, ClientHeight);
    // Until the box is first activated its caption is a single blank.
    setWindowTitle(QStringLiteral(" "));

    picIcon_ = makeLabel(this, "picIcon", QString(), QRect(14, 16, 36, 36));
    picIcon_->setPixmap(programIcon().pixmap(36, 36));
    picIcon_->setAlignment(Qt::AlignCenter);
    picIcon_->setAccessibleName(tr("Pairlore icon"));

    lblTitle_ = makeLabel(this, "lblTitle", QString(), QRect(65, 25, 298, 20));
    makeBlack(lblTitle_);

    makeLine(this, "Line1(2)", 15, 415, 56);

    makeLabel(this, "Label1(0)", tr("Careware:"), QRect(14, 63, 401, 15));
    carewareTextBox_ = makeTextBox(this, "CarewareTextBox", QRect(15, 81, 401, 86));
    carewareTextBox_->setAccessibleName(tr("Careware"));

    makeLabel(this, "Label1(1)", tr("Licence:"), QRect(14, 178, 401, 15));
    licenceTextBox_ = makeTextBox(this, "LicenceTextBox", QRect(14, 197, 401, 108));
    licenceTextBox_->setAccessibleName(tr("Licence"));

    makeLine(this, "Line1(1)", 17, 414, 319);

    lblDisclaimer_ =
        makeLabel(this, "lblDisclaimer", about::disclaimerText(), QRect(14, 336, 258, 19));
    makeBlack(lblDisclaimer_);

    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(320, 333, 84, 23);
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    cmdOK_->setAccessibleName(tr("OK"));
    cmdOK_->setFocus();
    // OK has the focus first; Tab goes on through the two texts and back to it.
    setTabOrder(cmdOK_, carewareTextBox_);
    setTabOrder(carewareTextBox_, licenceTextBox_);
    // Enter presses the default button and Escape rejects: both end in done(), which
    // closes the box and, with WA_DeleteOnClose, deletes it.
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fillIn();
}

void frmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fillIn();
    }
}

void frmAbout::fillIn() {
    setWindowTitle(about::aboutCaption());
    lblTitle_->setText(about::titleLine());
    fitTextsToFont();
    carewareTextBox_->setPlainText(about::carewareText());
    licenceTextBox_->setPlainText(about::licenceText());
}

void frmAbout::fitTextsToFont() {
    // The design places suit the English texts; a longer translation takes the room to the
    // right of its label, up to the box's margin or the OK button, and the notice at the
    // foot, longer still, wraps onto a second line above its first.
    const int margin = ClientWidth - cmdOK_->geometry().right() - 1;
    lblTitle_->resize(std::max(lblTitle_->width(), std::min(lblTitle_->sizeHint().width(),
                                                            ClientWidth - margin - lblTitle_->x())),
                      lblTitle_->height());

    constexpr int gap = 8;
    const int room = cmdOK_->x() - gap - lblDisclaimer_->x();
    const int bottom = lblDisclaimer_->geometry().bottom();
    const int wanted = lblDisclaimer_->sizeHint().width();
    if (wanted <= room) {
        lblDisclaimer_->resize(std::max(lblDisclaimer_->width(), wanted), lblDisclaimer_->height());
        return;
    }
    lblDisclaimer_->setWordWrap(true);
    const int height = std::max(lblDisclaimer_->height(), lblDisclaimer_->heightForWidth(room));
    lblDisclaimer_->setGeometry(lblDisclaimer_->x(), bottom + 1 - height, room, height);
}

frmAbout* showAboutBox(QWidget* mainWindow) {
    static QPointer<frmAbout> box;
    if (box.isNull()) {
        box = new frmAbout(mainWindow);
    }
    box->show();
    box->raise();
    box->activateWindow();
    return box.data();
}
