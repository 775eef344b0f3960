/*
 * Fills a shop panel with offers and animates it in. Setup binds the module to the manager's
 * controller for its type, then Refresh asks that controller for offers and hands one to each
 * slot, and each item requests its own sprites and price from the offer. A module without a
 * controller or without offers turns itself off. HideItems and ResetAlpha prepare the state from
 * which AppearAnimation starts.
 */
#include "shop/core/shop_module.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/processes/routine_ext.h"
#include "purchases/offers/iap_offer_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/core/shop_module_controller.h"
#include "ui/core/game_ui.h"
#include "ui/transitions/transitions.h"

REGISTER_BASE_COMPONENT(ShopModule);

namespace {

constexpr float MODULE_FADE_DURATION = 0.35f;  ///< Unscaled seconds.
constexpr float ITEM_SCALE_DURATION = 0.175f;  ///< Unscaled seconds.

}  // namespace

void ShopModuleItem::Describe(Fields& fields) {
    fields.Optional("mainIcon", mainIcon);
    fields.Optional("additionalIcons", additionalIcons);
    fields.Optional("priceLabel", priceLabel);
    fields("appearCurve", appearCurve);
    fields.Inspect("ItemEnabled", _itemEnabled);
    fields.Method("BuyButton", &ShopModuleItem::BuyButton);
}

void ShopModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _itemEnabled = true;
    SetActive(true);
    _shopModule = module;
    _offerData = std::move(offerData);
    Refresh();
}

// An item without an offer keeps what it shows.
void ShopModuleItem::Refresh() {
    if (!_offerData) return;
    _offerData->GetOfferSprite({this, [this](Asset<Sprite> sprite) {
                                    if (mainIcon) mainIcon->SetSprite(sprite);
                                }});
    _offerData->GetAdditionalSprites({this, [this](std::vector<Asset<Sprite>> sprites) {
                                          // With three icon slots and two sprites, slots 0 and 1
                                          // are shown and slot 2 is hidden; sprites beyond the
                                          // last slot are left out.
                                          for (std::size_t slot = 0; slot < additionalIcons.size(); ++slot) {
                                              const bool shown = slot < sprites.size();
                                              additionalIcons[slot]->SetActive(shown);
                                              if (shown) additionalIcons[slot]->SetSprite(sprites[slot]);
                                          }
                                      }});
    SetPriceLabel();
}

void ShopModuleItem::SetPriceLabel() {
    if (!_offerData || !priceLabel) return;
    _offerData->GetPriceString({this, [this](std::string price) { priceLabel->SetText(price); }});
}

void ShopModuleItem::BuyButton() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Suspend, true);
    BuyButtonAction();
}

void ShopModuleItem::Disable() {
    _itemEnabled = false;
    SetActive(false);
}

// Only the scale changes; unlike Disable, the item stays active and enabled, so ItemsAppear still
// picks it up.
void ShopModuleItem::Hide() {
    GetTransform()->SetLocalScale(Vector3(0));
}

void ShopModuleItem::Appear() {
    SoundManager::I->ShopModuleItem();
    // The routine runs on the game UI, so killing the module's fade in OnDeactivated doesn't stop
    // an item's scale-in.
    GameUI::I->StartRoutine(
        TransitionLocalScale(GetTransform(), ITEM_SCALE_DURATION, Vector3(0), Vector3(1), appearCurve)
            .GetTransition(true));
}

void ShopModule::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("appearAlphaCurve", appearAlphaCurve);
    fields("moduleType", moduleType);
    fields("items", items);
    fields.Inspect("ModuleEnabled", _moduleEnabled);
    fields.Inspect("CanBeEnabled", _canBeEnabled);
}

void ShopModule::OnDeactivated() {
    _appearAnimationProcess.Kill();
}

bool ShopModule::Bound() const {
    // A view bound at build 2 is no longer bound once the manager counts 3. One bound before the
    // first build holds 0 and binds again when that build completes.
    return _initialized && _boundBuild == Shop::ShopManager::I->BuildNumber();
}

void ShopModule::Initialize() {
    if (Bound()) return;
    const Ref<Shop::ShopManager> manager = Shop::ShopManager::I;
    _discountsManager = manager->DiscountsManager();
    _moduleController = manager->GetControllerByType(moduleType);
    _boundBuild = manager->BuildNumber();
    _initialized = true;
}

void ShopModule::Setup() {
    Initialize();
    shopData = AssetManager::IAPShopAsset();
    // The binding may have found no controller, for instance while the module's level is locked.
    if (!_moduleController) return DisableModule();
    Refresh();
}

void ShopModule::Refresh() {
    // Set first and taken back by DisableModule when there is nothing to show. Refresh itself
    // doesn't activate the object again.
    _moduleEnabled = true;
    if (!_moduleController) return DisableModule();
    if (FillItems() == 0) DisableModule();
}

// With four slots and two offers, slots 0 and 1 are set up, slots 2 and 3 are disabled and the
// result is 2. A result of 0 makes Refresh turn the module off.
int ShopModule::FillItems() {
    const auto offers = _moduleController->GetEligibleOffers(static_cast<int>(items.size()));
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        if (slot < offers.size()) {
            items[slot]->Setup(this, offers[slot]);
        } else {
            items[slot]->Disable();
        }
    }
    return static_cast<int>(offers.size());
}

void ShopModule::DisableModule() {
    _moduleEnabled = false;
    SetActive(false);
}

void ShopModule::RefreshIfEnabled() {
    // After DisableModule this does nothing until a direct Refresh or Setup, or MarkEnabled, sets
    // the flag again.
    if (_moduleEnabled) Refresh();
}

void ShopModule::ResetAlpha() {
    canvasGroup->SetAlpha(0);
}

void ShopModule::HideItems() {
    for (const auto& item : items) item->Hide();
}

void ShopModule::AppearAnimation() {
    _appearAnimationProcess.Run(
        TransitionCanvasGroupAlpha(canvasGroup, MODULE_FADE_DURATION, 0, 1, appearAlphaCurve).GetTransition(true));
    ItemsAppear();
}

void ShopModule::ItemsAppear() {
    int shown = 0;
    for (const auto& item : items) {
        if (!item->ItemEnabled()) continue;
        // Only enabled items advance the count, so a disabled slot leaves no gap: three enabled
        // items start at 0, 0.05 and 0.1 seconds. The item is captured by value because the call
        // outlives the loop.
        RoutineExt::StartDelayed(GameUI::I, {item, [item] { item->Appear(); }}, shown++ * ItemStagger, true);
    }
}
