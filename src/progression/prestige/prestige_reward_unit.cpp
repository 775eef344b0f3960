/*
 * Prepares and draws one reward of the prestige track: background, icon, description, lock and
 * shine. Initialize stores what the unit stands for and starts a routine that waits for home item
 * data, settles the description and then calls Refresh. Refresh copies the save into cached flags
 * through ReadState, and SetGraphics draws from these copies rather than from the save. _loaded
 * holds back refreshing and appearing until the data is there, and _serial marks which drawing a
 * late sprite belongs to. Between drawings, the interactivity blocker's events switch glow and
 * shine off and the shine on again.
 */
#include "progression/prestige/prestige_reward_unit.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/prestige/prestige_screen.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/transitions/transitions.h"

namespace Qivra::Prestige {

REGISTER_COMPONENT(PrestigeRewardUnit);

namespace {

constexpr float APPEAR_DURATION = 0.175f;  ///< Unscaled seconds.

/// The kinds that stay with the player: they keep icon and description once claimed.
bool Lasting(PrestigeRewardType type) {
    // Kinds such as Resource, Bucks or Skin fall to the default: once claimed they lose icon and
    // description and get the claimedReward background instead of activatedReward.
    switch (type) {
        case PrestigeRewardType::Building:
        case PrestigeRewardType::Skill:
        case PrestigeRewardType::RefineryUpgrade:
        case PrestigeRewardType::Tile:
        case PrestigeRewardType::Blueprint:
        case PrestigeRewardType::Capacity: return true;
        default: return false;
    }
}

}  // namespace

void PrestigeBackgrounds::Describe(Fields& fields) {
    fields("freeReward", freeReward);
    fields("paidReward", paidReward);
    fields("claimReward", claimReward);
    fields("activatedReward", activatedReward);
    fields("claimedReward", claimedReward);
}

// The references registered as Optional are tested for null before the drawing code uses them.
// canvasGroup and backgroundImage are used without a test, so a unit needs both.
void PrestigeRewardUnit::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("rewardUnitType", rewardUnitType);
    fields("prestigeBackgrounds", prestigeBackgrounds);
    fields("canvasGroup", canvasGroup);
    fields.Optional("lockObject", lockObject);
    fields.Optional("descriptionObject", descriptionObject);
    fields.Optional("blueprintIconObject", blueprintIconObject);
    fields("freeRewardColor", freeRewardColor);
    fields("paidRewardColor", paidRewardColor);
    fields("appearCurve", appearCurve);
    fields.Optional("shineObject", shineObject);
    fields.Optional("glowImage", glowImage);
    fields.Optional("contentAnimator", contentAnimator);
    fields.Optional("animationEventRelay", animationEventRelay);
    fields("isDummy", isDummy);
    fields.Optional("rewardIconImage", rewardIconImage);
    fields("backgroundImage", backgroundImage);
    fields.Optional("descriptionLabel", descriptionLabel);
    fields.Method("ButtonPressed", &PrestigeRewardUnit::ButtonPressed);
    fields.Inspect("unlocked", _unlocked);
    fields.Inspect("claimed", _claimed);
    fields.Inspect("passBought", _passBought);
    fields.Inspect("rewardable", _rewardable);
    fields.Inspect("loaded", _loaded);
    fields.Inspect("levelIndex", _levelIndex);
    fields.Inspect("intermediateIndex", _intermediateIndex);
    fields.Inspect("freeReward", _freeReward);
    fields.Inspect("prestigeExpRequired", _prestigeExpRequired);
}

// The blocker's events hold handlers bound to this unit, so they must be removed before it goes
// away, or a later blocker would call into it.
void PrestigeRewardUnit::Teardown() {
    EventManager::UI.OnInteractivityBlockerOpened.RemoveOwner(this);
    EventManager::UI.OnInteractivityBlockerClosed.RemoveOwner(this);
    UiComponent::Teardown();
}

// Null when there is no GameUI or the screen isn't found, so callers test the result before use.
Ref<PrestigeScreen> PrestigeRewardUnit::Screen() const {
    return GameUI::I ? GameUI::I->FindScreen<PrestigeScreen>(GameScreenType::Prestige) : nullptr;
}

// Can be called again on a unit that is already in use. A null reward or one of kind None is
// allowed: the unit is then not rewardable and draws as an empty slot.
void PrestigeRewardUnit::Initialize(bool isFree, PrestigeReward* reward, PrestigePassType prestigePassType,
                                    int prestigeExpRequired, int levelIndex, int intermediateIndex,
                                    const std::string& description, bool closeOnClaim) {
    _passType = prestigePassType;
    _prestigeExpRequired = prestigeExpRequired;
    _reward = reward;
    _levelIndex = levelIndex;
    _intermediateIndex = intermediateIndex;
    _closeOnClaim = closeOnClaim;
    _freeReward = isFree;
    _descriptionText = description;
    // Ends a glow left over from an earlier use before the new reward is drawn.
    HideGlowImage();
    _rewardable = _reward && _reward->RewardType() != PrestigeRewardType::None;
    // A visible unit shrinks to nothing here and stays so until Appear grows it. An inactive one
    // keeps its scale.
    if (ActiveInHierarchy()) GetTransform()->SetLocalScale(Vec3::ZERO);
    _initializeProcess.Run(InitializeRoutine());
}

// Skips the loading routine: there is nothing to fetch, so _loaded is set by hand and the unit is
// drawn at once. Counting as free keeps the lock hidden, and not being rewardable hides icon and
// description.
void PrestigeRewardUnit::InitializePlaceholder() {
    _reward = nullptr;
    _rewardable = false;
    _freeReward = true;
    _loaded = true;
    _descriptionText.clear();
    SetGraphics();
}

Routine PrestigeRewardUnit::InitializeRoutine() {
    // Makes a Refresh or Appear requested meanwhile wait for the new reward's data.
    _loaded = false;
    const PrestigeRewardType kind = _rewardable ? _reward->RewardType() : PrestigeRewardType::None;
    // A building, blueprint or capacity reward shows its home item's picture, title and context.
    if (kind == PrestigeRewardType::Building || kind == PrestigeRewardType::Blueprint ||
        kind == PrestigeRewardType::Capacity) {
        // The answer may come at once or some frames later; the loop below handles both. It has to
        // come before GetDescription, which takes a building's title from this data.
        _reward->InitializeHomeItemData({this, [this] { _loaded = true; }});
    } else {
        _loaded = true;
    }
    while (!_loaded) co_yield Wait::NextFrame();

    // A description given to Initialize is a text key and is localized below. A blank one, spaces
    // included, is replaced by the reward's own short text.
    if (IsBlank(_descriptionText)) {
        _descriptionText.clear();
        if (_rewardable) {
            const int serial = _serial;
            _reward->GetDescription({this, [this, serial](std::string text) {
                                         _descriptionText = std::move(text);
                                         if (serial == _serial) SetGraphics();
                                     }});
        }
    } else {
        _descriptionText = Localize(_descriptionText);
    }
    Refresh();
    if (animationEventRelay)
        animationEventRelay->AddCustomEvent("OnRotateEnded", {this, &PrestigeRewardUnit::OnRotateEnd});
    // Removing first keeps a unit that is initialized twice from being called twice for each
    // event.
    EventManager::UI.OnInteractivityBlockerOpened.RemoveOwner(this);
    EventManager::UI.OnInteractivityBlockerClosed.RemoveOwner(this);
    EventManager::UI.OnInteractivityBlockerOpened.Add({this, &PrestigeRewardUnit::HideGlow});
    EventManager::UI.OnInteractivityBlockerClosed.Add({this, &PrestigeRewardUnit::ResetGlow});
}

void PrestigeRewardUnit::Refresh() {
    _refreshProcess.Run(RefreshRoutine());
}

// Waits for the data, because drawing earlier could ask for a home item's sprite before the item
// is there.
Routine PrestigeRewardUnit::RefreshRoutine() {
    while (!_loaded) co_yield Wait::NextFrame();
    // Must come before SetGraphics, which relies on the flags set here.
    ReadState();
    SetGraphics();
}

void PrestigeRewardUnit::Appear() {
    _appearProcess.Run(AppearRoutine());
}

Routine PrestigeRewardUnit::AppearRoutine() {
    while (!_loaded) co_yield Wait::NextFrame();
    co_yield TransitionLocalScale(GetTransform(), APPEAR_DURATION, Vec3::ZERO, Vec3::ONE, appearCurve)
        .GetTransition(true);
}

// MarkClaimed grows the saved lists only when a claim needs it, so an index past the end means not
// claimed: with 3 saved steps, level index 5 answers false.
bool PrestigeRewardUnit::ClaimedFlag() const {
    auto& progression = SaveManager::I->Prestige()->PrestigeRewardProgression();
    if (_levelIndex < 0 || _levelIndex >= static_cast<int>(progression.size())) return false;
    const auto& step = progression[_levelIndex];
    if (_intermediateIndex < 0) return step.rewardClaimed;
    // Free and paid rewards of a level are kept in separate lists, so the same index can be
    // claimed in one and open in the other.
    const auto& flags = _freeReward ? step.freeIntermediateClaimed : step.paidIntermediateClaimed;
    return _intermediateIndex < static_cast<int>(flags.size()) && flags[_intermediateIndex];
}

void PrestigeRewardUnit::ReadState() {
    const auto save = SaveManager::I->Prestige();
    _claimed = ClaimedFlag();
    const auto& passes = save->PrestigePassesBought();
    _passBought = std::find(passes.begin(), passes.end(), static_cast<int>(_passType)) != passes.end();
    // Reaching the threshold is enough: with 500 required, 500 unlocks and 499 doesn't.
    _unlocked = save->PrestigeExperience() >= _prestigeExpRequired;
}

// A free reward needs no pass, a paid one does. Whether it was claimed already isn't part of the
// answer; SetBackground and ResetGlow test that themselves.
bool PrestigeRewardUnit::CanClaim() const {
    return !isDummy && (_freeReward || _passBought) && _rewardable && _unlocked && _loaded;
}

void PrestigeRewardUnit::SetGraphics() {
    // Full opacity needs a requirement above 0, so a placeholder with the default 0 stays half
    // faded. SetBackground runs next and may lower the value again.
    canvasGroup->SetAlpha(_unlocked && _prestigeExpRequired > 0 ? 1 : 0.5f);
    SetBackground();
    if (!isDummy) HideGlowImage();
    if (lockObject) lockObject->SetActive(!_freeReward && !_passBought);

    const PrestigeRewardType kind = _rewardable ? _reward->RewardType() : PrestigeRewardType::None;
    const bool claimedAway = _claimed && !Lasting(kind);
    if (descriptionLabel) {
        // A paid reward keeps its description hidden until the pass is bought, and a reward that
        // doesn't last loses it once claimed.
        const bool show = _rewardable && (_freeReward || _passBought) && !IsBlank(_descriptionText) && !claimedAway;
        (descriptionObject ? descriptionObject : descriptionLabel->GetObject())->SetActive(show);
        descriptionLabel->SetText(_descriptionText);
    }
    if (blueprintIconObject) blueprintIconObject->SetActive(kind == PrestigeRewardType::Blueprint);
    if (!rewardIconImage) return;
    if (isDummy || !_rewardable) {
        rewardIconImage->GetObject()->SetActive(false);
        return;
    }
    // Each sprite request gets a new number. If drawing 4 asks and drawing 5 asks before the
    // answer comes, the answer to 4 finds 5 and is dropped, so it can't replace the newer icon.
    const int serial = ++_serial;
    _reward->SetSprite({this, [this, serial](Asset<Sprite> sprite) {
                            if (serial == _serial) ShowIcon(sprite);
                        }});
}

// The order of the tests matters: a reached slot that is empty or claimed comes first, then one
// that can be claimed, then the plain free or paid look.
void PrestigeRewardUnit::SetBackground() {
    const PrestigeRewardType kind = _reward ? _reward->RewardType() : PrestigeRewardType::None;
    if (shineObject) shineObject->SetActive(false);
    if (_unlocked && (kind == PrestigeRewardType::None || _claimed)) {
        backgroundImage->SetColor(_freeReward ? freeRewardColor : paidRewardColor);
        backgroundImage->SetSprite(Lasting(kind) ? prestigeBackgrounds.activatedReward
                                                 : prestigeBackgrounds.claimedReward);
        // Overrides the full opacity that SetGraphics has just set for an unlocked unit.
        canvasGroup->SetAlpha(0.5f);
        return;
    }
    // Takes away the tint that a claimed look may have left on the image.
    backgroundImage->SetColor(Color::WHITE);
    if (_unlocked && CanClaim()) {
        backgroundImage->SetSprite(prestigeBackgrounds.claimReward);
        const bool blocked = GameUI::I && GameUI::I->InteractivityBlockerEnabled();
        if (shineObject) shineObject->SetActive(!blocked);
        return;
    }
    backgroundImage->SetSprite(_freeReward ? prestigeBackgrounds.freeReward : prestigeBackgrounds.paidReward);
}

void PrestigeRewardUnit::ShowIcon(Asset<Sprite> sprite) {
    const PrestigeRewardType kind = _reward->RewardType();
    if (!sprite || (_claimed && !Lasting(kind))) {
        rewardIconImage->GetObject()->SetActive(false);
        return;
    }
    rewardIconImage->GetObject()->SetActive(true);
    rewardIconImage->SetSprite(sprite);
    // Position is set for every kind, so a unit that showed a blueprint doesn't keep the shift of
    // 30 for its next reward.
    RectOf(rewardIconImage)->SetAnchoredPosition(kind == PrestigeRewardType::Blueprint ? Vector2{0, 30} : Vec2::ZERO);
}

void PrestigeRewardUnit::HideGlowImage() {
    // The processes are stopped first, so that neither goes on changing an image that is hidden.
    _glowAlphaProcess.Kill();
    _glowRotationProcess.Kill();
    if (glowImage) glowImage->GetObject()->SetActive(false);
}

void PrestigeRewardUnit::HideGlow() {
    if (isDummy) return;
    HideGlowImage();
    if (shineObject) shineObject->SetActive(false);
}

// Only the shine returns when the blocker closes; the glow belongs to the claim and is started by
// ClaimPop.
void PrestigeRewardUnit::ResetGlow() {
    if (isDummy) return;
    if (shineObject) shineObject->SetActive(_unlocked && !_claimed && CanClaim());
}

}  // namespace Qivra::Prestige
