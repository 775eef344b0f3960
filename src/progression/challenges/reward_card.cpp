/*
 * Fills a reward card and moves its amount into the header's counters. An Initialize overload
 * comes first: it sets the look, the resource type and whether an icon is still awaited. Both
 * Setup overloads hold back until that icon has arrived, then store the amount that the header
 * steps later subtract from the saved total. SetResource and PlayResourceFlyAnimation therefore
 * rely on Setup having run and on the save already holding the reward. A type of None marks cards
 * that take no part in those two steps.
 */
#include "progression/challenges/reward_card.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/curves.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/rewards/particle_settings.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(RewardCard);

namespace {

constexpr int MAX_PARTICLES = 10;
constexpr int COUNTED_CARDS = 3;  ///< The header shows three counters.
constexpr float PARTICLE_SPACING = 0.015f;
constexpr float PANEL_HIDE_DELAY = 0.5f;
constexpr float APPEAR_SCALE = 1.2f;
constexpr Vector3 APPEAR_OFFSET{0, 10, 0};

}  // namespace

void RewardCard::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("rect", rect);
    fields("pivotRect", pivotRect);
    fields("effectImage", effectImage);
    fields("backgroundImage", backgroundImage);
    fields("iconImage", iconImage);
    fields("titleText", titleText);
    fields("popCurve", popCurve);
    fields.Inspect("resourceType", _resourceType);
    fields.Inspect("amount", _amount);
}

Ref<ResourcePanel> RewardCard::GetResourcePanel() {
    return GameUI::I ? GameUI::I->resourcePanel : nullptr;
}

void RewardCard::OnCreated() {
    UiComponent::OnCreated();
    // Initialize replaces this sprite, so the authored one is kept here for the empty place to go
    // back to.
    if (backgroundImage) _emptyBackground = backgroundImage->GetSprite();
}

// The screens keep their cards, so a place that showed a reward before takes its empty card back.
void RewardCard::Initialize(float transparency) {
    // None also makes an icon still loading for the former reward fail its type check when it
    // arrives. With nothing to wait for, the loaded flag is set at once, or a Setup on an empty
    // place would wait forever.
    _resourceType = ResourceType::None;
    _assetsLoaded = true;
    backgroundImage->SetSprite(_emptyBackground);
    iconImage->SetActive(false);
    titleText->SetActive(false);
    SetTransparency(transparency);
}

void RewardCard::Initialize(Asset<Sprite> background, ResourceType type, float transparency) {
    _resourceType = type;
    // Cleared before the load is requested, so that a callback arriving at once would not have its
    // true overwritten.
    _assetsLoaded = false;
    backgroundImage->SetSprite(background);
    iconImage->SetActive(true);
    titleText->SetActive(true);
    // Blanked so that the former reward's icon does not show beside the new background while the
    // new one loads.
    iconImage->SetSprite(nullptr);
    SetTransparency(transparency);
    Icons::LoadResource(type, ResourcePicture::Icon, this, {this, [this, type](Asset<Sprite> sprite) {
                                                                // The card may have been given another reward in the
                                                                // meantime. A late sprite of the old type is dropped
                                                                // and leaves the flag alone, so Setup goes on
                                                                // waiting for the right one.
                                                                if (_resourceType != type) return;
                                                                if (iconImage) iconImage->SetSprite(sprite);
                                                                _assetsLoaded = true;
                                                            }});
}

void RewardCard::Initialize(Asset<Sprite> background, Asset<Sprite> icon, float transparency) {
    // A fixed icon has no counter in the header, and None keeps SetResource and the fly animation
    // from looking for one.
    _resourceType = ResourceType::None;
    backgroundImage->SetSprite(background);
    iconImage->SetSprite(icon);
    iconImage->SetActive(true);
    titleText->SetActive(true);
    SetTransparency(transparency);
    _assetsLoaded = true;
}

void RewardCard::SetTransparency(float transparency) {
    if (transparency == _transparency) return;
    _transparency = transparency;
    backgroundImage->SetAlpha(transparency);
    iconImage->SetAlpha(transparency);
    titleText->SetAlpha(transparency);
}

void RewardCard::Toggle(bool show) {
    if (IsActive() != show) SetActive(show);
}

void RewardCard::ToggleEffect(bool show) {
    if (effectImage->IsActive() != show) effectImage->SetActive(show);
}

void RewardCard::SetEffectTexture(Asset<Texture> texture) {
    effectImage->SetTexture(std::move(texture));
}

void RewardCard::Pop() {
    _popProcess.Run(TransitionLocalScale(pivotRect, popCurve).GetTransition(true));
}

void RewardCard::ShowAmount(int amount) {
    titleText->SetText(MathExt::FormatNumber(amount, RoundingType::Down));
}

Routine RewardCard::Setup(int amount) {
    // This overload is handed to the caller to run, while the one with a duration runs under
    // _setupProcess and ends when the card is deactivated.
    co_yield Wait::Until([this] { return _assetsLoaded; });
    _amount = amount;
    // A pop or an entrance that was stopped midway can leave the pivot scaled.
    pivotRect->SetLocalScale(Vec3::ONE);
    ShowAmount(amount);
}

void RewardCard::Setup(int amount, float duration, bool pop) {
    _setupProcess.Run(SetupSequence(amount, duration, pop));
}

Routine RewardCard::SetupSequence(int amount, float duration, bool pop) {
    co_yield Wait::Until([this] { return _assetsLoaded; });
    if (pop) Pop();
    // The count starts from the last amount set, not from zero. Because _amount takes the new
    // value before counting, Amount() gives the target throughout. From 100 to 200, a share of 0.5
    // shows 150.
    const int from = _amount;
    _amount = amount;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        const float share = std::clamp(Curves::smooth.Evaluate(elapsed / duration), 0.f, 1.f);
        ShowAmount(static_cast<int>(std::floor(from + (amount - from) * share)));
        co_yield Wait::NextFrame();
    }
    // The loop ends once elapsed reaches the duration, usually without having drawn a share of 1,
    // so the exact amount is written here. A duration of 0 skips the loop, and its division, and
    // lands here directly.
    ShowAmount(amount);
}

Routine RewardCard::Appear(float duration) {
    SetActive(true);
    // The fade takes half the time: with a duration of 0.4, the card is at its full alpha after
    // 0.2 while it goes on sliding and shrinking to 0.4. That alpha is _transparency, so an
    // Initialize must have replaced its starting -1.
    const float fade = duration / 2;
    std::vector<Routine> parts;
    parts.push_back(TransitionGraphicColor(backgroundImage, fade, backgroundImage->GetColor().WithAlpha(0),
                                           backgroundImage->GetColor().WithAlpha(_transparency))
                        .GetTransition(true));
    parts.push_back(TransitionGraphicColor(iconImage, fade, iconImage->GetColor().WithAlpha(0),
                                           iconImage->GetColor().WithAlpha(_transparency))
                        .GetTransition(true));
    parts.push_back(TransitionTextAlpha(titleText, fade, 0, _transparency).GetTransition(true));
    parts.push_back(TransitionLocalPosition(pivotRect, duration, APPEAR_OFFSET, Vec3::ZERO).GetTransition(true));
    _appearProcess.Run(std::move(parts));
    // The other parts run beside this one under _appearProcess. Yielding the scale, which takes
    // the whole duration, keeps the caller waiting until the entrance is over.
    co_yield TransitionLocalScale(pivotRect, duration, Vec3::ONE * APPEAR_SCALE, Vec3::ONE).GetTransition(true);
}

int RewardCard::AmountBeforeReward() const {
    // Expects the reward to be in the save already: with 500 saved and a reward of 120, the
    // counter goes back to 380.
    return SaveManager::I->Resources()->GetResourceAmount(_resourceType) - _amount;
}

void RewardCard::SetResource() {
    if (_resourceType == ResourceType::None) return;
    if (const Ref<ResourcePanel> panel = GetResourcePanel())
        panel->SetResource(_resourceType, AmountBeforeReward(), false);
}

void RewardCard::PlayResourceFlyAnimation(int hideIndex, int animationIndex) {
    if (_resourceType == ResourceType::None) return;
    const Ref<ResourcePanel> panel = GetResourcePanel();
    if (!panel) return;
    const bool counted = animationIndex < COUNTED_CARDS;
    if (counted) _resourceAmountToShow = AmountBeforeReward();
    // An amount of 120 makes ten particles worth 12 each, and 4 makes four worth 1. The lower
    // bound of 1 keeps the division below valid for an amount of 0.
    const int particles = std::max(std::min(_amount, MAX_PARTICLES), 1);
    const int share = std::max(_amount / particles, 1);
    // The first three cards take pivots 2, 1 and 0. Later ones go round again from 0, so card 4
    // flies to pivot 1, but their callbacks stay empty and leave the counters alone.
    const int pivot = counted ? COUNTED_CARDS - 1 - animationIndex : animationIndex % COUNTED_CARDS;
    const ResourceType type = _resourceType;

    Icons::LoadResource(type, ResourcePicture::Icon, this,
                        {this, [=, this](Asset<Sprite> sprite) {
                             const ParticleSettings settings(panel->GetResourcePivotByIndex(pivot), sprite);
                             const Vector2 start = GameUI::I->InterfaceToCanvas(pivotRect->Position());
                             Action<> onEach;
                             Action<> onLast;
                             if (counted) {
                                 onEach = {this, [this, panel, share, type] {
                                               // Division drops the remainder: 37 gives ten
                                               // particles of 3, which add up to 30. The last
                                               // callback therefore refreshes the panel instead of
                                               // trusting the sum.
                                               _resourceAmountToShow += share;
                                               panel->SetResource(type, _resourceAmountToShow, true);
                                           }};
                                 onLast = {this, [panel, hideIndex, type] {
                                               panel->Refresh(type, true);
                                               panel->HideAfterDelay(hideIndex, PANEL_HIDE_DELAY);
                                           }};
                             }
                             GameUI::I->SpawnParticleCircle(settings, particles, start, PARTICLE_SPACING, onEach,
                                                            onLast);
                         }});
}

void RewardCard::OnDeactivated() {
    _setupProcess.Kill();
    _appearProcess.Kill();
    _popProcess.Kill();
    UiComponent::OnDeactivated();
}
