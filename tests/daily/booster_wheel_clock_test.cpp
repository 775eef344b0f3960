#include <gtest/gtest.h>

#include "daily/booster_wheel/bonus_modifier_card_data.h"
#include "engine/core/date_time.h"

namespace {

// Without a game manager, as offline, the wheel runs on the device's clock, also past the 32-bit seconds.
TEST(BoosterWheelClockTest, OfflineTimeIsTheDeviceClockInWholeSeconds) {
    for (const std::int64_t seconds : {std::int64_t{1'800'000'000}, std::int64_t{3'000'000'000}}) {
        DeviceClock::Simulate(DateTime::FromUnixSeconds(seconds) + TimeSpan::FromMilliseconds(600));
        EXPECT_EQ(BoosterWheelNow(), seconds);
    }
    DeviceClock::UseSystemClock();
}

}  // namespace
