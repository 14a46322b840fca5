// The table surface of the main window: shows the backing image and hands presses,
// resizes, paints and focus to the window.
#pragma once

#include <QWidget>

class PlayTable;

class TableWidget : public QWidget {
    Q_OBJECT

public:
    explicit TableWidget(PlayTable& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    PlayTable& m_window;
};
