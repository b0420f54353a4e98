#include "forms/StartWindow.h"

#include "forms/Accessibility.h"
#include "grid/Controls.h"
#include "grid/TwipsPlacement.h"
#include "model/WindowTexts.h"

#include <QPushButton>

namespace crossword {

using namespace Qt::StringLiterals;

StartWindow::StartWindow(Navigator& navigator, FileDialogPort& dialogs)
    : navigator_(navigator), dialogs_(dialogs) {
    setObjectName(u"Form3"_s);
    setWindowTitle(programCaption());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(twipsToPixels(3780), twipsToPixels(2925));
    Command1 = makeButton(this, u"Command1"_s, u"открыть"_s, {1080, 720, 1545, 495}, sansSerif(9.75));
    Command2 = makeButton(this, u"Command2"_s, u"создать"_s, {1080, 1680, 1545, 495}, sansSerif(9.75));
    connect(Command1, &QPushButton::clicked, this, &StartWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &StartWindow::Command2_Click);
    prepareForKeyboardAndReaders(this);
}

void StartWindow::showCentred() {
    centreOnScreen(this);
    show();
}

void StartWindow::Command1_Click() {
    // Where the window's frame is now: moving a hidden window and back again
    // does not bring it there under a window manager, which places the frame
    // of a window shown again by its own rules.
    const QPoint before = pos();
    hide();
    const QPoint shift(twipsToPixels(3000), twipsToPixels(2000));
    move(pos() - shift);
    const std::optional<QString> path = dialogs_.chooseFileToOpen(this, crosswordOpenFilter());
    // A file that cannot be read brings the start window back as a cancel does.
    if (path && navigator_.openPlayer(*path, this))
        return;
    showWithFrameAt(this, before);
}

void StartWindow::Command2_Click() {
    navigator_.openEditor();
}

} // namespace crossword
