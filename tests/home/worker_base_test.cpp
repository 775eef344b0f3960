/*
 * Steps a scene by small times and reads the scale of a pile's bed to check how
 * SlaveBaseCapacityUpgrade animates state changes and toggles.
 */
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "home/workers/home_slave_base.h"
#include "home/workers/slave_base_capacity_upgrade.h"
#include "support/test_scene.h"

namespace {

// Pile 0 is looked up as pile0/bedSize/bed, which must exist under the base.
float BedScale(const Ref<SceneObject>& base, int pile) {
    return base->Find("pile" + std::to_string(pile) + "/bedSize/bed")->GetTransform()->LocalScale().x;
}

TEST(WorkerBaseStage, APileThatFillsPopsFromEightTenthsAndOneSwitchedOffLingersForItsHideAnimation) {
    TestScene scene;
    const Ref<HomeSlaveBase> base = scene.Spawn<HomeSlaveBase>("SlaveBases/LumberjackBase");
    const Ref<SlaveBaseCapacityUpgrade> pile = base->CapacityUpgrades()[0];
    const Ref<SceneObject> root = base->GetObject();

    pile->SetState(SlaveBaseCapacityUpgradeState::Finished, true);
    EXPECT_FLOAT_EQ(BedScale(root, 0), 0.8f);
    scene.Advance(0.04s);
    EXPECT_GT(BedScale(root, 0), 0.8f);
    EXPECT_LT(BedScale(root, 0), 1.0f);
    // 0.04 s and 0.1 s make 0.14 s in all, by which time the pop has ended.
    scene.Advance(0.1s);
    EXPECT_FLOAT_EQ(BedScale(root, 0), 1.0f);

    // Switched on, a stage starts shrinking, and the state that is set right after pops it back to full size.
    pile->Toggle(false, true);
    EXPECT_TRUE(pile->GetObject()->IsActive());
    // Switching off leaves the object active until the hide has played, which is over after 0.14
    // s.
    scene.Advance(0.14s);
    EXPECT_FALSE(pile->GetObject()->IsActive());
    pile->Toggle(true, true);
    scene.Advance(0.04s);
    EXPECT_LT(BedScale(root, 0), 1.0f);
    pile->SetState(SlaveBaseCapacityUpgradeState::Current, true);
    scene.Advance(0.14s);
    EXPECT_FLOAT_EQ(BedScale(root, 0), 1.0f);
    EXPECT_TRUE(pile->GetObject()->IsActive());
}

}  // namespace
