#include <gtest/gtest.h>

#include "daily/booster_wheel/bonus_modifier_chest_spin_pop_up.h"
#include "support/test_scene.h"

namespace {

// A rarity that the tiers do not know, as a remote card may carry, glows and sounds as the highest tier.
TEST(BoosterWheelPopUpTest, RarityTierFallsBackToTheNearestEnd) {
    TestScene scene;
    const Ref<BonusModifierChestSpinPopUp> popup =
        scene.Spawn<BonusModifierChestSpinPopUp>("BonusModifierChestSpinPopUp");
    ASSERT_TRUE(popup);
    const struct {
        int rarity;
        int tier;
    } cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 3}, {9, 3}, {-1, 0}};
    for (const auto& [rarity, tier] : cases) {
        EXPECT_EQ(&popup->GetCardRarityTier(rarity), &popup->GetCardRarityTier(tier)) << rarity;
    }
    EXPECT_NE(&popup->GetCardRarityTier(3), &popup->GetCardRarityTier(0));
}

}  // namespace
