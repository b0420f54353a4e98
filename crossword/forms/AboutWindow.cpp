/*
 * Builds a small fixed-size window around one read-only text box that shows the given lines
 * centred. All the work is in the constructor: object names come first, because
 * prepareForKeyboardAndReaders() finds the window's texts and controls by them.
 */
#include "forms/AboutWindow.h"

#include "forms/Accessibility.h"
#include "grid/Controls.h"
#include "grid/TwipsPlacement.h"
#include "model/WindowTexts.h"

#include <QTextEdit>

namespace crossword {

using namespace Qt::StringLiterals;

QString aboutText(const QStringList& lines) {
    return lines.join(u'\n');
}

AboutWindow::AboutWindow(const QStringList& lines) {
    setObjectName(u"Form2"_s);
    setWindowTitle(programCaption());
    // CustomizeWindowHint drops the default decorations, leaving no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(twipsToPixels(3765), twipsToPixels(1710));
    Text1 = new QTextEdit(this);
    Text1->setObjectName(u"Text1"_s);
    setGeometryTwips(Text1, 120, 240, 3495, 1215);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setReadOnly(true);
    // Gives the box the window's own background, so it does not look like a field to type in.
    setColour(Text1, QPalette::Base, Text1->palette().color(QPalette::Window));
    Text1->setFont(sansSerif(9.75));
    // Alignment is set on the document, so it holds for each line of the plain text.
    QTextOption option = Text1->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    Text1->document()->setDefaultTextOption(option);
    Text1->setPlainText(aboutText(lines));
    prepareForKeyboardAndReaders(this);
    centreOnScreen(this);
}

} // namespace crossword
