#include "HelpViewer.h"

#include "AboutText.h"
#include "Language.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <optional>

#ifndef PAIRLORE_HELP_DIR
#error "the build passes PAIRLORE_HELP_DIR, the installed data folder for the help"
#endif

QString helpFileName(const QString& language) {
    if (language.isEmpty()) {
        return QString::fromLatin1(HelpFileName);
    }
    return QStringLiteral("Pairlore_%1.html").arg(language);
}

QString findHelpFile(const QStringList& folders, const QString& language) {
    QStringList names{QString::fromLatin1(HelpFileName)};
    if (!language.isEmpty()) {
        names.prepend(helpFileName(language));
    }
    for (const QString& folder : folders) {
        if (folder.isEmpty()) {
            continue;
        }
        for (const QString& name : names) {
            const QFileInfo file(QDir(folder), name);
            if (file.isFile() && file.isReadable()) {
                return file.absoluteFilePath();
            }
        }
    }
    return {};
}

QStringList helpFolders() {
    return {QCoreApplication::applicationDirPath(), QStringLiteral(PAIRLORE_HELP_DIR)};
}

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    //: The help window's title: %1 is the program's title.
    setWindowTitle(tr("%1 Help").arg(about::programTitle()));
    resize(640, 520);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenLinks(true);
    // The file is all there is: links leaving it are not followed.
    browser_->setOpenExternalLinks(false);
    // Tab walks the links, Enter follows one, the arrow and page keys scroll.
    browser_->setAccessibleName(tr("Help text"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close help"));
    // Back undoes a followed link, as Alt+Left and Backspace do.
    QPushButton* back = buttons->addButton(tr("&Back"), QDialogButtonBox::ActionRole);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    browser_->setFocus();
}

void HelpViewer::load(const QStringList& folders) {
    const QString path = findHelpFile(folders, currentLanguage());
    if (path.isEmpty()) {
        showMessage(
            tr("The help file %1 could not be found.").arg(QString::fromLatin1(HelpFileName)));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
        showMessage(tr("The help file %1 could not be read.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    file.close();
    contents_ = QUrl::fromLocalFile(path);
    browser_->setSource(contents_, QTextDocument::HtmlResource);
}

void HelpViewer::showContents() {
    // The contents list stands right under the title: the top of the file shows both. A
    // link followed before stays one Back away.
    if (!contents_.isEmpty() && browser_->source() != contents_)
        browser_->setSource(contents_, QTextDocument::HtmlResource);
    browser_->verticalScrollBar()->setValue(0);
    browser_->horizontalScrollBar()->setValue(0);
}

void HelpViewer::showMessage(const QString& message) {
    browser_->setSource(QUrl());
    browser_->setPlainText(message);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) ||
        event->key() == Qt::Key_Back) {
        browser_->backward();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

// The first of the places that lies wholly within `available`.
std::optional<QRect> firstWhole(std::initializer_list<QRect> places, const QRect& available) {
    for (const QRect& place : places) {
        if (available.contains(place))
            return place;
    }
    return std::nullopt;
}

int clampInto(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

QRect helpFramePlace(const QRect& mainFrame, const QSize& frameSize, const QRect& available) {
    const QRect right(QPoint(mainFrame.right() + 1, mainFrame.top()), frameSize);
    const QRect left(QPoint(mainFrame.left() - frameSize.width(), mainFrame.top()), frameSize);
    QRect place =
        firstWhole({right, left}, available).value_or(QRect(mainFrame.topLeft(), frameSize));
    place.moveTo(clampInto(place.left(), place.width(), available.left(), available.right()),
                 clampInto(place.top(), place.height(), available.top(), available.bottom()));
    return place;
}

HelpViewer* showHelp(QWidget* mainWindow, HelpPlace place) {
    static QPointer<HelpViewer> viewer;
    if (viewer.isNull()) {
        viewer = new HelpViewer(mainWindow);
        viewer->load(helpFolders());
        // Its frame is taken to be as thick as the main window's.
        const QRect mainFrame = mainWindow->frameGeometry();
        const QMargins frame(mainWindow->geometry().left() - mainFrame.left(),
                             mainWindow->geometry().top() - mainFrame.top(),
                             mainFrame.right() - mainWindow->geometry().right(),
                             mainFrame.bottom() - mainWindow->geometry().bottom());
        const QRect available = mainWindow->screen()->availableGeometry();
        const QSize inner = viewer->size().boundedTo(available.size().shrunkBy(frame));
        if (place == HelpPlace::BesideMainWindow) {
            // Placed by us, not by the window manager: beside the game, where it is asked for.
            viewer->setGeometry(
                helpFramePlace(mainFrame, inner.grownBy(frame), available).marginsRemoved(frame));
        } else {
            // The main window's place is not known, so neither is "beside" it: the compositor
            // places the game's window, by the game as it sees fit.
            viewer->resize(inner);
        }
    }
    viewer->showContents();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer.data();
}
