#include "AboutWindow.h"

#include "TwipsPlacement.h"
#include "WindowTexts.h"

#include <QTextEdit>

namespace crossword {

using namespace Qt::StringLiterals;

QString aboutText() {
    // Short enough for each line to fit the box unbroken: a wrapped line
    // would push the last one out of sight.
    return u"Школьный кружок информатики\n"
           u"Учитель: Н. В. Соколова\n"
           u"Сайт: example.org/crossword\n"
           u"Почта: crossword@example.org"_s;
}

AboutWindow::AboutWindow() {
    setObjectName(u"Form2"_s);
    setWindowTitle(programCaption());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(twipsToPixels(3765), twipsToPixels(1710));
    text1_ = new QTextEdit(this);
    text1_->setObjectName(u"Text1"_s);
    setGeometryTwips(text1_, 120, 240, 3495, 1215);
    text1_->setFrameShape(QFrame::NoFrame);
    text1_->setReadOnly(true);
    QPalette palette = text1_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    text1_->setPalette(palette);
    QFont font(u"MS Sans Serif"_s);
    font.setPointSizeF(9.75);
    text1_->setFont(font);
    QTextOption option = text1_->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    text1_->document()->setDefaultTextOption(option);
    text1_->setPlainText(aboutText());
    centreOnScreen(this);
}

} // namespace crossword
