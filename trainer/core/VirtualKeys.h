#pragma once

// Windows virtual-key codes: the numbers the trainer knows a physical key by,
// whatever layout is active (the key-event adapter turns every key event into
// one of them).

namespace fingrel {

// clang-format off
enum VirtualKey : int {
    VkBack = 8, VkTab = 9, VkReturn = 13, VkShift = 16, VkControl = 17, VkMenu = 18, VkPause = 19,
    VkCapital = 20, VkEscape = 27, VkSpace = 32, VkPrior = 33, VkNext = 34, VkEnd = 35, VkHome = 36,
    VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40, VkSnapshot = 44, VkInsert = 45, VkDelete = 46,
    Vk0 = 48, Vk2 = 50, Vk4 = 52, Vk6 = 54, Vk9 = 57, VkA = 65, VkLWin = 91, VkRWin = 92, VkApps = 93, VkNumpad0 = 96, VkMultiply = 106,
    VkAdd = 107, VkSubtract = 109, VkDecimal = 110, VkDivide = 111, VkF1 = 112, VkNumLock = 144,
    VkScroll = 145, VkOem1 = 186, VkOemPlus = 187, VkOemComma = 188, VkOemMinus = 189, VkOemPeriod = 190,
    VkOem2 = 191, VkOem3 = 192, VkOem4 = 219, VkOem5 = 220, VkOem6 = 221, VkOem7 = 222, VkOem102 = 226,
};
// clang-format on

// The control keys a drill may count as errors: Backspace, Enter, Ctrl, Alt,
// the arrows and Delete (not Shift, not Tab).
constexpr bool isControlKey(int keyCode) {
    switch (keyCode) {
    case VkBack:
    case VkReturn:
    case VkControl:
    case VkMenu:
    case VkLeft:
    case VkUp:
    case VkRight:
    case VkDown:
    case VkDelete:
        return true;
    default:
        return false;
    }
}

} // namespace fingrel
