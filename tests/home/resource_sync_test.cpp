#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "home/planet/home_planet.h"
#include "persistence/saved_game.h"
#include "shell/config/resource_data.h"

namespace {

using Request = HomePlanet::ResourceSyncRequest;

/// A resource that can take `health` × (steps + 1) / `regeneration` damage a second.
ResourceData Resource(float health, float regeneration, float perDamage = 1) {
    ResourceData resource;
    resource.health = RangeF(health - 1, health + 1);
    resource.regenerationRate = RangeF(regeneration);
    resource.resourcesPerDamage = RangeF(perDamage);
    return resource;
}

Request Worker(float time, float capacity, float damagePerSecond) {
    return {nullptr, time, capacity, damagePerSecond};
}

TEST(ResourceSync, AWorkerAloneGetsWhatItsToolDealsUpToItsFreeCapacity) {
    // The tile could take 0.6 damage a second; the worker deals 0.35.
    const ResourceData oak = Resource(6, 10);
    for (const auto [capacity, gain] : {std::pair{100.0f, 35.0f}, {20.0f, 20.0f}}) {
        const std::vector<float> gains = HomePlanet::ShareResource({Worker(100, capacity, 0.35f)}, oak, 0);
        ASSERT_EQ(gains.size(), 1u);
        EXPECT_FLOAT_EQ(gains[0], gain) << capacity;
    }
    // Each resource per damage fills capacity: half the damage fills the same room.
    EXPECT_FLOAT_EQ(HomePlanet::ShareResource({Worker(100, 20, 0.35f)}, Resource(6, 10, 2), 0)[0], 20);
    EXPECT_FLOAT_EQ(HomePlanet::ShareResource({Worker(100, 100, 0.35f)}, Resource(6, 10, 2), 0)[0], 70);
}

TEST(ResourceSync, WorkersShareWhatTheTileCanTakeTheOneWithLeastTimeFirst) {
    // 0.6 damage a second for both: the first pass of 50 s gives each 15, the second gives the other 30 alone.
    const std::vector<float> gains =
        HomePlanet::ShareResource({Worker(100, 1000, 1), Worker(50, 1000, 1)}, Resource(6, 10), 0);
    EXPECT_FLOAT_EQ(gains[0], 45);
    EXPECT_FLOAT_EQ(gains[1], 15);
    // A step bought within the tier lets the tile take twice as much: 30 each, then the 50 s asked in full.
    const std::vector<float> upgraded =
        HomePlanet::ShareResource({Worker(100, 1000, 1), Worker(50, 1000, 1)}, Resource(6, 10), 1);
    EXPECT_FLOAT_EQ(upgraded[0], 80);
    EXPECT_FLOAT_EQ(upgraded[1], 30);
}

TEST(ResourceSync, DamageThatAFullWorkerCannotUseGoesToTheWorkersAfterIt) {
    // 60 damage for 200 asked: the worker with room for 10 takes 10, the other gets the 50 left, not its 30.
    const std::vector<float> gains =
        HomePlanet::ShareResource({Worker(100, 1000, 1), Worker(100, 10, 1)}, Resource(6, 10), 0);
    EXPECT_FLOAT_EQ(gains[1], 10);
    EXPECT_FLOAT_EQ(gains[0], 50);
}

TEST(ResourceSync, MeansOfZeroInTheContentEndTheShareOut) {
    // No regeneration time: the tile takes what it is dealt.
    EXPECT_FLOAT_EQ(HomePlanet::ShareResource({Worker(10, 100, 2)}, Resource(6, 0), 0)[0], 20);
    // No resources per damage: no number comes out, and the share-out still ends with nothing for anybody.
    const std::vector<float> gains =
        HomePlanet::ShareResource({Worker(10, 100, 2), Worker(5, 100, 2)}, Resource(6, 10, 0), 0);
    for (const float gain : gains) EXPECT_FALSE(gain >= 1) << gain;
    EXPECT_TRUE(HomePlanet::ShareResource({}, Resource(6, 10), 0).empty());
}

class ResourceScreenRemotes : public SavedGame {};

TEST_F(ResourceScreenRemotes, AMultiplierBelowOneIsLoggedOnceAndTheDefaultUsed) {
    Start();
    Log::Capture log;
    EXPECT_FLOAT_EQ(HomePlanet::ResourceScreenAdMultiplier(), 2);
    SetRemote(R"({"homeResourceScreenAdMultiplier": 3})");
    EXPECT_FLOAT_EQ(HomePlanet::ResourceScreenAdMultiplier(), 3);
    SetRemote(R"({"homeResourceScreenAdMultiplier": 1})");
    EXPECT_FLOAT_EQ(HomePlanet::ResourceScreenAdMultiplier(), 1);
    EXPECT_TRUE(log.Take(Log::Severity::Warning).empty());
    SetRemote(R"({"homeResourceScreenAdMultiplier": 0.5})");
    EXPECT_FLOAT_EQ(HomePlanet::ResourceScreenAdMultiplier(), 2);
    EXPECT_FLOAT_EQ(HomePlanet::ResourceScreenAdMultiplier(), 2);
    EXPECT_EQ(log.Take(Log::Severity::Warning).size(), 1u);
    // Another bad value is said in its turn, and the next run of the game says the same one again.
    SetRemote(R"({"homeResourceScreenAdMultiplier": 0.25})");
    EXPECT_FLOAT_EQ(HomePlanet::ResourceScreenAdMultiplier(), 2);
    EXPECT_EQ(log.Take(Log::Severity::Warning).size(), 1u);
    Engine::Shutdown();
    SetRemote(R"({"homeResourceScreenAdMultiplier": 0.25})");
    EXPECT_FLOAT_EQ(HomePlanet::ResourceScreenAdMultiplier(), 2);
    EXPECT_FLOAT_EQ(HomePlanet::ResourceScreenAdMultiplier(), 2);
    EXPECT_EQ(log.Take(Log::Severity::Warning).size(), 1u);
}

}  // namespace
