#include "drill/TextDrill.h"

#include "core/WordLists.h"
#include "drill/DrillFrame.h"
#include "platform/KeyInput.h"
#include "ui/Look.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace fingrel {

using namespace Qt::StringLiterals;

namespace {

const WordList& listOf(LevelId level) {
    switch (level) {
    case LevelId::Ru4:
        return russianPhrases();
    case LevelId::En3:
        return englishWords();
    default:
        return russianWords();
    }
}

TextList textList(const WordList& words) {
    return {words.size(), [&words](int index) { return words.entry(index); }};
}

} // namespace

const TextDrillLook& textDrillLook(LevelId level) {
    static const TextDrillLook russianWordsLook{{7965, 1452}, 36, {7725, 612}, 0x00FFFFFF, true};
    static const TextDrillLook englishWordsLook{{6915, 1452}, 36, {6825, 612}, 0x0080FFFF, false};
    static const TextDrillLook phrasesLook{{10575, 975}, 24, {9975, 612}, 0x00FFFFFF, true};
    switch (level) {
    case LevelId::Ru4:
        return phrasesLook;
    case LevelId::En3:
        return englishWordsLook;
    default:
        return russianWordsLook;
    }
}

TextDrill::TextDrill(LevelId level) : level_(level), list_(textList(listOf(level))) {}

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
    text1->clear();

    QObject::connect(text1, &QLineEdit::textChanged, text1,
                     [this, &frame](const QString& text) { Text1_Change(frame, text); });
}

void TextDrill::F2(DrillFrame& frame) {
    Ports& ports = frame.ports();
    drawNextTarget(target_, list_, level_, ports.random, ports.clock);
    frame.showTarget(target_.targetText);
    frame.focusInput();
}

void TextDrill::keyPress(DrillFrame& frame, std::uint8_t charCode) {
    frame.form().typingStarted = true;
    if (charCode != 0)
        frame.text1()->insert(QString(fromCp1251(charCode)));
}

void TextDrill::stop(DrillFrame& frame, StopReason reason) {
    (void)reason;
    frame.text1()->setText(QString()); // setText, not clear(): see Text1_Change
}

void TextDrill::Text1_Change(DrillFrame& frame, const QString& text) {
    if (!textMatches(text, target_.targetText, acceptedFormsFor(level_)))
        return;

    frame.ports().sound.playCue(u"click2"_s);
    // Emptying the box runs this check once more; the empty text never matches.
    // setText also forgets the box's undo history; clear() would be one more
    // undoable edit, and the history of every letter of the lesson would pile up.
    frame.text1()->setText(QString());
    // The Russian word screen moves on through the whole start action, which
    // also starts the clock of a run that had ended; the others only show the
    // next target.
    if (level_ == LevelId::Ru3)
        frame.Command22_Click();
    else
        F2(frame);
    increment(frame.stats().count);
}

} // namespace fingrel
