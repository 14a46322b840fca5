#include "HelpViewer.h"

#include "AboutText.h"
#include "Language.h"
#include "ProgramIcon.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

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
    setWindowIcon(programIcon());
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
    QUrl url = QUrl::fromLocalFile(path);
    url.setFragment(QStringLiteral("contents"));
    browser_->setSource(url, QTextDocument::HtmlResource);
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
    QWidget::keyPressEvent(event);
}

HelpViewer* showHelp(QWidget* mainWindow) {
    static QPointer<HelpViewer> viewer;
    if (viewer.isNull()) {
        viewer = new HelpViewer(mainWindow);
        viewer->load(helpFolders());
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer.data();
}
