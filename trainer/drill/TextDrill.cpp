/*
 * Word and phrase drills judge the whole answer box, not single keys. keyPress only turns a key
 * into effects; a change of Text1's text then reaches Text1_Change, which asks core to compare it
 * with the target_ that F2 drew.
 */
#include "drill/TextDrill.h"

#include "drill/DrillFrame.h"
#include "ui/Look.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace fingrel {

using namespace Qt::StringLiterals;

TextDrill::TextDrill(LevelId level) : level_(level) {}

void TextDrill::createControls(DrillFrame& frame) {
    const TextDrillLook& look = textDrillLook(level_);

    QPushButton* command2 = frame.command2();
    resizeTwips(command2, look.command2Twips.width(), look.command2Twips.height());
    command2->setFont(QFont(u"Arial"_s, look.command2FontPoints));

    QLineEdit* text1 = frame.text1();
    resizeTwips(text1, look.text1Twips.width(), look.text1Twips.height());
    text1->setAlignment(Qt::AlignCenter);
    text1->setFont(QFont(u"Arial"_s, 18));
    text1->setFrame(look.text1Border);
    text1->setMaxLength(kAnswerBoxMaxLength);
    QPalette palette = text1->palette();
    palette.setColor(QPalette::Base, colourFromBgr(look.text1BackColour));
    palette.setColor(QPalette::Text, Qt::black);
    text1->setPalette(palette);
    // Emptied before the connection below exists, so this does not run the match check.
    text1->clear();

    // Unlike textEdited, textChanged also fires when the program alters the text. The lambda holds
    // this drill and the frame, so both must outlive any signal from the box.
    QObject::connect(text1, &QLineEdit::textChanged, text1,
                     [this, &frame](const QString& text) { Text1_Change(frame, text); });
}

void TextDrill::F2(DrillFrame& frame) {
    frame.apply(textNextTarget(level_, target_, frame.context().draw));
}

DrillEffects TextDrill::keyPress(DrillContext& context, std::uint8_t charCode) {
    return textKeyPress(context, charCode);
}

void TextDrill::stop(DrillFrame& frame, StopReason reason) {
    (void)reason;
    frame.apply({{.kind = Effect::ClearAnswer}});
}

void TextDrill::Text1_Change(DrillFrame& frame, const QString& text) {
    // Recorded before it is judged: the box may match and move on at once.
    frame.recordAnswer(text);
    DrillContext context = frame.context();
    frame.apply(textAnswerChanged(level_, target_, context, text));
}

} // namespace fingrel
