// The invitation dialog: the router's answer, the link with its Copy button, the key to compare
// and the choice to let the invited friend in without asking.
#include "InviteDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>
#include <QVBoxLayout>

// Builds the widgets first and sets the waiting state last: the router line says it is being
// asked, the link is empty and Copy is off. The caller fills the rest in through showRouter() and
// showLink(), in whatever order the answers come.
InviteDialog::InviteDialog(quint16 port, QWidget* parent)
    : QDialog(parent)
    , m_port(port) {
    setObjectName(QStringLiteral("InviteDialog"));
    setWindowTitle(tr("Invite over the Internet"));
    setModal(false);

    m_router = new QLabel(this);
    m_router->setObjectName(QStringLiteral("router"));
    m_router->setWordWrap(true);
    m_router->setTextFormat(Qt::PlainText);

    auto* linkLabel = new QLabel(tr("Send your friend this &link:"), this);
    m_link = new QPlainTextEdit(this);
    m_link->setObjectName(QStringLiteral("link"));
    m_link->setReadOnly(true);
    m_link->setAccessibleName(tr("Invitation link"));
    // The link has no spaces: it breaks anywhere, in a face whose letters are told apart when it
    // is read out (l and 1, O and 0).
    m_link->setWordWrapMode(QTextOption::WrapAnywhere);
    m_link->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_link->setTabChangesFocus(true);
    const QFontMetrics fixed(m_link->font());
    // Room for five lines of text, with the frame and the document's margin counted twice, for top
    // and bottom. A longer link scrolls.
    m_link->setFixedHeight(fixed.lineSpacing() * 5 + 2 * m_link->frameWidth() +
                           int(m_link->document()->documentMargin() * 2));
    // Any letter measures the same in a fixed face, so this is 60 characters less the frame and
    // margins: five lines hold a little under 300.
    m_link->setFixedWidth(fixed.horizontalAdvance(QLatin1Char('M')) * 60);
    linkLabel->setBuddy(m_link);

    m_copy = new QPushButton(tr("&Copy Link"), this);
    m_copy->setObjectName(QStringLiteral("copy"));
    m_copied = new QLabel(this);
    m_copied->setObjectName(QStringLiteral("copied"));
    // Copies what the field shows, then selects it so the player sees what was taken. "Copied."
    // stays until New Link is pressed or showLink() runs.
    connect(m_copy, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(link());
        m_link->selectAll();
        m_link->setFocus();
        m_copied->setText(tr("Copied."));
    });

    m_key = new QLabel(this);
    m_key->setObjectName(QStringLiteral("key"));
    m_key->setWordWrap(true);
    m_key->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* once = new QLabel(tr("The link lets one friend in, once. It stops working when you stop "
                               "hosting; make a new link for another friend."),
                            this);
    once->setObjectName(QStringLiteral("once"));
    once->setWordWrap(true);

    m_letIn = new QCheckBox(tr("Let my invited friend in &without asking"), this);
    m_letIn->setObjectName(QStringLiteral("letIn"));
    connect(m_letIn, &QCheckBox::toggled, this, &InviteDialog::letInChanged);

    m_newLink = new QPushButton(tr("&New Link"), this);
    m_newLink->setObjectName(QStringLiteral("newLink"));
    // Makes no link itself: the old one stays in the field until the receiver of the signal calls
    // showLink().
    connect(m_newLink, &QPushButton::clicked, this, [this] {
        m_copied->clear();
        emit newLinkRequested();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // ActionRole keeps the dialog open when New Link is pressed; only Close leads to reject().
    buttons->addButton(m_newLink, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter presses nothing by chance: the link is sent by hand.
    QList<QAbstractButton*> all = buttons->buttons();
    // Copy sits in its own row, outside the button box, so the box's list lacks it.
    all.append(m_copy);
    for (QAbstractButton* button : all)
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }

    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(m_copy);
    copyRow->addWidget(m_copied, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_router);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(linkLabel);
    layout->addWidget(m_link);
    layout->addLayout(copyRow);
    layout->addWidget(m_key);
    layout->addWidget(once);
    layout->addWidget(m_letIn);
    layout->addWidget(buttons);
    // As tall as its wrapped sentences need, growing with them when the router answers.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Needs m_router and m_key to exist already, since it calls spoken(), which reads both.
    showRouter(RouterAnswer::Asking);
    m_copy->setEnabled(false);
    m_copy->setFocus();
}

// May be called again when the answer changes; the link and key stay as they are.
void InviteDialog::showRouter(RouterAnswer answer) {
    m_router->setText(routerSentence(answer, m_port));
    setAccessibleDescription(spoken());
}

void InviteDialog::showLink(const QString& link, const QString& keyText) {
    m_link->setPlainText(link);
    //: %1 is the first digits of this computer's key, as "1A2B 3C4D 5E6F 7081".
    m_key->setText(tr("This computer's key begins %1. Your friend sees the same in the join "
                      "dialog: compare them if you can.")
                       .arg(keyText));
    // An empty link leaves nothing to copy, so the button stays off.
    m_copy->setEnabled(!link.isEmpty());
    // The note spoke of the link just replaced.
    m_copied->clear();
    setAccessibleDescription(spoken());
}

void InviteDialog::setLetInWithoutAsking(bool letIn) {
    // Holds back toggled until the end of the function, so a value set by the program is not sent
    // out again as letInChanged, as a player's click is.
    const QSignalBlocker quiet(m_letIn);
    m_letIn->setChecked(letIn);
}

// Empty until the first showLink(); LobbyDialogs relies on this to make a first link only once.
QString InviteDialog::link() const {
    return m_link->toPlainText();
}

// Leaves out the link itself. Before showLink() the key line is empty, so this is the router's
// sentence and a trailing space.
QString InviteDialog::spoken() const {
    return m_router->text() + QLatin1Char(' ') + m_key->text();
}
