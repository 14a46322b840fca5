// The join dialog: the browser's list shown as rows, the field read as a host and port.
#include "JoinDialog.h"

#include "Invitation.h"
#include "InviteSentences.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The row's data: the address and port the row fills the field with, and the service name
// that keeps the row current while the list changes.
constexpr int kAddressRole = Qt::UserRole;
constexpr int kServiceRole = Qt::UserRole + 1;
} // namespace

JoinDialog::JoinDialog(const net::GameBrowser& browser, quint16 defaultPort, QWidget* parent)
    : QDialog(parent)
    , m_defaultPort(defaultPort)
    , m_browser(&browser) {
    setObjectName(QStringLiteral("JoinDialog"));
    setWindowTitle(tr("Join a Network Game"));

    auto* gamesLabel = new QLabel(tr("&Games on the local network:"), this);
    m_games = new QListWidget(this);
    m_games->setObjectName(QStringLiteral("games"));
    m_games->setAccessibleName(tr("Games on the local network"));
    m_games->setSelectionMode(QAbstractItemView::SingleSelection);
    m_games->setTextElideMode(Qt::ElideMiddle);
    gamesLabel->setBuddy(m_games);

    m_finding = new QLabel(this);
    m_finding->setObjectName(QStringLiteral("finding"));
    m_finding->setWordWrap(true);

    auto* addressLabel = new QLabel(tr("&Address:"), this);
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setAccessibleName(tr("Address of the game to join"));
    // An invitation link at its longest and room for spaces; a longer paste is cut here and
    // then told as not whole.
    m_address->setMaxLength(net::kMaxInvitationLength + 16);
    addressLabel->setBuddy(m_address);
    //: %1 is the port number used when none is typed.
    m_hint = new QLabel(tr("A computer's name or address, followed by a colon and the port "
                           "when it is not %1, or an invitation link a friend sent you.")
                            .arg(QString::number(defaultPort)),
                        this);
    m_hint->setObjectName(QStringLiteral("addressHint"));
    m_hint->setWordWrap(true);
    m_invitationLine = new QLabel(this);
    m_invitationLine->setObjectName(QStringLiteral("invitationLine"));
    m_invitationLine->setWordWrap(true);
    m_invitationLine->setTextFormat(Qt::PlainText);
    m_invitationLine->hide();

    m_join = new QPushButton(tr("&Join"), this);
    m_join->setObjectName(QStringLiteral("join"));
    m_join->setDefault(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(m_join, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gamesLabel);
    layout->addWidget(m_games, 1);
    layout->addWidget(m_finding);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(addressLabel);
    layout->addWidget(m_address);
    layout->addWidget(m_hint);
    layout->addWidget(m_invitationLine);
    layout->addWidget(buttons);

    connect(m_address, &QLineEdit::textChanged, this, &JoinDialog::checkAddress);
    connect(m_games, &QListWidget::currentRowChanged, this, &JoinDialog::chooseRow);
    connect(m_games, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_join->isEnabled())
            accept();
    });

    connect(m_browser, &net::GameBrowser::gamesChanged, this, &JoinDialog::showGames);
    connect(m_browser, &net::GameBrowser::stateChanged, this, &JoinDialog::showFinding);

    showGames();
    checkAddress();
    // Wide enough for the hint on two lines and for the title in the window manager's frame
    // (taken as bold, with room for the frame's buttons).
    QFont bold = font();
    bold.setBold(true);
    const int average = fontMetrics().averageCharWidth();
    resize(
        std::max(average * 60, QFontMetrics(bold).horizontalAdvance(windowTitle()) + average * 16),
        fontMetrics().height() * 20);
    // Typing an address always works, so the keyboard starts there.
    m_address->setFocus();
}

HostPort JoinDialog::chosen() const {
    return parseHostPort(m_address->text(), m_defaultPort).value_or(HostPort{});
}

void JoinDialog::setAddress(const QString& text) {
    m_address->setText(text);
}

void JoinDialog::showGames() {
    // Rebuilt from the browser's list; the current row stays on its game without filling the
    // field again, so a text the player typed meanwhile stays.
    const QListWidgetItem* current = m_games->currentItem();
    const QString currentService = current ? current->data(kServiceRole).toString() : QString();
    const QSignalBlocker quiet(m_games);
    m_games->clear();
    for (const net::FoundGame& game : m_browser->games()) {
        const QString computer = game.hostName.isEmpty()
                                     ? shownAddress(game.address)
                                     : game.hostName.chopped(game.hostName.endsWith(u'.') ? 1 : 0);
        //: A game found on the local network: %1 is the host's player name, %2 their computer.
        auto* item = new QListWidgetItem(tr("%1 (%2)").arg(game.playerName, computer), m_games);
        item->setData(kAddressRole, hostPortText({shownAddress(game.address), game.port}));
        item->setData(kServiceRole, game.serviceName);
        item->setToolTip(item->data(kAddressRole).toString());
        if (game.serviceName == currentService)
            m_games->setCurrentItem(item);
    }
    showFinding();
}

void JoinDialog::showFinding() {
    QString line;
    switch (m_browser->state()) {
    case net::DiscoveryState::Off:
    case net::DiscoveryState::Starting:
        line = tr("Looking for games on the local network…");
        break;
    case net::DiscoveryState::Running:
        if (m_games->count() == 0)
            line = tr("No games found on the local network yet.");
        break;
    case net::DiscoveryState::NotAvailable:
        line = tr("Finding games on the local network is not available on this computer. "
                  "Typing an address still works.");
        break;
    }
    m_finding->setText(line);
    m_finding->setVisible(!line.isEmpty());
    m_games->setEnabled(m_browser->state() != net::DiscoveryState::NotAvailable);
}

void JoinDialog::chooseRow() {
    if (const QListWidgetItem* item = m_games->currentItem())
        m_address->setText(item->data(kAddressRole).toString());
}

QString JoinDialog::invitation() const {
    return m_invitation;
}

void JoinDialog::checkAddress() {
    const QString text = m_address->text().trimmed();
    m_invitation.clear();
    QString line;
    if (text.startsWith(QLatin1String("pairlore:"), Qt::CaseInsensitive)) {
        const net::InvitationResult read = net::readInvitation(text);
        if (read.ok()) {
            m_invitation = net::invitationLink(read.invitation);
            line = invitationSummary(read.invitation);
        } else {
            line = invitationFaultSentence(read.fault);
        }
    }
    m_invitationLine->setText(line);
    m_invitationLine->setVisible(!line.isEmpty());
    // The field tells a screen reader what the line under it says.
    m_address->setAccessibleDescription(line.isEmpty() ? m_hint->text() : line);
    m_join->setEnabled(!m_invitation.isEmpty() ||
                       (line.isEmpty() && parseHostPort(text, m_defaultPort).has_value()));
}
