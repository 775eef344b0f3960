/*
 * Draws one row of the season pass and keeps it current while its tab is in view. Setup stores the
 * event manager, subscribes to events, fixes the level and labels on the first call, then
 * refreshes the cells, the bar and the unlock effect. Level-up, collect and level-change events
 * later call those refresh steps directly, and deactivation unsubscribes. The overlevel row is the
 * special case: once the current level passes its own, it drops its initialized state and runs
 * Setup again for the new level.
 */
#include "season_events/ui/season_pass_tab_rewards.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_pass_manager.h"
#include "season_events/ui/season_group_reward.h"
#include "shell/events/event_manager.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonPassTabRewards);

namespace {

// Row 0 hides its amount label, and its level label moves down by this much.
constexpr float LEVEL_ZERO_LABEL_DROP = 25;
/// A row's fill rising to the share of the level reached, in unscaled seconds.
constexpr float FILL_SECONDS = 0.55f;

}  // namespace

void SeasonPassTabRewards::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isOverleveling", isOverleveling);
    fields("freeReward", freeReward);
    fields("premiumReward", premiumReward);
    fields("progressFill", progressFill);
    fields("progressBackground", progressBackground);
    fields("levelLabel", levelLabel);
    fields("amountLevelLabel", amountLevelLabel);
    fields("levelBackground", levelBackground);
    fields("availableLevelBackground", availableLevelBackground);
    fields("unavailableLevelBackground", unavailableLevelBackground);
    fields("grandPrizeRibbon", grandPrizeRibbon);
    fields("unlockedParticle", unlockedParticle);
    fields("grandRewardParticle", grandRewardParticle);
    fields.Inspect("level", _level);
}

// The overlevel row starts with the same level as the last main row, total - 1, so the level alone
// cannot tell the two apart.
bool SeasonPassTabRewards::IsLastMainRow() const {
    return !isOverleveling && _level + 1 == _eventManager->CurrentTotalMainLevels();
}

// The flag pairs adding with removing: Setup can run many times, yet the handlers are added once
// until the next removal.
void SeasonPassTabRewards::Listen(bool listen) {
    if (listen == _listening) return;
    _listening = listen;
    auto& events = EventManager::Events;
    if (listen) {
        events.OnSeasonLevelUp.Add(this, &SeasonPassTabRewards::SetupProgress);
        events.OnSeasonLevelUp.Add(this, &SeasonPassTabRewards::SetupNewLevel);
        events.OnCollectSeasonPassReward.Add(this, &SeasonPassTabRewards::SetupProgress);
        events.OnSeasonChangeLevel.Add(this, &SeasonPassTabRewards::ShowUnlockParticle);
    } else {
        events.OnSeasonLevelUp.Remove(this, &SeasonPassTabRewards::SetupProgress);
        events.OnSeasonLevelUp.Remove(this, &SeasonPassTabRewards::SetupNewLevel);
        events.OnCollectSeasonPassReward.Remove(this, &SeasonPassTabRewards::SetupProgress);
        events.OnSeasonChangeLevel.Remove(this, &SeasonPassTabRewards::ShowUnlockParticle);
    }
}

void SeasonPassTabRewards::OnDeactivated() {
    Listen(false);
}

// Repeated calls keep the level and labels and refresh the rest. The manager has to be stored
// first, because Initialize and IsLastMainRow read it without a check.
void SeasonPassTabRewards::Setup(const EventReward* mainReward, const EventReward* premReward, int level) {
    _eventManager = SeasonEventManager::I;
    Listen(true);
    if (!_isInitialized) Initialize(mainReward, premReward, level);
    // For an overlevel row left behind, this runs a whole nested Setup, and the steps below then
    // repeat with the new level.
    SetupRewards();
    SetupProgress();
    ShowUnlockParticle();
    progressBackground->GetObject()->SetActive(!IsLastMainRow());
}

void SeasonPassTabRewards::Initialize(const EventReward* mainReward, const EventReward* premReward, int level) {
    _isInitialized = true;
    const int total = _eventManager->CurrentTotalMainLevels();
    const int current = _eventManager->CurrentLevel();
    // With 30 main levels the overlevel row takes 29 while the current level is 12, and 31 when it
    // is 31. The result is never below the current level, so MovesOn is false right afterwards and
    // the nested Setup ends.
    _level = !isOverleveling ? level : current < total ? total - 1 : current;
    // A main row takes its reward's own level over the index passed in; the index stays when there
    // is no such reward.
    if (!isOverleveling && mainReward) _level = mainReward->Level();
    levelLabel->SetText(Format("{0} {1}", Localize("lvl"), _level + 1));
    const int cellLevel = isOverleveling ? _level + 1 : -1;
    freeReward->Initialize(mainReward, cellLevel);
    const Ref<RectTransform> labelRect = levelLabel->GetRectTransform();
    // Kept before the drop below is applied, so that initializing again does not start from a
    // moved label. A zero vector means not kept yet.
    if (_levelLabelPosition == Vector2()) _levelLabelPosition = labelRect->AnchoredPosition();
    const int perLevel = _eventManager->CurrentEventData()->ResourcesForLevel();
    amountLevelLabel->GetObject()->SetActive(_level != 0);
    // Levels count from 0 here and from 1 on the label: at 100 per level, the row with level 3
    // reads 4 and 300.
    amountLevelLabel->SetText(Format("{0}", perLevel * _level));
    labelRect->SetAnchoredPosition(_levelLabelPosition - Vector2(0, _level == 0 ? LEVEL_ZERO_LABEL_DROP : 0));
    premiumReward->Initialize(premReward, cellLevel);
}

void SeasonPassTabRewards::SetupRewards() {
    if (MovesOn()) return SetupNewLevel();
    freeReward->Setup();
    premiumReward->Setup();
    grandPrizeRibbon->SetActive(IsLastMainRow());
}

void SeasonPassTabRewards::SetupProgress() {
    if (!_eventManager) return;
    const int current = _eventManager->CurrentLevel();
    const int total = _eventManager->CurrentTotalMainLevels();
    const int perLevel = _eventManager->CurrentEventData()->ResourcesForLevel();
    // The part of the current level already earned: with 100 per level, a total of 250 at level 2
    // gives 0.5. The clamp holds the bar within its background, and a zero cost gives an empty bar
    // instead of a division by zero.
    const float share =
        perLevel > 0
            ? std::clamp(static_cast<float>(_eventManager->TotalAmount() - current * perLevel) / perLevel, 0.f, 1.f)
            : 0.f;
    // A main row counts as reached at its own level, the overlevel row only one level later. Rows
    // already passed are full at once, and the row at the current level rises to its share.
    if (current >= _level + (isOverleveling ? 1 : 0)) {
        levelBackground->SetSprite(availableLevelBackground);
        freeReward->SetActive();
        premiumReward->SetActive();
        if (_level < current) {
            SetFill(1, false);
        } else {
            SetFill(share, true);
        }
    } else {
        // With 30 main levels and the current level 29, the overlevel row is not reached yet but
        // is lit, and its bar follows the share.
        const bool lit = isOverleveling && current >= total - 1;
        levelBackground->SetSprite(lit ? availableLevelBackground : unavailableLevelBackground);
        for (const auto& cell : {freeReward, premiumReward}) cell->SetInactive();
        if (_eventManager->PassManager().AreOverlevelRewardsUncollected(false).first) freeReward->SetActive();
        if (_eventManager->PassManager().AreOverlevelRewardsUncollected(true).first) premiumReward->SetActive();
        if (current + 1 >= total) {
            SetFill(share, true);
        } else {
            SetFill(0, false);
        }
    }
}

void SeasonPassTabRewards::SetFill(float share, bool animated) {
    // A running fill gives way to the newer one.
    Tween::KillAll(progressFill);
    // Only the height follows the share; the width stays as it is.
    const Vector2 size{progressFill->SizeDelta().x, progressBackground->Size().y * share};
    if (animated) {
        Tween::Size(progressFill, size, FILL_SECONDS).SetEase(Ease::OutCubic).SetUnscaled();
    } else {
        progressFill->SetSizeDelta(size);
    }
}

void SeasonPassTabRewards::ShowUnlockParticle() {
    if (!_eventManager) return;
    // An equal level passes, so the row at the current level still plays its effect after earlier
    // rows have made the call at the end.
    if (_eventManager->CurrentLevel() < _eventManager->LastScreenLevel()) return;
    if (!isOverleveling && _level == _eventManager->CurrentLevel()) {
        EffectManager::Play(unlockedParticle);
        if (IsLastMainRow()) EffectManager::Play(grandRewardParticle);
    }
    _eventManager->SetLastScreenLevel(_eventManager->CurrentLevel());
}

bool SeasonPassTabRewards::MovesOn() const {
    return isOverleveling && _eventManager && _level < _eventManager->CurrentLevel();
}

void SeasonPassTabRewards::SetupNewLevel() {
    // Only the overlevel row moves on, once the level has passed it; a level-up with the tab in view does it too.
    if (!MovesOn()) return;
    Listen(false);
    _isInitialized = false;
    const int total = _eventManager->CurrentTotalMainLevels();
    SeasonEventPassManager& pass = _eventManager->PassManager();
    // The 0 has no effect: only the overlevel row gets here, and Initialize takes its level from
    // the manager.
    Setup(pass.GetPassReward(false, total + 1), pass.GetPassReward(true, total + 1), 0);
}
