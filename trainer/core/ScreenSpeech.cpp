/*
 * Builds the Russian phrases for a screen reader from a level or a target, without speaking them
 * itself. targetAnnouncement puts its prefix before whatever spokenTarget returns.
 */
#include "core/ScreenSpeech.h"

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

// Marks a speech synthesiser may pass over in silence.
struct MarkName {
    char16_t mark;
    const char16_t* name;
};
constexpr MarkName kMarkNames[] = {
    {u'"', u"кавычки"},
    {u',', u"запятая"},
    {u'.', u"точка"},
    {u':', u"двоеточие"},
    {u';', u"точка с запятой"},
    {u' ', u"пробел"},
    {u'-', u"дефис"},
    {u'!', u"восклицательный знак"},
    {u'?', u"вопросительный знак"},
};

} // namespace

QString drillScreenSpokenName(LevelId level) {
    const LevelInfo& info = levelInfo(level);
    static const QString kWhat[] = {u"клавиатура"_s, u"знаки"_s, u"слова"_s, u"фразы"_s};
    const QString language = info.language == Language::Russian ? u"Русский"_s : u"English"_s;
    // The level number is clamped to 1..4 before it indexes kWhat, so level 3 takes entry 2,
    // "слова". The number spoken is the unclamped one.
    return language + u", уровень "_s + QString::number(info.levelNumber) + u": "_s +
           kWhat[qBound(1, info.levelNumber, 4) - 1];
}

QString startPrompt() {
    return u"Нажмите Enter, чтобы начать"_s;
}

QString spokenTarget(const QString& target) {
    // Only a target of exactly one character is looked up; punctuation inside a longer text stays
    // as it stands.
    if (target.size() == 1) {
        for (const MarkName& m : kMarkNames)
            if (target.at(0) == QChar(m.mark))
                return QString::fromUtf16(m.name);
    }
    return target;
}

QString targetAnnouncement(const QString& target) {
    return u"Цель: "_s + spokenTarget(target);
}

} // namespace fingrel
