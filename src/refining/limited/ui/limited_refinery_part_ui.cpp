/*
 * Drives the labels that float over the parts of a limited refinery, and the panels inside them. A
 * label hands its entity to each panel in its list, then passes the player's entering, staying,
 * leaving and activating on to them in list order. A panel draws itself from the entity; the
 * amount and progress panels also redraw on the entity's events and drop those subscriptions in
 * Teardown. Texts with inline icons are written only once the sprite assets they name have
 * answered. The base Initialize has to run first in a panel, because it stores the entity that the
 * rest reads.
 */
#include "refining/limited/ui/limited_refinery_part_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/clock/satellite.h"
#include "foundation/utilities/math_ext.h"
#include "refining/limited/limited_refinery.h"
#include "refining/limited/limited_refinery_entity.h"
#include "refining/limited/ui/limited_refinery_upgrade_pop_up.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/labels.h"

namespace Qivra::World::LimitedRefineries::UI {
namespace {

// The two triggers start a transition, while the "Visible" flag keeps the resulting state. The
// flag is read back later to decide whether a pop may play, so triggers and flag have to be set
// together.
const AnimatorId SHOW("Show");
const AnimatorId HIDE("Hide");
const AnimatorId VISIBLE("Visible");
const AnimatorId POP("Pop");
constexpr int POPUP_ORDER = 30;
constexpr float POPUP_DELAY = 0.1f;

// True only for an animator that is set and whose object is active; it says nothing about the
// "Visible" flag. The animator helpers ask this first, so panels without the optional animator
// need no checks of their own.
bool Shows(const Ref<Animator>& animator) {
    return animator && animator->GetObject()->ActiveInHierarchy();
}

}  // namespace

REGISTER_COMPONENT(LimitedRefineryPartUI, WorldUI);
REGISTER_COMPONENT(ResourceLimitedRefineryOutputUI, LimitedRefineryPartUI);
REGISTER_COMPONENT(ResourceLimitedRefineryProcessorUI, LimitedRefineryPartUI);
REGISTER_COMPONENT(ResourceLimitedRefineryInteractionPanel);
REGISTER_COMPONENT(ResourceLimitedRefineryOutputAmountPanel);
REGISTER_COMPONENT(ResourceLimitedRefineryProgressPanel);
REGISTER_COMPONENT(ResourceLimitedRefineryRecipePanel);
REGISTER_COMPONENT(ResourceLimitedRefineryUpgradePanel);

// The same string serves as file name and as sprite name in the text tag. A different suffix here
// would therefore move both the asset path and the tags, and the assets would have to follow.
std::string ResourceIconName(ResourceType type) {
    return std::string(EnumName(type)) + "Overlay";
}

// Callers in this namespace ignore the asset itself and take the callback as the sign that a tag
// with this icon can now be written.
void LoadResourceIcon(ResourceType type, Action<Asset<SpriteAsset>> onLoaded) {
    AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + ResourceIconName(type) + ".asset", onLoaded);
}

// The label.

void LimitedRefineryPartUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("panels", panels);
    fields.Method("OnActivate", &LimitedRefineryPartUI::OnActivate);
}

// The entity is stored before the panels are initialised, and the panels draw themselves before
// the world label is bound to a level.
void LimitedRefineryPartUI::Initialize(Shared<LimitedRefineryEntity> entity) {
    _entity = entity;
    canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    for (const auto& panel : panels) panel->Initialize(entity);
    // A label is initialised by its part, within the refinery's own initialisation.
    const auto refinery = GetComponentInParents<LimitedRefinery>(true);
    // A label that sits under no refinery falls back to the current level. If neither gives a
    // level, the world label's own initialisation is left out, though the panels are already set
    // up.
    if (const Ref<Level> level = refinery ? refinery->GetLevel() : LevelManager::CurrentLevel)
        WorldUI::Initialize(level);
}

void LimitedRefineryPartUI::OnEnter() {
    for (const auto& panel : panels) panel->OnEnter();
}

void LimitedRefineryPartUI::OnStay() {
    for (const auto& panel : panels) panel->OnStay();
}

void LimitedRefineryPartUI::OnExit() {
    for (const auto& panel : panels) panel->OnExit();
}

void LimitedRefineryPartUI::OnActivate() {
    for (const auto& panel : panels) panel->OnActivate();
}

// The panel base.

void LimitedRefineryPartUIPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("animator", animator);
    fields.Optional("onlinePanel", onlinePanel);
    fields.Optional("offlinePanel", offlinePanel);
    fields.Method("Toggle", &LimitedRefineryPartUIPanel::Toggle);
}

// Derived panels call this before anything else: their first Refresh dereferences the stored
// entity.
void LimitedRefineryPartUIPanel::Initialize(Shared<LimitedRefineryEntity> entity) {
    _entity = entity;
    InitializeSatellite();
}

// The clock's events tell only of later changes, so the present state is applied once by hand
// before subscribing. Without that call a panel would keep its authored look until the clock next
// came or went.
void LimitedRefineryPartUIPanel::InitializeSatellite() {
    _clock = GameManager::I->satellite;
    _clock->Available() ? OnSatelliteAvailable() : OnSatelliteUnavailable();
    _clock->OnAvailable.Add(this, &LimitedRefineryPartUIPanel::OnSatelliteAvailable);
    _clock->OnUnavailable.Add(this, &LimitedRefineryPartUIPanel::OnSatelliteUnavailable);
}

void LimitedRefineryPartUIPanel::Teardown() {
    // The clock is null when Initialize has never run, and then there is nothing to unsubscribe
    // from.
    if (_clock) {
        _clock->OnAvailable.Remove(this, &LimitedRefineryPartUIPanel::OnSatelliteAvailable);
        _clock->OnUnavailable.Remove(this, &LimitedRefineryPartUIPanel::OnSatelliteUnavailable);
    }
    // The punch is dropped where it stands instead of being completed, as the text it scales is
    // going away with the panel.
    _punch.Kill();
    Component::Teardown();
}

// Both objects are optional, so a panel may have just one of the two looks, or neither and ignore
// the clock.
void LimitedRefineryPartUIPanel::OnSatelliteAvailable() {
    if (onlinePanel) onlinePanel->SetActive(true);
    if (offlinePanel) offlinePanel->SetActive(false);
}

void LimitedRefineryPartUIPanel::OnSatelliteUnavailable() {
    if (onlinePanel) onlinePanel->SetActive(false);
    if (offlinePanel) offlinePanel->SetActive(true);
}

void LimitedRefineryPartUIPanel::Toggle(bool visible) {
    ToggleAnimation(animator, visible);
}

// A call made while the animator's object is inactive is dropped and not remembered. A panel that
// must show after being activated has to ask again, as the progress panel does in OnActivated.
void LimitedRefineryPartUIPanel::ToggleAnimation(const Ref<Animator>& animator, bool visible) {
    if (!Shows(animator)) return;
    animator->SetTrigger(visible ? SHOW : HIDE);
    animator->SetBool(VISIBLE, visible);
}

// Checking the flag keeps a change of amount from popping a panel that has been told to hide.
void LimitedRefineryPartUIPanel::PopTrigger(const Ref<Animator>& animator) {
    if (Shows(animator) && animator->GetBool(VISIBLE)) animator->SetTrigger(POP);
}

void LimitedRefineryPartUIPanel::PunchPop(const Ref<Animator>& animator, const Ref<Text>& text) {
    if (!Shows(animator) || !animator->GetBool(VISIBLE) || !text) return;
    // An earlier punch is brought to its end first, so the text is back at its own scale. Starting
    // from the middle of a punch would take that passing scale as the base, and quick changes
    // would leave the text at a wrong size.
    _punch.Complete();
    _punch = Tween::PunchScale(text->GetTransform(), Vector3(popScale), popDuration, 10, 1).SetEase(popEase);
}

// Rounding down keeps the label from claiming more than the refinery really has;
// RequiredAmountText rounds the other way so that a recipe never seems cheaper than it is.
std::string LimitedRefineryPartUIPanel::AmountText(int amount) {
    return MathExt::FormatNumber(amount, RoundingType::Down);
}

std::string LimitedRefineryPartUIPanel::RequiredAmountText(int amount) {
    return MathExt::FormatNumber(amount, RoundingType::Up);
}

std::string LimitedRefineryPartUIPanel::AmountOverCapacity(const LimitedRefineryEntity& entity) {
    return AmountText(entity.OutputAmount()) + "/" + AmountText(entity.OutputMaxAmount());
}

void LimitedRefineryPartUIPanel::DescribeBar(Fields& fields, BatchBar& bar) {
    fields("progressBarFill", bar.fill);
    fields("progressBarFillMinWidth", bar.minWidth);
    fields("progressBarFillMaxWidth", bar.maxWidth);
}

// The width runs linearly between the two limits and the height is kept. With the default limits
// of 0 and 400, a progress of 0.25 gives 100; progress outside 0 to 1 is clamped, so the fill
// can't leave its frame.
void LimitedRefineryPartUIPanel::SetBarWidth(const BatchBar& bar) const {
    if (!_entity || !bar.fill) return;
    const float progress = std::clamp(_entity->Progress(), 0.0f, 1.0f);
    bar.fill->SetSize({bar.minWidth + (bar.maxWidth - bar.minWidth) * progress, bar.fill->Size().y});
}

// The interaction panel.

void ResourceLimitedRefineryInteractionPanel::Describe(Fields& fields) {
    LimitedRefineryPartUIPanel::Describe(fields);
    fields("icon", icon);
}

void ResourceLimitedRefineryInteractionPanel::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPartUIPanel::Initialize(entity);
    // An output that isn't a resource item leaves the icon as it was authored.
    const auto item = entity->RecipeOutput().item.As<Economy::Items::Gatherables::ResourceItemRecord>();
    if (!item) return;
    // Two loads follow one another, first the product's data and then its sprite. Both callbacks
    // are owned by the panel, so an answer that comes after the panel has gone does nothing.
    AssetManager::Assets().GetProductData(
        item->productKey, AssetData::GetType(item->productKey),
        {this, [this](Asset<ProductData> product) {
             if (product) product->GetSprite({this, [this](Asset<Sprite> sprite) { icon->SetSprite(sprite); }});
         }});
}

// The output amount panel.

void ResourceLimitedRefineryOutputAmountPanel::Describe(Fields& fields) {
    LimitedRefineryPartUIPanel::Describe(fields);
    fields("amountText", amountText);
}

void ResourceLimitedRefineryOutputAmountPanel::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPartUIPanel::Initialize(entity);
    Refresh();
    entity->OnOutputAmountChanged.Add(this, &ResourceLimitedRefineryOutputAmountPanel::OnAmountChanged);
    // A new level can change the capacity while the amount stays the same, so the amount's event
    // alone would leave an old figure after the slash.
    entity->OnLevelChanged.Add(this, &ResourceLimitedRefineryOutputAmountPanel::Refresh);
}

void ResourceLimitedRefineryOutputAmountPanel::Teardown() {
    if (_entity) _entity->OnOutputAmountChanged.RemoveOwner(this);
    if (_entity) _entity->OnLevelChanged.RemoveOwner(this);
    LimitedRefineryPartUIPanel::Teardown();
}

// The animator is toggled only when the wanted state differs from its flag. Going from 0 to 1
// shows the panel and from 5 to 0 hides it, while 3 to 4 changes the text without playing "Show"
// again.
void ResourceLimitedRefineryOutputAmountPanel::Refresh() {
    const bool visible = _entity->OutputAmount() > 0;
    if (Shows(animator) && animator->GetBool(VISIBLE) != visible) ToggleAnimation(animator, visible);
    amountText->SetText(AmountOverCapacity(*_entity));
    // This comes after the toggle, which has just updated the flag: an amount that fell to 0 gets
    // no pop, and one that rose from 0 does.
    PopTrigger(animator);
}

// The progress panel.

void ResourceLimitedRefineryProgressPanel::Describe(Fields& fields) {
    LimitedRefineryPartUIPanel::Describe(fields);
    fields("progressText", progressText);
    fields("maxOutputText", maxOutputText);
    DescribeBar(fields, bar);
    fields("popScale", popScale);
    fields("popDuration", popDuration);
    fields("popEase", popEase);
}

void ResourceLimitedRefineryProgressPanel::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPartUIPanel::Initialize(entity);
    Refresh();
    entity->OnInputAmountChanged.Add(this, &ResourceLimitedRefineryProgressPanel::OnAmountChanged);
    entity->OnOutputAmountChanged.Add(this, &ResourceLimitedRefineryProgressPanel::OnAmountChanged);
    entity->OnLevelChanged.Add(this, &ResourceLimitedRefineryProgressPanel::Refresh);
    ToggleAnimation(animator, true);
}

// Activation can come before Initialize, when there is no entity yet; in that case Initialize
// shows the panel itself.
void ResourceLimitedRefineryProgressPanel::OnActivated() {
    LimitedRefineryPartUIPanel::OnActivated();
    if (_entity) ToggleAnimation(animator, true);
}

void ResourceLimitedRefineryProgressPanel::Teardown() {
    if (_entity) {
        _entity->OnInputAmountChanged.RemoveOwner(this);
        _entity->OnOutputAmountChanged.RemoveOwner(this);
        _entity->OnLevelChanged.RemoveOwner(this);
    }
    LimitedRefineryPartUIPanel::Teardown();
}

// The batch's progress is read anew on every frame, while the texts wait for the entity's events.
// Until the entity is set the bar is left alone.
void ResourceLimitedRefineryProgressPanel::OnFrame() {
    SetBarWidth(bar);
}

void ResourceLimitedRefineryProgressPanel::Refresh() {
    // The note replaces the figures once the output reaches its capacity, for example at 50 of 50;
    // at 49 the figures are back.
    const bool full = _entity->OutputAmount() >= _entity->OutputMaxAmount();
    maxOutputText->SetActive(full);
    progressText->GetObject()->SetActive(!full);
    const ResourceType input = _entity->InputResource();
    // The type is captured so that the tag names the icon that was loaded, but the amounts are
    // read when the load answers. Several pending refreshes therefore all write the latest
    // amounts.
    LoadResourceIcon(input, {this, [this, input](Asset<SpriteAsset>) {
                                 progressText->SetText(Labels::SpriteTag(ResourceIconName(input)) +
                                                       AmountText(_entity->InputAmount()) + "/" +
                                                       AmountText(_entity->InputMaxAmount()));
                                 PunchPop(animator, progressText);
                             }});
}

// The recipe panel.

void ResourceLimitedRefineryRecipePanel::Describe(Fields& fields) {
    LimitedRefineryPartUIPanel::Describe(fields);
    fields("recipeText", recipeText);
    fields("recipeSpriteName", recipeSpriteName);
}

void ResourceLimitedRefineryRecipePanel::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPartUIPanel::Initialize(entity);
    // The count is set before the first load is started, since a load that answered at once would
    // otherwise count down from the old value.
    _awaited = 3;
    const Action<Asset<SpriteAsset>> loaded(this, [this](Asset<SpriteAsset>) { OnSpriteLoaded(); });
    LoadResourceIcon(entity->InputResource(), loaded);
    LoadResourceIcon(entity->OutputResource(), loaded);
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/" + recipeSpriteName + ".asset", loaded);
}

void ResourceLimitedRefineryRecipePanel::OnSpriteLoaded() {
    // The three answers may come in any order and take the count from 3 to 2, 1 and 0; only the
    // last one writes the text, when all three sprites can be drawn.
    if (--_awaited != 0) return;
    recipeText->SetText(Labels::SpriteTag(ResourceIconName(_entity->InputResource())) +
                        RequiredAmountText(_entity->RecipeInput().amount) + " " + Labels::SpriteTag(recipeSpriteName) +
                        " " + Labels::SpriteTag(ResourceIconName(_entity->OutputResource())) +
                        AmountText(_entity->RecipeOutput().amount));
}

// The upgrade panel.

void ResourceLimitedRefineryUpgradePanel::Describe(Fields& fields) {
    LimitedRefineryPartUIPanel::Describe(fields);
    fields("canvasGroup", canvasGroup);
    fields("shownByDafault", shownByDafault);
    fields.Inspect("visible", _visible);
    fields.Method("Show", &ResourceLimitedRefineryUpgradePanel::Show);
    fields.Method("Hide", &ResourceLimitedRefineryUpgradePanel::Hide);
    fields.Method("ShowUpgradePopup", &ResourceLimitedRefineryUpgradePanel::ShowUpgradePopup);
}

void ResourceLimitedRefineryUpgradePanel::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPartUIPanel::Initialize(entity);
    // A panel that is hidden by default stays visible if Show was called before this point. With
    // the default on, it is shown whatever happened earlier.
    if (shownByDafault || !_visible) SetVisibility(shownByDafault);
}

// Transparency alone would leave an unseen button that still takes presses, so interaction and
// raycasts are switched along with it. This state is separate from the animator's flag, which
// follows the player's coming and going.
void ResourceLimitedRefineryUpgradePanel::SetVisibility(bool visible) {
    _visible = visible;
    canvasGroup->SetAlpha(visible ? 1 : 0);
    canvasGroup->SetInteractable(visible);
    canvasGroup->SetBlocksRaycasts(visible);
}

void ResourceLimitedRefineryUpgradePanel::ShowUpgradePopup() {
    GameUI::I->popPopUpManager->AddPopUpToSequence(
        PopUpType::LimitedRefineryUpgradePopUp, POPUP_DELAY,
        {this,
         [this](Ref<PopUp> popUp) {
             // The entity reaches the popup through this callback, when the queue hands the popup
             // over, so it is the panel's entity of that moment. A popup of another type fails the
             // cast and is left alone.
             if (const auto upgrade = popUp.As<LimitedRefineryUpgradePopUp>()) upgrade->Initialize(_entity);
         }},
        POPUP_ORDER);
}

}  // namespace Qivra::World::LimitedRefineries::UI
