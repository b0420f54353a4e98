/*
 * Computes what the title screen shows and decides, from plain values and without touching a
 * widget. Text from the boxes is cleaned and checked first, then turned into a plan or a surname
 * change; applySurnameChange is the one function here that writes to the trainer's state. The
 * layout works in twips and places controls in order, since later ones are positioned from earlier
 * ones.
 */
#include "core/TitleLogic.h"

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace fingrel {

QString titleDateLine(const QDate& date) {
    // An invalid date has month and weekday 0, which would index before the start of both tables.
    if (!date.isValid())
        return {};
    // Each month name carries the spaces on both sides of it, and its place in the table is
    // month() - 1.
    static const std::array<QString, 12> months = {
        u" января "_s, u" февраля "_s, u" марта "_s,    u" апреля "_s,  u" мая "_s,    u" июня "_s,
        u" июля "_s,   u" августа "_s, u" сентября "_s, u" октября "_s, u" ноября "_s, u" декабря "_s,
    };
    // QDate counts the week from Monday as 1.
    static const std::array<QString, 7> weekdays = {
        u"понедельник"_s, u"вторник"_s, u"среда"_s,       u"четверг"_s,
        u"пятница"_s,     u"суббота"_s, u"воскресенье"_s,
    };
    return u" Сегодня "_s + QString::number(date.day()) + months[static_cast<std::size_t>(date.month() - 1)] +
           QString::number(date.year()) + u" года, "_s +
           weekdays[static_cast<std::size_t>(date.dayOfWeek() - 1)];
}

QString sanitizeMinutesText(const QString& text) {
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text) {
        // Compares with '0' to '9' rather than using isDigit, which would also let through digits
        // of other scripts.
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    // Leading zeros do not make a value larger; look at the significant digits.
    qsizetype first = 0;
    while (first < digits.size() && digits.at(first) == u'0')
        ++first;
    const qsizetype significant = digits.size() - first;
    const QString maxText = QString::number(kMaxPlannedMinutes);
    // At equal length, comparing the strings orders them as numbers: "547" becomes "546". "0099"
    // has two significant digits and is returned with its zeros. Working on text means a long
    // paste cannot overflow an integer.
    if (significant > maxText.size() || (significant == maxText.size() && digits.mid(first) > maxText))
        return maxText;
    return digits;
}

LevelRequest checkLevelRequest(const QString& surnameText, const QString& minutesText) {
    if (surnameText.isEmpty())
        return LevelRequest::NoSurname;
    if (minutesText.isEmpty())
        return LevelRequest::NoMinutes;
    return LevelRequest::Accepted;
}

Int16 plannedMinutesForLevel(const LevelStats& stats, Int16 typedMinutes) {
    long long plan = typedMinutes;
    // With 150 seconds counted, a finished run and 10 typed minutes, the plan is 12.
    if (stats.finishedRuns > 0)
        plan += stats.seconds / 60;
    return capPlannedMinutes(plan);
}

SurnameChange applySurnameChange(TrainerState& state, const QString& boxText) {
    SurnameChange change;
    if (state.returnsToTitle == 0) {
        state.surname = boxText;
        change.tookOver = true;
    }
    // After a takeover the two texts are equal, so a change is never both taken over and refused.
    // Retyping the stored surname after a return sets neither flag.
    change.refused = boxText != state.surname && state.returnsToTitle > 0;
    return change;
}

double titlePictureScale(QSizeF screenTwips) {
    constexpr double kDesignWidth = 15360;
    constexpr double kDesignHeight = 11520;
    if (screenTwips.width() <= 0 || screenTwips.height() <= 0)
        return 1.0;
    // A screen of 28800 x 16200 twips has ratios 1.875 and 1.40625; the smaller one wins.
    return std::min(screenTwips.width() / kDesignWidth, screenTwips.height() / kDesignHeight);
}

TitlePositions layoutTitle(QSizeF screenTwips, const TitleSizes& sizes) {
    const double W = screenTwips.width();
    const double H = screenTwips.height();
    TitlePositions pos{};
    auto w = [&](TitleControl c) { return sizes[titleIndex(c)].width(); };
    auto h = [&](TitleControl c) { return sizes[titleIndex(c)].height(); };
    auto at = [&](TitleControl c) -> QPointF& { return pos[titleIndex(c)]; };
    using C = TitleControl;

    // (W - w) * f puts the share f of the free width on the left, so a control no wider than the
    // screen stays within it. W * f ignores the control's own width.
    at(C::Image1) = {(W - w(C::Image1)) * 0.5, (H - h(C::Image1)) * 0.05};
    at(C::Image2) = {(W - w(C::Image2)) * 0.9, (H - h(C::Image2)) * 0.32};
    // Picture1's top is taken from the screen width and its own width.
    at(C::Picture1) = {(W - w(C::Picture1)) * 0.08, (W - w(C::Picture1)) * 0.25};
    at(C::Label1) = {(W - w(C::Label1)) / 2, (H - h(C::Label1)) * 0.24};
    // The top counts from Image1's height, not from its lower edge: Image1's own top is not added.
    at(C::Date) = {(W - w(C::Date)) * 0.75, h(C::Image1) + H * 0.08};
    at(C::Label2) = {(W - w(C::Label2)) / 2, (H - h(C::Label2)) * 0.35};
    at(C::Label5) = {W * 0.2, H * 0.9};
    at(C::Text1) = {(W - w(C::Text1)) / 2, (H - h(C::Text1)) * 0.29};
    at(C::Text2) = {(W - w(C::Text2)) / 2, (H - h(C::Text2)) * 0.4};
    at(C::Results) = {(W - w(C::Results)) * 0.77, H * 0.85};
    at(C::About) = {kAboutDesignLeft, H * 0.85};

    // Reads Text2's position, so Text2 must be placed before this line; until then its entry is
    // (0, 0). Label3 must likewise come before the buttons.
    const double headingsTop = at(C::Text2).y() + h(C::Text2) + 800;
    at(C::Label3) = {(W - w(C::Label3)) * 0.32, headingsTop};
    at(C::Label4) = {(W - w(C::Label4)) * 0.72, headingsTop};

    // Each button of a row sits 100 twips right of the one before it.
    const double buttonsTop = at(C::Label3).y() + h(C::Label3) + 200;
    // Both rows share buttonsTop and so stand level. With firstLeft 3840 and a first button 1000
    // wide, the second starts at 4940.
    auto row = [&](std::initializer_list<C> buttons, double firstLeft) {
        double left = firstLeft;
        for (C b : buttons) {
            at(b) = {left, buttonsTop};
            left += w(b) + 100;
        }
    };
    row({C::Ru1, C::Ru2, C::Ru3, C::Ru4}, W * 0.25);
    row({C::En1, C::En2, C::En3}, W * 0.62);
    return pos;
}

} // namespace fingrel
