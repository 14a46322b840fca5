// The floor: the least a Qt Widgets main window with a menu bar and a status bar costs on
// this machine, built and measured like the game window. It never plays; its pause and its
// "two computers" are the window idling in its event loop. See PerfProbe.h for the modes.
#include "PerfProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    perf::mark("app");
    QApplication::setApplicationName(QStringLiteral("Floor"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&Deal"))->setShortcut(Qt::Key_F2);
    game->addAction(QStringLiteral("E&xit"), &window, &QWidget::close)->setShortcut(Qt::Key_F3);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready")), 1);
    auto* central = new QWidget(&window);
    central->setAutoFillBackground(true);
    QPalette green = central->palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    central->setPalette(green);
    window.setCentralWidget(central);
    window.resize(621, window.menuBar()->sizeHint().height() + 405 + 20);

    perf::Subject subject;
    subject.paintTarget = central;
    subject.pause = [](int seconds, std::function<void()> begin, std::function<void()> done) {
        begin();
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, std::move(done));
    };
    subject.startComputers = [](const QStringList&) {
    };

    perf::mark("window");
    perf::Runner runner(QApplication::arguments(), std::move(subject));
    window.show();
    perf::mark("shown");
    return runner.exec();
}
