#pragma once

// The rules of the title screen that need no widgets: the date line, the
// minutes box, the surname lock after a return, the plan a level button sets,
// and where every control goes on the screen.

#include "core/LevelId.h"
#include "core/Saturating.h"
#include "core/TrainerState.h"

#include <QDate>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>

namespace fingrel {

// " Сегодня 5 марта 2009 года, четверг": the day without a leading zero, the
// month and weekday names in Russian. Built from the date itself, so it does
// not depend on how the system writes dates. Empty for an invalid date.
QString titleDateLine(const QDate& date);

// --- minutes box

// Whether a typed character reaches the minutes box: digits and backspace only.
constexpr bool minutesKeyAccepted(std::uint8_t charCode) {
    return charCode == 8 || (charCode >= '0' && charCode <= '9');
}

// What the minutes box may hold, whatever arrived (typing or paste): its digits
// only, and a value above the largest plan becomes that plan ("546").
QString sanitizeMinutesText(const QString& text);

// --- level buttons

enum class LevelRequest { Accepted, NoSurname, NoMinutes };

// A level button checks the surname box first, then the minutes box.
LevelRequest checkLevelRequest(const QString& surnameText, const QString& minutesText);

// The plan a level button sets: the typed minutes, plus the whole minutes
// already counted when the level's clock once reached its plan. Capped at the
// largest plan that fits.
Int16 plannedMinutesForLevel(const LevelStats& stats, Int16 typedMinutes);

// --- surname box

// The Change rule of the surname box. Until the first return from the results
// screen the surname follows the box; after that a different text is refused.
struct SurnameChange {
    bool tookOver = false; // surname := the text, the prompt becomes transparent
    bool refused = false;  // cue, results screen locked with its message
};
SurnameChange applySurnameChange(TrainerState& state, const QString& boxText);

// --- layout

enum class TitleControl {
    Image1,
    Image2,
    Picture1,
    Label1,
    Date,
    Label2,
    Label5,
    Text1,
    Text2,
    Results,
    About,
    Label3,
    Label4,
    Ru1,
    Ru2,
    Ru3,
    Ru4,
    En1,
    En2,
    En3,
};
constexpr int kTitleControlCount = 20;

// The left of О_программе before any layout; the screen keeps it.
constexpr double kAboutDesignLeft = 2400.0;

// Sizes in, positions out, all in twips, one entry per TitleControl.
using TitleSizes = std::array<QSizeF, kTitleControlCount>;
using TitlePositions = std::array<QPointF, kTitleControlCount>;

constexpr std::size_t titleIndex(TitleControl c) {
    return static_cast<std::size_t>(c);
}

// The pictures (Image1, Image2, Picture1) are drawn for a screen of 1024 x 768
// pixels (15360 x 11520 twips) and take the share of the screen they have there:
// their design size times this factor, the smaller of the width's and the
// height's ratio, so that on a short screen they leave the boxes and buttons
// free and on a large one they do not shrink into a corner.
double titlePictureScale(QSizeF screenTwips);

// Where the title screen puts each control on a screen of the given size.
TitlePositions layoutTitle(QSizeF screenTwips, const TitleSizes& sizes);

} // namespace fingrel
