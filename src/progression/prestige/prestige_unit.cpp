/*
 * Fills one row of the prestige track from its reward collections and staggers the appearance of
 * its reward units. Setup has to run first, since it gives the units their data or turns them into
 * placeholders; Refresh, Appear and the level getters then only pass through to those units.
 * NearView is a plain test on the row's rectangle and changes nothing itself.
 */
#include "progression/prestige/prestige_unit.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/ui/text/text.h"
#include "foundation/processes/routine_ext.h"
#include "progression/prestige/prestige_reward_unit.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "ui/core/game_ui.h"

namespace Qivra::Prestige {

REGISTER_COMPONENT(PrestigeUnit);

using Data::PrestigeRewards::PrestigeRewardCollections;

namespace {

constexpr float LEVEL_APPEAR_STEP = 0.25f;  ///< Unscaled seconds between two rows' level rewards.
constexpr float SIDE_APPEAR_STEP = 0.05f;   ///< Unscaled seconds between two units of a side.

}  // namespace

void PrestigeUnit::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("levelRewardUnit", levelRewardUnit);
    fields.Optional("milestoneLabel", milestoneLabel);
    fields("haveIntermediateRewards", haveIntermediateRewards);
    fields("leftSideRewardUnits", leftSideRewardUnits);
    fields("rightSideRewardUnits", rightSideRewardUnits);
    fields.Inspect("comingSoon", comingSoon);
}

// A null collection turns the whole row into placeholders. With `comingSoon` set but a collection
// present, the side units still get their rewards and only the level unit becomes a placeholder.
void PrestigeUnit::Setup(int index, PrestigeRewardCollections* rewardCollections) {
    if (haveIntermediateRewards) {
        const auto setupSide = [&](const std::vector<Ref<PrestigeRewardUnit>>& units, bool free) {
            for (int i = 0; i < static_cast<int>(units.size()); ++i) {
                if (!rewardCollections) {
                    units[i]->InitializePlaceholder();
                    continue;
                }
                auto& rewards = rewardCollections->IntermediateRewards();
                // A side may hold more units than there are intermediate rewards; the surplus
                // units become placeholders instead of indexing past the end.
                if (i >= static_cast<int>(rewards.size())) {
                    units[i]->InitializePlaceholder();
                    continue;
                }
                // Both sides read the same slot for the same `i`, so a free and a paid unit at
                // equal positions share one experience requirement.
                auto& slot = rewards[i];
                units[i]->Initialize(free, free ? &slot.FreeReward() : &slot.PaidReward(),
                                     rewardCollections->PassType(), slot.PrestigeExpRequired(), index, i, {}, false);
            }
        };
        setupSide(leftSideRewardUnits, false);
        setupSide(rightSideRewardUnits, true);
    }
    if (comingSoon || !rewardCollections) {
        levelRewardUnit->InitializePlaceholder();
        return;
    }
    auto& level = rewardCollections->LevelReward();
    if (milestoneLabel) milestoneLabel->SetText(std::to_string(level.PrestigeExpRequired()));
    // The level reward is taken from the free side, and -1 stands where side units pass their slot
    // index.
    levelRewardUnit->Initialize(true, &level.FreeReward(), rewardCollections->PassType(), level.PrestigeExpRequired(),
                                index, -1, level.Title(), level.CloseOnClaim());
}

// Measured against the view's present height, which turning the device changes while the rows stay.
bool PrestigeUnit::NearView(float contentY, float viewportHeight) const {
    // For example, with y -1000, height 200 and a viewport of 1200, the row counts as near while
    // `contentY` lies between 450 and 2550.
    const Ref<RectTransform> rect = GetRectTransform();
    const float y = rect->AnchoredPosition().y;
    return contentY <= viewportHeight - y + HIDE_OFFSET && contentY >= -y - rect->Size().y - HIDE_OFFSET;
}

void PrestigeUnit::Refresh() {
    levelRewardUnit->Refresh();
    for (const auto& unit : leftSideRewardUnits) unit->Refresh();
    for (const auto& unit : rightSideRewardUnits) unit->Refresh();
}

void PrestigeUnit::AppearDelayed(Ref<PrestigeRewardUnit> unit, float delay) {
    if (delay <= 0) return unit->Appear();
    GameUI::I->StartRoutine(RoutineExt::DelayedAction({unit, [unit] { unit->Appear(); }}, delay, true));
}

// Delays grow with `queueIndex`, so row 0 appears at once. For index 2 the level unit waits 0.5 s,
// and three side units wait 0.1, 0.2 and 0.3 s when `up`, or 0.3, 0.2 and 0.1 s otherwise.
void PrestigeUnit::Appear(bool up, int queueIndex) {
    AppearDelayed(levelRewardUnit, LEVEL_APPEAR_STEP * static_cast<float>(queueIndex));
    for (const auto* side : {&leftSideRewardUnits, &rightSideRewardUnits}) {
        const int count = static_cast<int>(side->size());
        for (int i = 0; i < count; ++i) {
            const int j = up ? i : count - 1 - i;
            AppearDelayed((*side)[i], (SIDE_APPEAR_STEP * static_cast<float>(j) + SIDE_APPEAR_STEP) *
                                          static_cast<float>(queueIndex));
        }
    }
}

Vector2 PrestigeUnit::LevelRewardAnchoredPos() const {
    return GetRectTransform()->AnchoredPosition() + levelRewardUnit->GetRectTransform()->AnchoredPosition();
}

int PrestigeUnit::LevelRewardExpRequired() const {
    return levelRewardUnit->PrestigeExpRequired();
}

}  // namespace Qivra::Prestige
