// The hosted game's box: what a friend needs to join it, and the way to stop.
#include "HostingBox.h"

#include "NetSentences.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

// Builds every widget whether or not there are addresses and then picks the parts to show by
// visibility, so spoken() can read each label in either case. The first address goes into the
// field that Copy reads, the rest into a label below it. Stop, Escape and closing the window all
// meet in reject(), while dismiss() takes the box down without asking for hosting to stop.
HostingBox::HostingBox(const QString& sentence, const QStringList& addresses, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("HostingBox"));
    setWindowTitle(netGameTitle());
    setModal(false);

    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);

    m_sentence = new QLabel(sentence, this);
    m_sentence->setObjectName(QStringLiteral("sentence"));
    m_sentence->setTextFormat(Qt::PlainText);

    auto* addressLabel = new QLabel(tr("Another computer can &join at:"), this);
    m_addressLabel = addressLabel;
    // value(0) gives an empty string for an empty list; spoken() takes that empty field as the
    // sign that there is no address.
    m_address = new QLineEdit(addresses.value(0), this);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setReadOnly(true);
    m_address->setAccessibleName(tr("Address to join this game at"));
    addressLabel->setBuddy(m_address);
    // Wide enough for the longest address without scrolling.
    int widest = 0;
    for (const QString& address : addresses)
        widest = std::max(widest, m_address->fontMetrics().horizontalAdvance(address));
    m_address->setMinimumWidth(widest + m_address->fontMetrics().averageCharWidth() * 4);
    m_copy = new QPushButton(tr("&Copy"), this);
    m_copy->setObjectName(QStringLiteral("copy"));
    connect(m_copy, &QPushButton::clicked, this, [this] {
        // Only the address in the field is copied; selecting it and moving the focus there shows
        // which one it was.
        QApplication::clipboard()->setText(m_address->text());
        m_address->selectAll();
        m_address->setFocus();
    });

    m_others = new QLabel(this);
    m_others->setObjectName(QStringLiteral("otherAddresses"));
    m_others->setTextFormat(Qt::PlainText);
    m_others->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // With three addresses, the field has the first and mid(1) puts the other two here, one under
    // the other.
    if (addresses.size() > 1) {
        //: Before the other addresses of this computer, one a line.
        m_others->setText(tr("Or at:") + QLatin1Char('\n') + addresses.mid(1).join(u'\n'));
    }
    m_others->setVisible(addresses.size() > 1);

    m_none = new QLabel(
        tr("No other computer can reach this one now: it has no usable network address."), this);
    m_none->setObjectName(QStringLiteral("noAddress"));
    m_none->setWordWrap(true);
    for (QWidget* part : {static_cast<QWidget*>(addressLabel), static_cast<QWidget*>(m_address),
                          static_cast<QWidget*>(m_copy)})
        part->setVisible(!addresses.isEmpty());
    m_none->setVisible(addresses.isEmpty());

    m_stop = new QPushButton(tr("&Stop Hosting"), this);
    m_stop->setObjectName(QStringLiteral("stop"));
    m_invite = new QPushButton(tr("&Invite over the Internet..."), this);
    m_invite->setObjectName(QStringLiteral("invite"));
    connect(m_invite, &QPushButton::clicked, this, &HostingBox::inviteRequested);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_invite, QDialogButtonBox::ActionRole);
    buttons->addButton(m_stop, QDialogButtonBox::RejectRole);
    // Enter presses nothing: neither a stray key nor a copy stops the game.
    for (QPushButton* button : {m_copy, m_stop, m_invite}) {
        // A push button in a QDialog is auto-default unless told otherwise, and Enter would then
        // press it when it has the focus.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // The button box's own rejected() signal is not connected, so this connection is what makes
    // Stop work.
    connect(m_stop, &QPushButton::clicked, this, &QDialog::reject);

    auto* details = new QGridLayout;
    details->addWidget(m_sentence, 0, 0, 1, 2);
    details->setRowMinimumHeight(1, fontMetrics().height() / 2);
    details->addWidget(addressLabel, 2, 0, 1, 2);
    details->addWidget(m_address, 3, 0);
    details->addWidget(m_copy, 3, 1);
    details->addWidget(m_others, 4, 0, 1, 2);
    details->addWidget(m_none, 5, 0, 1, 2);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addLayout(details, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Read once, after the labels and the field have their texts; a later change to them would
    // need this call again.
    setAccessibleDescription(spoken());
    // The first address is ready to copy.
    m_address->selectAll();
    m_address->setFocus();
}

QString HostingBox::spoken() const {
    if (m_address->text().isEmpty())
        return m_sentence->text() + QLatin1Char(' ') + m_none->text();
    // The label without its accelerator mark, then the address it names.
    return m_sentence->text() + QLatin1Char(' ') + m_addressLabel->text().remove(u'&') +
           QLatin1Char(' ') + m_address->text();
}

// The flag must be set before close(): closing a visible dialog runs reject(), which would
// otherwise emit stopRequested().
void HostingBox::dismiss() {
    m_dismissed = true;
    close();
}

// Emits stopRequested() at most once, and not at all after dismiss(). The flag is set before the
// signal, so a slot that closes the box again does not cause a second one. QDialog::reject() still
// runs afterwards, so a directly called slot must not delete the box.
void HostingBox::reject() {
    if (!m_dismissed) {
        m_dismissed = true;
        emit stopRequested();
    }
    QDialog::reject();
}

// Takes both Enter keys before QDialog looks for a default button; other keys go on, so Escape
// still ends in reject().
void HostingBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
