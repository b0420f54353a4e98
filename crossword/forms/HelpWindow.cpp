/*
 * Shows one local help page at a time in a single reusable window. The constructor wires the
 * browser to the back button and to the caption, so following a link updates both without further
 * code. showPage loads a page, or a message when the file is missing, and then brings the window
 * forward.
 */
#include "forms/HelpWindow.h"

#include "model/WindowTexts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace crossword {

using namespace Qt::StringLiterals;

HelpWindow::HelpWindow() {
    setObjectName(u"HelpWindow"_s);
    // Closing the crossword's own window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    back_ = new QPushButton(u"Назад"_s, this);
    back_->setObjectName(u"back"_s);
    // Off until the browser reports through backwardAvailable that there is a page to return to.
    back_->setEnabled(false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(u"page"_s);
    browser_->setAccessibleName(u"Справка"_s);
    // Pages of the help open here; a web address goes to the desktop.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::showTitle);
    resize(760, 640);
}

void HelpWindow::showPage(const QString& path) {
    // Clearing the history also switches «Назад» off through backwardAvailable.
    browser_->clearHistory();
    if (QFileInfo(path).isFile()) {
        // The absolute path gives a complete file URL even when path is relative.
        browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    } else {
        browser_->clear();
        browser_->setPlainText(u"Справка не найдена: нет файла "_s + QFileInfo(path).fileName() + u'.');
    }
    // The message branch sets no source, so sourceChanged cannot be relied on to refresh the
    // caption.
    showTitle();
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

void HelpWindow::showTitle() {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? programCaption() + u" — справка"_s : title);
}

} // namespace crossword
