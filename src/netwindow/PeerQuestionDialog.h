// A question the other player of a network game puts to this one, answered yes or no: a guest
// asking to play, an offer of a new deal. No stray key says yes: the keyboard starts on the
// no button, Enter and Return press nothing, Escape and closing the window say no. When the
// question goes away before an answer (the other player left), withdraw() closes it silently.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class PeerQuestionDialog : public QDialog {
    Q_OBJECT

public:
    enum class Answer { Open, Yes, No, Withdrawn };

    Answer answer() const { return m_answer; }
    // The question as shown (plain text).
    QString sentence() const;
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }

public slots:
    // The question no longer stands: closes the dialog without an answer.
    void withdraw();

signals:
    // The player answered; sent once, never after withdraw().
    void answered(bool yes);

protected:
    PeerQuestionDialog(const QString& sentence, const QString& yesText, const QString& noText,
                       QWidget* parent);

    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_sentence = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    Answer m_answer = Answer::Open;
};
