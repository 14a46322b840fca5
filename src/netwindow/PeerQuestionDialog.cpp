// The yes-or-no question of the other player, safe against keys pressed for the table.
#include "PeerQuestionDialog.h"

#include "NetSentences.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

PeerQuestionDialog::PeerQuestionDialog(const QString& sentence, const QString& yesText,
                                       const QString& noText, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(netGameTitle());

    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);

    m_sentence = new QLabel(sentence, this);
    m_sentence->setObjectName(QStringLiteral("question"));
    // The sentence holds a name and an address from the network: never markup.
    m_sentence->setTextFormat(Qt::PlainText);
    m_sentence->setWordWrap(true);
    // On one line when it fits in 60 characters' room; a longer one (a long name) wraps.
    const int average = fontMetrics().averageCharWidth();
    m_sentence->setMinimumWidth(
        std::clamp(fontMetrics().horizontalAdvance(sentence) + 2, average * 30, average * 60));
    setAccessibleDescription(sentence);

    // Neither button is pressed by Enter or Return: a key meant for the table must not answer.
    m_yes = new QPushButton(yesText, this);
    m_yes->setObjectName(QStringLiteral("yes"));
    m_no = new QPushButton(noText, this);
    m_no->setObjectName(QStringLiteral("no"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_yes, QDialogButtonBox::YesRole);
    buttons->addButton(m_no, QDialogButtonBox::NoRole);
    for (QPushButton* button : {m_yes, m_no}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(m_sentence, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_no->setFocus();
}

QString PeerQuestionDialog::sentence() const {
    return m_sentence->text();
}

void PeerQuestionDialog::withdraw() {
    if (m_answer == Answer::Open)
        m_answer = Answer::Withdrawn;
    QDialog::done(QDialog::Rejected);
}

void PeerQuestionDialog::done(int result) {
    // Escape, closing the window and the no button all come here as Rejected.
    if (m_answer == Answer::Open) {
        m_answer = result == QDialog::Accepted ? Answer::Yes : Answer::No;
        emit answered(m_answer == Answer::Yes);
    }
    QDialog::done(result);
}

void PeerQuestionDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        event->accept(); // nothing is the default here
        return;
    }
    QDialog::keyPressEvent(event);
}

void PeerQuestionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The question may come while the player looks elsewhere: the desktop shows that it waits.
    QApplication::alert(this);
    m_no->setFocus();
    // The focus frame shows from the start, so a keyboard user sees which button Space presses.
    setAttribute(Qt::WA_KeyboardFocusChange);
}
