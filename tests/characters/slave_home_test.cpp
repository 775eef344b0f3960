/*
 * Checks how a worker's bag and storage keep count of resources. Amounts are held twice, as
 * current and as saved: a throw moves the current amount from bag to storage, and its landing then
 * moves the saved one. The tests build a lone SlaveHome and need no running game.
 */
#include <gtest/gtest.h>

#include "characters/workers/slave.h"
#include "characters/workers/slave_bag.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/resource_save_data.h"

namespace {

TEST(SlaveHome, TheBagHoldsATenthOfTheStorageRoundedHalfToEven) {
    // 15 gives 1.5 and 25 gives 2.5, and both round to 2; 5 gives 0.5 and rounds to 0.
    for (const auto [total, bag] : {std::pair{5, 0}, {15, 2}, {25, 2}, {35, 4}, {100, 10}, {0, 0}}) {
        EXPECT_EQ(SlaveHome::GatheringCapacity(total), bag) << total;
    }
}

TEST(SlaveBag, FillsInPercentOfTheBagAndStaysEmptyWhenTheBagHoldsNothing) {
    for (const auto [carried, capacity, fill] :
         {std::tuple{5, 10, 50.0f}, {10, 10, 100.0f}, {0, 10, 0.0f}, {3, 0, 0.0f}}) {
        // A capacity of 0 gives 0 rather than a division by it.
        EXPECT_FLOAT_EQ(SlaveBag::Fill(carried, capacity), fill) << carried << " of " << capacity;
    }
}

TEST(SlaveHome, APortionMovesAtItsThrowAndIsCommittedWhenItLandsAndEmptyEntriesGo) {
    const Ref<SlaveHome> home = SceneObject::Create("worker")->AddComponent<SlaveHome>();
    home->AddGatheredResource(ResourceType::Wood, 10);
    home->SaveGatheredResource(ResourceType::Wood, 10, false, false);
    home->StartResourceDelivery(ResourceType::Wood, 4);
    EXPECT_EQ(home->ResourcesGatheredCurrent(), 6);
    EXPECT_EQ(home->ResourcesGatheredSaved(), 10);
    EXPECT_EQ(home->ResourcesDeliveredCurrent(), 4);
    EXPECT_EQ(home->ResourcesDeliveredSaved(), 0);
    // While the 4 are in the air, the saved amounts still have them in the bag, 10 and 0; the
    // landing brings them to 6 and 4, level with the current ones.
    home->FinishResourceDelivery(ResourceType::Wood, 4, nullptr, 0);
    EXPECT_EQ(home->ResourcesGatheredSaved(), 6);
    EXPECT_EQ(home->ResourcesDeliveredSaved(), 4);
    home->StartResourceDelivery(ResourceType::Wood, 6);
    home->FinishResourceDelivery(ResourceType::Wood, 6, nullptr, 0);
    EXPECT_TRUE(home->GatheredResources().empty());
    // Find gives null for an entry that is gone, so this check comes before the pointer is used.
    ASSERT_NE(home->DeliveredResources().Find(ResourceType::Wood), nullptr);
    EXPECT_EQ(home->DeliveredResources().Find(ResourceType::Wood)->saved, 10);
    // Taking more than is stored leaves the entry at 0 and removes it.
    home->CompleteResourceDelivery(ResourceType::Wood, 12);
    EXPECT_TRUE(home->DeliveredResources().empty());
}

TEST(SlaveHome, ADropCreditsNothingWhenTheStorageIsAlreadyPastWhatTheBagMayAdd) {
    // Work made up for while away can fill the storage beyond the room that is left for the bag.
    const Ref<SlaveHome> home = SceneObject::Create("worker")->AddComponent<SlaveHome>();
    auto stored = MakeShared<ResourceSaveData>();
    stored->type = ResourceType::Wood;
    stored->amount = 5;
    home->SetDeliveredResources({stored});
    // Room that has gone negative must count as 0; credited as it is, it would push the bag below
    // 0.
    home->GatherResource(ResourceType::Wood, 3);
    EXPECT_EQ(home->ResourcesGatheredSaved(), 0);
    EXPECT_EQ(home->ResourcesGatheredCurrent(), 0);
    EXPECT_TRUE(home->GatheredResources().empty());
    EXPECT_EQ(home->ResourcesDeliveredSaved(), 5);
}

}  // namespace
