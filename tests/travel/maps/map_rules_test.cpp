/*
 * Pins down small calculations and lookups behind the maps: percentage texts, pickup totals,
 * camera tuning and legend titles. The first two tests feed tables of plain values to the code and
 * need no scene. The last two set up services and a scene first, since their answers come from
 * remote configuration and from text lookup.
 */
#include <gtest/gtest.h>

#include "shell/publisher/remotes.h"
#include "support/test_scene.h"
#include "support/test_services.h"
#include "travel/maps/data/level_map_camera_data.h"
#include "travel/maps/data/map_legend_data.h"
#include "travel/maps/trackers/pickup_tracking.h"
#include "travel/maps/trackers/progress_tracker.h"

using Data::LevelMap::LevelMapCameraData;
using Data::Trackers::PickupTrackStatus;
using Data::Trackers::PickupTrackStatusCollection;

TEST(ProgressTracker, WritesTheTruncatedPercentageWithoutClampingIt) {
    // The fraction is multiplied by a hundred and cut, not rounded: 0.999 gives 99.9 and so "99%".
    // Values above 1 pass through, as 1.5 gives "150%".
    const struct {
        float fraction;
        const char* text;
    } cases[] = {{0, "0%"}, {0.4f, "40%"}, {0.999f, "99%"}, {1, "100%"}, {1.5f, "150%"}};
    for (const auto& [fraction, text] : cases) {
        EXPECT_EQ(Managers::ProgressTracker::FormatPercentageFloat(fraction), text) << fraction;
    }
}

TEST(PickupTrackStatusCollection, SumsItsKindsAndRoundsHalvesToEven) {
    // The two halves show the rounding rule: 1 of 8 is 12.5 and goes down to the even 12, while 3
    // of 8 is 37.5 and goes up to the even 38. An empty collection and a total of zero both answer
    // 0 instead of dividing by zero.
    const struct {
        std::vector<PickupTrackStatus> statuses;
        int completed, total;
        float fraction;
        int rounded;
    } cases[] = {
        {{}, 0, 0, 0, 0},
        {{{ResourceType::Wood, {}, 0, 0}}, 0, 0, 0, 0},
        {{{ResourceType::Wood, {1}, 1, 8}}, 1, 8, 0.125f, 12},
        {{{ResourceType::Wood, {1}, 1, 4}, {ResourceType::Rock, {2}, 2, 4}}, 3, 8, 0.375f, 38},
        {{{ResourceType::Wood, {1, 2}, 3, 7}}, 3, 7, 3.0f / 7, 43},
    };
    for (const auto& [statuses, completed, total, fraction, rounded] : cases) {
        const PickupTrackStatusCollection collection{statuses};
        EXPECT_EQ(collection.GetCompletedPickupAmount(), completed);
        EXPECT_EQ(collection.GetTotalPickupAmount(), total);
        EXPECT_FLOAT_EQ(collection.GetProgressionPercentage(), fraction);
        EXPECT_EQ(collection.GetProgressionPercentageRounded(), rounded) << completed << "/" << total;
    }
    EXPECT_TRUE((PickupTrackStatus{ResourceType::Wood, {}, 7, 7}).Completed());
    EXPECT_FALSE((PickupTrackStatus{ResourceType::Wood, {}, 6, 7}).Completed());
}

TEST(LevelMapCameraData, AnswersTheRemoteTuningOnlyWhileItIsSwitchedOn) {
    TestServices services;
    TestScene scene;
    LevelMapCameraData data;
    data.regularRotateSensitivity = 0.5f;
    data.landscapeRotateSensitivityMultiplier = 2;
    data.cameraControlType = Data::LevelMap::LevelMapCameraControlType::Snapback;

    // The remote values are already present here, yet the asset's own answer until the switch is
    // on.
    services.publisher.Override(R"({"levelMapRegularRotateSensitivity": 9, "levelMapCameraControlType": 0})");
    Remotes::RefreshConfig();
    EXPECT_FALSE(LevelMapCameraData::UseRemoteValues());
    EXPECT_EQ(data.RegularRotateSensitivity(), 0.5f);
    EXPECT_EQ(data.LandscapeRotateSensitivityMultiplier(), 2);
    EXPECT_EQ(data.CameraType(), Data::LevelMap::LevelMapCameraControlType::Snapback);

    // This override names just the switch, and the 9 and the 0 given earlier still apply, so
    // overrides add up. The multiplier was never overridden, so it answers with the remote default
    // of 4 and not with the asset's 2.
    services.publisher.Override(R"({"levelMapUseRemoteValues": 1})");
    Remotes::RefreshConfig();
    EXPECT_EQ(data.RegularRotateSensitivity(), 9);
    EXPECT_EQ(data.LandscapeRotateSensitivityMultiplier(), 4) << "the remote default differs from the asset's";
    EXPECT_EQ(data.CameraType(), Data::LevelMap::LevelMapCameraControlType::Regular);
}

TEST(MapLegendItemInfo, LooksItsTitleUpInLowerCaseWithoutWhiteSpace) {
    TestServices services;
    TestScene scene;
    // The trailing newline must not show in the answer, so handing back the raw title would fail.
    const Data::LevelMap::MapLegendItemInfo info{"Axe Forge\n", nullptr};
    EXPECT_EQ(info.LocalizedTitle(), "Axe Forge");
}
