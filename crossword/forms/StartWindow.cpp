#include "StartWindow.h"

#include "Twips.h"
#include "WindowTexts.h"

#include <QPushButton>

namespace crossword {

using namespace Qt::StringLiterals;

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont font(u"MS Sans Serif"_s);
    font.setPointSizeF(9.75);
    button->setFont(font);
    setGeometryTwips(button, 1080, top, 1545, 495);
    return button;
}

} // namespace

StartWindow::StartWindow(Navigator& navigator, FileDialogPort& dialogs)
    : navigator_(navigator), dialogs_(dialogs) {
    setObjectName(u"Form3"_s);
    setWindowTitle(programCaption());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(twipsToPixels(3780), twipsToPixels(2925));
    command1_ = makeButton(this, u"Command1"_s, u"открыть"_s, 720);
    command2_ = makeButton(this, u"Command2"_s, u"создать"_s, 1680);
    connect(command1_, &QPushButton::clicked, this, &StartWindow::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &StartWindow::Command2_Click);
}

void StartWindow::showCentred() {
    centreOnScreen(this);
    show();
}

void StartWindow::Command1_Click() {
    hide();
    const QPoint shift(twipsToPixels(3000), twipsToPixels(2000));
    move(pos() - shift);
    const std::optional<QString> path = dialogs_.chooseFileToOpen(this, crosswordOpenFilter());
    // A file that cannot be read brings the start window back as a cancel does.
    if (path && navigator_.openPlayer(*path, this))
        return;
    move(pos() + shift);
    show();
}

void StartWindow::Command2_Click() {
    navigator_.openEditor();
}

} // namespace crossword
