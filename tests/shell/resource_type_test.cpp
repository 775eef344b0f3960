/*
 * Pins the numbers of selected resource kinds, the total count and the bounds of the known range,
 * so that inserting or reordering a kind among them fails here.
 */
#include <gtest/gtest.h>

#include "shell/config/resource_type.h"

namespace {

// Saves, remote tables and configuration records hold resource kinds by number.
TEST(ResourceType, KeepsTheNumbersThatSavedDataHolds) {
    const std::pair<ResourceType, int> fixed[] = {
        {ResourceType::None, 0},
        {ResourceType::Coin, 7},
        {ResourceType::SourceCore, 13},
        {ResourceType::Token, 37},
        {ResourceType::GradientCrystal, 66},
        {ResourceType::PuffinTree, 67},
        {ResourceType::Fireflies, 68},
        {ResourceType::ResourceCrate, 83},
        {ResourceType::EventCoin, 105},
        {ResourceType::Leaf, 109},
        {ResourceType::CoinZoriRedesign, 139},
        {ResourceType::Lock, 144},
    };
    for (const auto& [type, number] : fixed) EXPECT_EQ(static_cast<int>(type), number);
    // Lock, at 144, is the last kind, so the count is also the first unknown number; the checks
    // below try one step past either end.
    EXPECT_EQ(RESOURCE_TYPE_COUNT, 145);
    EXPECT_FALSE(IsKnownResourceType(static_cast<ResourceType>(145)));
    EXPECT_FALSE(IsKnownResourceType(static_cast<ResourceType>(-1)));
}

}  // namespace
