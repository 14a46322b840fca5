// A pair of tiny stacked arrow buttons that step a number shown elsewhere: the upper one
// asks for +1, the lower one for -1. Holding a button repeats; with focus, the Up and Down
// keys step too. The owner decides what a step does to the number.
//
// Screen readers see the pair as a spin button whose value is the number it steps, which the
// owner hands in with setShownValue; each new value is sent to them as a value change.
#pragma once

#include <QWidget>

class QToolButton;

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    // The number the arrows step, as shown beside them, and its range.
    void setShownValue(const QString& text);
    QString shownValue() const { return m_value; }
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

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
    QString m_value;
    int m_minimum = 0;
    int m_maximum = 0;
};
