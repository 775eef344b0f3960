#include "progression/prestige/prestige_reward_unit.h"

#include <algorithm>
#include "home/tutorial/home_tutorial_manager.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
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
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/prestige/prestige_pass_pop_up.h"
#include "progression/prestige/prestige_screen.h"
#include "progression/prestige/prestige_skill_repository.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/transitions.h"
#include "world/level/level.h"

namespace Qivra::Prestige {

REGISTER_COMPONENT(PrestigeContextMenu);
REGISTER_COMPONENT(PrestigeRewardUnit);

namespace {

constexpr float APPEAR_DURATION = 0.175f;     ///< Unscaled seconds.
constexpr float GLOW_FADE_DURATION = 0.15f;   ///< Unscaled seconds.
constexpr float CONTEXT_SIZING_DELAY = 0.2f;  ///< Unscaled seconds.
constexpr float CONTEXT_PADDING = 30;
constexpr float PASS_POPUP_DELAY = 0.1f;
constexpr int PASS_POPUP_ORDER = 30;
constexpr int HOME_TUTORIAL_COMPLETED = 2;

/// The kinds that stay with the player: they keep icon and description once claimed.
bool Lasting(PrestigeRewardType type) {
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

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string UpperFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

/// The pivot of the bubble along x for a unit this far from the row's centre.
float ContextPivot(float anchoredX) {
    if (anchoredX > 250) return 0.7f;
    if (anchoredX < -250) return 0.3f;
    return 0.5f;
}

}  // namespace

void PrestigeBackgrounds::Describe(Fields& fields) {
    fields("freeReward", freeReward);
    fields("paidReward", paidReward);
    fields("claimReward", claimReward);
    fields("activatedReward", activatedReward);
    fields("claimedReward", claimedReward);
}

void PrestigeContextMenu::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("contentRect", contentRect);
    fields("animator", animator);
    fields("label", label);
    fields("maxContentWidth", maxContentWidth);
    fields.Inspect("active", _active);
}

void PrestigeContextMenu::Show(const std::string& text, Ref<RectTransform> parent, Vector2 offset, float pivotOffset) {
    _active = true;
    label->SetText(UpperFirst(text));
    const Ref<Transform> formerParent = GetTransform()->Parent();
    GetTransform()->SetParent(parent, false);
    contentRect->SetPivot({pivotOffset, contentRect->Pivot().y});
    contentRect->SetAnchoredPosition({0, contentRect->AnchoredPosition().y});
    GetRectTransform()->SetAnchoredPosition(offset);
    GetTransform()->SetParent(formerParent, true);
    _sizingProcess.Run(SizeContent());
    if (!IsActive()) SetActive(true);
    animator->SetTrigger("Show");
}

void PrestigeContextMenu::Hide() {
    if (!_active) return;
    _active = false;
    SetActive(false);
    animator->SetTrigger("Hide");
}

Routine PrestigeContextMenu::SizeContent() {
    co_yield Wait::UnscaledSeconds(CONTEXT_SIZING_DELAY);
    const float width = std::min(label->PreferredWidth(), maxContentWidth) + CONTEXT_PADDING;
    contentRect->SetSize({width, contentRect->Size().y});
    contentRect->SetSize({width, label->PreferredHeight() + CONTEXT_PADDING});
}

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

void PrestigeRewardUnit::Teardown() {
    EventManager::UI.OnInteractivityBlockerOpened.RemoveOwner(this);
    EventManager::UI.OnInteractivityBlockerClosed.RemoveOwner(this);
    UiComponent::Teardown();
}

Ref<PrestigeScreen> PrestigeRewardUnit::Screen() const {
    return GameUI::I ? GameUI::I->FindScreen<PrestigeScreen>(GameScreenType::Prestige) : nullptr;
}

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
    HideGlowImage();
    _rewardable = _reward && _reward->RewardType() != PrestigeRewardType::None;
    if (ActiveInHierarchy()) GetTransform()->SetLocalScale(Vec3::ZERO);
    _initializeProcess.Run(InitializeRoutine());
}

void PrestigeRewardUnit::InitializePlaceholder() {
    _reward = nullptr;
    _rewardable = false;
    _freeReward = true;
    _loaded = true;
    _descriptionText.clear();
    SetGraphics();
}

Routine PrestigeRewardUnit::InitializeRoutine() {
    _loaded = false;
    const PrestigeRewardType kind = _rewardable ? _reward->RewardType() : PrestigeRewardType::None;
    // A building, blueprint or capacity reward shows its home item's picture, title and context.
    if (kind == PrestigeRewardType::Building || kind == PrestigeRewardType::Blueprint ||
        kind == PrestigeRewardType::Capacity) {
        _reward->InitializeHomeItemData({this, [this] { _loaded = true; }});
    } else {
        _loaded = true;
    }
    while (!_loaded) co_yield Wait::NextFrame();

    if (Blank(_descriptionText)) {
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
    EventManager::UI.OnInteractivityBlockerOpened.RemoveOwner(this);
    EventManager::UI.OnInteractivityBlockerClosed.RemoveOwner(this);
    EventManager::UI.OnInteractivityBlockerOpened.Add({this, &PrestigeRewardUnit::HideGlow});
    EventManager::UI.OnInteractivityBlockerClosed.Add({this, &PrestigeRewardUnit::ResetGlow});
}

void PrestigeRewardUnit::Refresh() {
    _refreshProcess.Run(RefreshRoutine());
}

Routine PrestigeRewardUnit::RefreshRoutine() {
    while (!_loaded) co_yield Wait::NextFrame();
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

bool PrestigeRewardUnit::ClaimedFlag() const {
    auto& progression = SaveManager::I->Prestige()->PrestigeRewardProgression();
    if (_levelIndex < 0 || _levelIndex >= static_cast<int>(progression.size())) return false;
    const auto& step = progression[_levelIndex];
    if (_intermediateIndex < 0) return step.rewardClaimed;
    const auto& flags = _freeReward ? step.freeIntermediateClaimed : step.paidIntermediateClaimed;
    return _intermediateIndex < static_cast<int>(flags.size()) && flags[_intermediateIndex];
}

void PrestigeRewardUnit::ReadState() {
    const auto save = SaveManager::I->Prestige();
    _claimed = ClaimedFlag();
    const auto& passes = save->PrestigePassesBought();
    _passBought = std::find(passes.begin(), passes.end(), static_cast<int>(_passType)) != passes.end();
    _unlocked = save->PrestigeExperience() >= _prestigeExpRequired;
}

bool PrestigeRewardUnit::CanClaim() const {
    return !isDummy && (_freeReward || _passBought) && _rewardable && _unlocked && _loaded;
}

void PrestigeRewardUnit::SetGraphics() {
    canvasGroup->SetAlpha(_unlocked && _prestigeExpRequired > 0 ? 1 : 0.5f);
    SetBackground();
    if (!isDummy) HideGlowImage();
    if (lockObject) lockObject->SetActive(!_freeReward && !_passBought);

    const PrestigeRewardType kind = _rewardable ? _reward->RewardType() : PrestigeRewardType::None;
    const bool claimedAway = _claimed && !Lasting(kind);
    if (descriptionLabel) {
        const bool show = _rewardable && (_freeReward || _passBought) && !Blank(_descriptionText) && !claimedAway;
        (descriptionObject ? descriptionObject : descriptionLabel->GetObject())->SetActive(show);
        descriptionLabel->SetText(_descriptionText);
    }
    if (blueprintIconObject) blueprintIconObject->SetActive(kind == PrestigeRewardType::Blueprint);
    if (!rewardIconImage) return;
    if (isDummy || !_rewardable) {
        rewardIconImage->GetObject()->SetActive(false);
        return;
    }
    const int serial = ++_serial;
    _reward->SetSprite({this, [this, serial](Asset<Sprite> sprite) {
                            if (serial == _serial) ShowIcon(sprite);
                        }});
}

void PrestigeRewardUnit::SetBackground() {
    const PrestigeRewardType kind = _reward ? _reward->RewardType() : PrestigeRewardType::None;
    if (shineObject) shineObject->SetActive(false);
    if (_unlocked && (kind == PrestigeRewardType::None || _claimed)) {
        backgroundImage->SetColor(_freeReward ? freeRewardColor : paidRewardColor);
        backgroundImage->SetSprite(Lasting(kind) ? prestigeBackgrounds.activatedReward
                                                 : prestigeBackgrounds.claimedReward);
        canvasGroup->SetAlpha(0.5f);
        return;
    }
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
    RectOf(rewardIconImage)->SetAnchoredPosition(kind == PrestigeRewardType::Blueprint ? Vector2{0, 30} : Vec2::ZERO);
}

void PrestigeRewardUnit::ButtonPressed() {
    if (_claimed || !_unlocked) ShowContextMenu();
    if (!_rewardable || !_unlocked || _claimed || isDummy) return;
    if (!_freeReward && !_passBought) return OpenPassOffer();

    MarkClaimed();
    if (_reward->ShowClaimPopUp()) {
        _reward->ClaimReward({this, &PrestigeRewardUnit::OnClaimedCallback});
        return;
    }
    if (rewardUnitType == RewardUnitType::Intermediate) SoundManager::I->ClaimPrestigeReward();
    _reward->ClaimReward();
    ClaimPop({this, &PrestigeRewardUnit::OnClaimedCallback});
}

void PrestigeRewardUnit::MarkClaimed() {
    const auto save = SaveManager::I->Prestige();
    auto& progression = save->PrestigeRewardProgression();
    if (_levelIndex >= static_cast<int>(progression.size())) progression.resize(_levelIndex + 1);
    auto& step = progression[_levelIndex];
    if (_intermediateIndex < 0) {
        step.rewardClaimed = true;
    } else {
        auto& flags = _freeReward ? step.freeIntermediateClaimed : step.paidIntermediateClaimed;
        if (_intermediateIndex >= static_cast<int>(flags.size())) flags.resize(_intermediateIndex + 1);
        flags[_intermediateIndex] = true;
    }
    _claimed = true;
    save->Save(true);
}

void PrestigeRewardUnit::OpenPassOffer() {
    if (_passType == PrestigePassType::None) return;
    if (SaveManager::I->Home()->TutorialStage() < HOME_TUTORIAL_COMPLETED) return;
    const PrestigePassType passType = _passType;
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::PrestigePassPopUp, PASS_POPUP_DELAY,
                                                   Action<Ref<PopUp>>::Unowned([passType](Ref<PopUp> popUp) {
                                                       if (const auto pass = popUp.As<PrestigePassPopUp>())
                                                           pass->Setup(passType);
                                                   }),
                                                   PASS_POPUP_ORDER);
}

void PrestigeRewardUnit::ShowContextMenu() {
    const Ref<PrestigeScreen> screen = Screen();
    if (!screen || !_reward) return;
    const Ref<RectTransform> rect = GetRectTransform();
    const float pivot = ContextPivot(rect->AnchoredPosition().x);
    const Vector2 offset{rect->Size().x * 0.5f, rect->Size().y * 1.05f};
    const auto show = [screen, rect, offset, pivot](const std::string& text) {
        if (screen && rect && !Blank(text)) screen->ShowContextMenu(text, rect, offset, pivot);
    };
    switch (_reward->RewardType()) {
        case PrestigeRewardType::Building: return show(_reward->GetBuildingContext());
        case PrestigeRewardType::RefineryUpgrade:
            return show(Localize("prestigeRefineryContextDesc",
                                 Format("<color=#005500>{0}</color>", _reward->SpeedUpgradeValue())));
        case PrestigeRewardType::Skill:
            return AssetManager::Repositories().prestigeSkill->GetContextDescription(
                _reward->PrestigeSkillKey(), {this, [show](std::string text) { show(text); }});
        default: return;
    }
}

void PrestigeRewardUnit::ClaimPop(Action<> callback) {
    if (glowImage) {
        glowImage->GetObject()->SetActive(true);
        _glowAlphaProcess.Run(TransitionGraphicColor(glowImage, GLOW_FADE_DURATION, glowImage->GetColor().WithAlpha(0),
                                                     glowImage->GetColor().WithAlpha(1), Curve::Linear())
                                  .GetTransition(true));
        _glowRotationProcess.Run(TransitionLocalRotation(RectOf(glowImage), CustomTransition::Axis::Z,
                                                         Curve::EaseInOut(0, 0, 5, 360), {},
                                                         CustomTransition::Type::Looping)
                                     .GetTransition(true));
    }
    _rotateEndCallback = std::move(callback);
    if (contentAnimator && animationEventRelay) {
        contentAnimator->SetTrigger("Rotate");
    } else {
        OnRotateEnd();
    }
}

void PrestigeRewardUnit::OnRotateEnd() {
    const PrestigeRewardType kind = _reward ? _reward->RewardType() : PrestigeRewardType::None;
    if (kind == PrestigeRewardType::Resource || kind == PrestigeRewardType::Bucks) {
        if (const auto screen = Screen()) screen->ResourceFly(this, *_reward);
    }
    if (glowImage) {
        _glowAlphaProcess.Run(TransitionGraphicColor(glowImage, GLOW_FADE_DURATION, glowImage->GetColor(),
                                                     glowImage->GetColor().WithAlpha(0), Curve::Linear(),
                                                     {this, [this] { _glowRotationProcess.Kill(); }})
                                  .GetTransition(true));
    }
    if (const Action<> callback = std::exchange(_rotateEndCallback, {})) callback();
}

void PrestigeRewardUnit::OnClaimedCallback() {
    Refresh();
    using Step = HomeTutorialSteps;
    HomeTutorialManager::Advance(Step::PrestigeClaimLumberWorker, Step::PrestigeClaimLumberWorkerPopup);
    HomeTutorialManager::Advance(Step::PrestigeClaimTile, Step::PrestigeClaimTilePopup);
    const bool oak = HomeTutorialManager::Advance(Step::PrestigeClaimOak, Step::PrestigeClaimOakPopup);
    if (!_closeOnClaim && !oak) return;
    if (const auto screen = Screen()) screen->CloseButton();
}

void PrestigeRewardUnit::HideGlowImage() {
    _glowAlphaProcess.Kill();
    _glowRotationProcess.Kill();
    if (glowImage) glowImage->GetObject()->SetActive(false);
}

void PrestigeRewardUnit::HideGlow() {
    if (isDummy) return;
    HideGlowImage();
    if (shineObject) shineObject->SetActive(false);
}

void PrestigeRewardUnit::ResetGlow() {
    if (isDummy) return;
    if (shineObject) shineObject->SetActive(_unlocked && !_claimed && CanClaim());
}

}  // namespace Qivra::Prestige
