#include "core/TextMatch.h"

#include "core/TargetDraw.h"

#include <QChar>
#include <QStringView>

#include <algorithm>
#include <cmath>

namespace fingrel {

using namespace Qt::StringLiterals;

AcceptedForms acceptedFormsFor(LevelId level) {
    return level == LevelId::Ru4 ? AcceptedForms::Phrase : AcceptedForms::Word;
}

bool textMatches(const QString& boxText, const QString& target, AcceptedForms forms) {
    if (target.isEmpty())
        return false;

    QStringView rest(boxText);
    if (rest.startsWith(u' '))
        rest = rest.mid(1);
    if (rest == target)
        return true;
    // Only words may carry one trailing space.
    return forms == AcceptedForms::Word && rest.size() == target.size() + 1 && rest.endsWith(u' ') &&
           rest.first(target.size()) == target;
}

namespace {

bool isLatinLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// А to я and ё: the letters the English screen always maps to Latin. Ё is not
// among them; it reaches the box unchanged.
bool isMappedCyrillic(QChar c) {
    return (c >= u'\u0410' && c <= u'\u044F') || c == u'\u0451';
}

// The Russian screens drop digits, the question mark and the slash whatever
// key typed them, and always turn Latin letters into Russian ones.
bool reachesRussianBox(QChar c) {
    if (c.isDigit() || c == u'?' || c == u'/')
        return false;
    return !isLatinLetter(c);
}

// The English screen drops every character of the digit row, the =+, -_, /?
// and backslash keys. What the numeric keypad also types (digits, - + * /) or
// another key of either layout types (" ; : , .) still arrives; the rest of
// those keys' characters never does. Russian letters are always mapped.
bool reachesEnglishBox(QChar c) {
    static const QString onlyOnDroppedKeys = u"!@#$%^&()=_?\\|\u2116"_s; // № is the Russian layout's Shift+3
    if (onlyOnDroppedKeys.contains(c))
        return false;
    return !isMappedCyrillic(c);
}

} // namespace

bool isTypableOn(LevelId level, const QString& target) {
    if (target.isEmpty())
        return false;
    const bool english = levelInfo(level).language == Language::English;
    for (QChar c : target) {
        if (!(english ? reachesEnglishBox(c) : reachesRussianBox(c)))
            return false;
    }
    return true;
}

int drawTargetIndex(RandomPort& random, int listSize, int lastIndex,
                    const std::function<bool(int)>& drawable) {
    if (listSize <= 0)
        return 0;
    // A stuck source gives way to the next drawable index after its last draw,
    // wrapping round; the previous index itself only when it is the one left.
    const TargetDraw draw{
        .maxDraws = kMaxDrawAttempts,
        .first = 1,
        .last = listSize,
        .formula =
            [listSize](double r) {
                const int index = static_cast<int>(std::floor(r * listSize)) + 1;
                // A source outside [0, 1) must not reach past the list.
                return std::clamp(index, 1, listSize);
            },
        .acceptable = [&](int index) { return index != lastIndex && drawable(index); },
    };
    if (const std::optional<int> index = drawTarget(random, draw))
        return *index;
    if (lastIndex >= 1 && lastIndex <= listSize && drawable(lastIndex))
        return lastIndex;
    return 0;
}

const QString& drawNextTarget(TextTarget& target, const TextList& list, LevelId level, RandomPort& random,
                              const ClockPort& clock) {
    random.seed(timeOfDaySeed(clock));
    const auto drawable = [&](int index) { return isTypableOn(level, list.entry(index)); };
    const int index = drawTargetIndex(random, list.size, target.lastTargetIndex, drawable);

    target.targetIndex = saturate16(index);
    target.lastTargetIndex = target.targetIndex;
    target.targetText = index > 0 ? list.entry(index) : QString();
    return target.targetText;
}

} // namespace fingrel
