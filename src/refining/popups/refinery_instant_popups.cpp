/*
 * Fits the shared refinery popup to two kinds of refinery that show no timer panel: one crafts a
 * single item a press, the other trades as many as the slider asks for. Initialize chooses the
 * visible parts of the panel, Open fills in the titles after the base class has opened, and Refine
 * hands the current requirements to the refinery's core. The first popup closes after a refine,
 * while the second stays open and brings slider and texts in line with the new stock. Both do the
 * same after a reward, once the base class has granted it.
 */
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "persistence/stored_values.h"
#include "platform/texts/texts.h"
#include "refining/popups/refinery_helper.h"
#include "refining/popups/refinery_panels.h"
#include "refining/popups/refinery_popup_variants.h"
#include "refining/popups/refinery_timer_panel.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/rewards/fly_animators.h"
#include "ui/rewards/particle_settings.h"
#include "world/level/level.h"

REGISTER_COMPONENT(RefineryMountablePopup, PopUp);
REGISTER_COMPONENT(RefineryTraderPopup, PopUp);

namespace {

// Gives null while there is no current level.
Ref<Player> CurrentPlayer() {
    return LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetPlayer() : nullptr;
}

}  // namespace

// Mounts

void RefineryMountablePopup::Initialize(Ref<PopUpManager> popUpManager) {
    RefineryPopup::Initialize(popUpManager);
    refineryPanel->NoSliderPanel()->SetActive(true);
    refineryPanel->SliderPanel()->SetActive(false);
    refineryPanel->TimerPanel()->SetActive(false);
    refineryPanel->InfoPanel()->SetCogActive(false);
}

void RefineryMountablePopup::Open(bool onTop, int orderInLayer) {
    // Tested here as well as in the base, so that a second call does not rewrite the texts of a
    // popup that is open or still on its way.
    if (Opened() || Toggling()) return;
    RefineryPopup::Open(onTop, orderInLayer);
    refineryPanel->SetTitle(Localize("CraftARaft"));
    refineryPanel->SetRefineButtonText(Localize("craft"));
    refineryPanel->HideRefineryIcon();
    refineryPanel->NoSliderPanel()->SetText(Localize("craftTime", Localize("instant")));
    // The info panel uses its refinery without a check, so it must have been set up by this point.
    refineryPanel->InfoPanel()->SetMountableTexts();
}

void RefineryMountablePopup::Refine() {
    GetRefinery()->Core()->Refine(CurrentPlayer(), GetRefinery()->Helper()->GetRequirements(), 1);
    Close();
}

void RefineryMountablePopup::GiveReward(bool adReward) {
    RefineryPopup::GiveReward(adReward);
    // The reward may cover what was short, so the green and red lines are written again.
    refineryPanel->InfoPanel()->SetMountableTexts();
}

// Traders

void RefineryTraderPopup::Describe(Fields& fields) {
    RefineryPopup::Describe(fields);
    fields("productPivot", productPivot);
}

void RefineryTraderPopup::Initialize(Ref<PopUpManager> popUpManager) {
    RefineryPopup::Initialize(popUpManager);
    refineryPanel->SliderPanel()->SetActive(true);
    refineryPanel->NoSliderPanel()->SetActive(false);
    refineryPanel->TimerPanel()->SetActive(false);
    refineryPanel->InfoPanel()->SetAnimatedArrowFXActive(false);
    // Subscribing belongs here and not in Open, which would add the listeners again with each
    // opening.
    refineryPanel->InfoPanel()->SubscribeToSliderChange(*refineryPanel->SliderPanel());
    refineryPanel->SliderPanel()->AddListener({this, &RefineryTraderPopup::SetSliderText});
}

void RefineryTraderPopup::Open(bool onTop, int orderInLayer) {
    if (Opened() || Toggling()) return;
    RefineryPopup::Open(onTop, orderInLayer);
    refineryPanel->SetTitle(Localize("Trader"));
    refineryPanel->SetRefineButtonText(Localize("Trade"));
    refineryPanel->HideRefineryIcon();
    // Setup ends by raising the slider's change once. That fills the cost, product and time texts,
    // so the listeners from Initialize must be in place before it.
    refineryPanel->SliderPanel()->Setup(GetRefinery());
}

// The slider's value is ignored, as a trade is instant for any amount.
void RefineryTraderPopup::SetSliderText(float) {
    refineryPanel->SliderPanel()->SetText(Localize("tradeTime", Localize("instant")));
}

void RefineryTraderPopup::Refine() {
    const Ref<Refinery> refinery = GetRefinery();
    // Product and amount are read before Refine, because paying changes the stock the amount is
    // counted from. With 12 affordable and the slider at its right end, 12 are traded; asked
    // afterwards, the count would come from what is left.
    const auto product = refinery->Helper()->GetProductInfo();
    const int amount = refinery->Helper()->GetDynamicAmount(refineryPanel->SliderPanel()->SliderValue());
    refinery->Core()->Refine(CurrentPlayer(), refinery->Helper()->GetRequirements(), amount);
    // This comes before the change is raised, as it may move the handle back to the left end.
    refineryPanel->SliderPanel()->UpdateInteractivity();
    // The texts follow what the stock pays for now.
    refineryPanel->SliderPanel()->CallValueChange();
    UpdateResourcePanel();
    if (!product) return;
    const int total = SaturatingProduct(product->amount, amount);
    // Taken now and carried along as a copy, so the flight starts from here even if the sprite
    // arrives after the popup has moved or closed.
    const Vector3 from = productPivot->GetTransform()->Position();
    // Without a queue the products are paid already: the counter counts up to the saved amount from what was held,
    // where it counted on past it and fell back when the flight ended.
    const bool paid = !refinery->Data()->RefiningQueue();
    AssetManager::Assets().GetProductData(
        product->productKey, AssetData::GetType(product->productKey),
        {this, [total, from, paid](Asset<ProductData> data) {
             // A product without a resource behind it gets no flight; the trade itself is already
             // done.
             if (!data || !data->resourceData) return;
             const ResourceType type = data->resourceData->type;
             // From here on only copies and GameUI are used and nothing of the popup, so the
             // flight does not depend on it staying open.
             data->resourceData->LoadSprite({GameUI::I, [type, total, from, paid](Asset<Sprite> sprite) {
                                                 const ParticleSettings particles(
                                                     GameUI::I->resourcePanel->GetResourcePivot(type), sprite, 0.4f,
                                                     0.4f, 0.25f, 30, 6, 0);
                                                 ResourceFlyAnimator::Fly({.rewardAmount = total,
                                                                           .startWorldPosition = from,
                                                                           .particleSettings = particles,
                                                                           .subtractAmountOnStart = paid},
                                                                          type);
                                             }});
         }});
}

void RefineryTraderPopup::GiveReward(bool adReward) {
    RefineryPopup::GiveReward(adReward);
    // A reward can lift the affordable count from 0, which makes the slider usable again before
    // the texts are refreshed.
    refineryPanel->SliderPanel()->UpdateInteractivity();
    refineryPanel->SliderPanel()->CallValueChange();
}
