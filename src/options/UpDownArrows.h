// A pair of tiny stacked arrow buttons that step a number shown elsewhere: the upper one
// asks for +1, the lower one for -1. Holding a button repeats; with focus, the Up and Down
// keys step too. The owner decides what a step does to the number.
#pragma once

#include <QWidget>

class QToolButton;

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void stepped(int delta);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
