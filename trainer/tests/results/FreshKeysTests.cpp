/*
 * Feeds scripted key events to FreshKeys and checks which of them a newly shown screen accepts.
 * shown() starts an appearance with the time of the last earlier input; each take() then judges
 * one event by its kind, key, repeat flag and time, and by the presses accepted since. The events
 * of a case therefore depend on their order.
 */
#include "core/FreshKeys.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fingrel;

namespace {

using Kind = FreshKeys::Kind;

struct Key {
    Kind kind;
    int key;
    bool autoRepeat;
    std::uint32_t time;
    // The answer take() must give for this event, after the events listed before it.
    bool taken;
};

constexpr int kSpace = 0x20;
constexpr int kEnter = 0x01000004;

struct Case {
    const char* name;
    // With no value there is nothing to measure the guard from, so a first press is taken whatever
    // its time.
    std::optional<std::uint32_t> lastInput; // before the screen appeared
    std::vector<Key> keys;                  // after it appeared
};

} // namespace

TEST(FreshKeys, TheScreenTakesKeysFromTheFirstFreshPressOn) {
    // Elapsed time must survive the 32-bit wrap: 0x10 - 0xFFFFFF00 is 0x110, or 272 ms, still
    // inside the guard, while 0x200 gives 0x300, or 768 ms, and is taken.
    const Case cases[] = {
        {"the release of a key pressed in the drill", 1000, {{Kind::Release, kSpace, false, 1040, false}}},
        {"a press queued from the last moment of the run",
         1000,
         {{Kind::Press, kSpace, false, 1050, false}, {Kind::Release, kSpace, false, 1120, false}}},
        {"the guard's last millisecond and the first after it",
         1000,
         {{Kind::Press, kSpace, false, 1000 + kFreshKeyGuardMs, false},
          {Kind::Press, kEnter, false, 1001 + kFreshKeyGuardMs, true},
          {Kind::Release, kEnter, false, 1400, true}}},
        {"a key held down from the drill repeats",
         1000,
         {{Kind::Release, kSpace, true, 2000, false},
          {Kind::Press, kSpace, true, 2000, false},
          {Kind::Release, kSpace, false, 2100, false}}},
        {"a fresh press a moment later, then its repeats",
         1000,
         {{Kind::Press, kSpace, false, 3000, true},
          {Kind::Release, kSpace, true, 3500, true},
          {Kind::Press, kSpace, true, 3500, true},
          {Kind::Release, kSpace, false, 3600, true}}},
        {"after a fresh press another key's release from before stays out",
         1000,
         {{Kind::Press, kEnter, false, 3000, true}, {Kind::Release, kSpace, false, 3010, false}}},
        {"the window system's clock wrapped since the last input",
         0xFFFFFF00u,
         {{Kind::Press, kSpace, false, 0x10, false}, {Kind::Press, kEnter, false, 0x200, true}}},
        {"no time known: only repeats and unseen releases stay out",
         std::nullopt,
         {{Kind::Release, kSpace, false, 5, false},
          {Kind::Press, kSpace, true, 6, false},
          {Kind::Press, kSpace, false, 7, true},
          {Kind::Release, kSpace, false, 8, true}}},
    };
    for (const Case& c : cases) {
        // A new object for each case, so no accepted press carries over.
        FreshKeys keys;
        keys.shown(c.lastInput);
        int i = 0;
        for (const Key& k : c.keys)
            EXPECT_EQ(keys.take(k.kind, k.key, k.autoRepeat, k.time), k.taken) << c.name << ", key " << i++;
    }
}

TEST(FreshKeys, EachAppearanceStartsOverAndAScreenNeverShownTakesEverything) {
    FreshKeys keys;
    EXPECT_TRUE(keys.take(Kind::Press, kSpace, true, 10));
    keys.shown(100);
    EXPECT_TRUE(keys.take(Kind::Press, kEnter, false, 1000));
    keys.shown(5000); // back to the title screen, another run, the screen again
    // Enter's press was accepted in the previous appearance, yet its release is refused: shown()
    // forgets accepted presses.
    EXPECT_FALSE(keys.take(Kind::Release, kEnter, false, 5010));
    EXPECT_FALSE(keys.take(Kind::Press, kEnter, false, 5020));
}
