#pragma once

#include "core/LevelId.h"
#include "core/Saturating.h"
#include "core/TrainerState.h"
#include "ports/Ports.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace fingrel {

// The screens that filter typed characters: the title screen's surname box and
// the input control of each drill screen. Ru3 is the screen Рус4, Ru4 is Рус5,
// En3 is Анг4.
enum class FilterScreen { Title, Ru1, Ru2, Ru3, Ru4, En1, En2, En3 };

FilterScreen filterScreenFor(LevelId level);

struct FilterResult {
    // Windows-1251 code after the filter; 0 = dropped.
    std::uint8_t charCode = 0;
    // kLayoutRussian / kLayoutEnglishUS to activate, when the mapping ran.
    std::optional<std::uint32_t> layout;
    // Анг2 only: the new caption of its Label1 ("<keyCodeDown>  <mapped>").
    std::optional<QString> diagnostic;
};

// Runs the screen's filter on one typed character (a Windows-1251 code) and the
// key code of the KeyDown that produced it. Pure: activates no layout itself.
// Writes state.mappedChar as the mapping procedures do; the Latin-to-Russian
// mapping reads state.lastKeyCode, which the KeyDown has set.
FilterResult filterKeyPress(FilterScreen screen, std::uint8_t charCode, Int16 keyCodeDown,
                            TrainerState& state);

// filterKeyPress, then activates result.layout through the port when it is
// set. A failed switch changes nothing: the character is mapped anyway.
FilterResult applyKeyFilter(FilterScreen screen, std::uint8_t charCode, Int16 keyCodeDown,
                            TrainerState& state, KeyboardLayoutPort& layout);

// The Russian character on the US key that typed state.mappedChar; reads
// state.lastKeyCode for the keys whose meaning differs between the layouts.
// In and out through state.mappedChar; 0 means dropped.
void MapLatinToRussian(TrainerState& state);

// The US character on the Russian key that typed state.mappedChar. In and out
// through state.mappedChar; 0 means dropped.
void MapRussianToLatin(TrainerState& state);

} // namespace fingrel
