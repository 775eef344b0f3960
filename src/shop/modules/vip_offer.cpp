// The shop's VIP offer: the subscription's benefits and model, buy or extend by the VIP state, and the rewards
// that a purchase in the shop shows.

#include "shop/modules/vip_offer.h"

#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "characters/config/character_data.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shop/core/shop_discounts_manager.h"
#include "shop/core/shop_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/template_preview.h"

namespace Shop::Modules {

namespace {

// Seconds in a day. GetDaysLeft divides a difference of epochs by it, so both epochs have to be in
// seconds.
constexpr std::int64_t DAY = 86400;

// Reads the save at each call and keeps nothing, so content and preview follow a purchase as soon
// as they are set up again.
bool VipActive() {
    return SaveManager::I->Game()->VipActivated();
}

}  // namespace

// Takes a snapshot of the no-ads state. RewardSequence compares with it later, so a purchase made
// after this point still counts as new until Purchased() is called.
void VIPOfferShopModuleController::Start() {
    _noAdsPurchased = Purchaser::NoAdsPurchased();
    _vipData = _shopData->VipDatas();
}

// The VIP state is consulted only when less than a full day is left. With 200000 seconds left the
// result is 2; with 50000 the division gives 0, so an active VIP still reads 1 and an inactive one
// 0. A negative remainder takes the same branch.
int VIPOfferShopModuleController::GetDaysLeft() const {
    const std::int64_t left =
        static_cast<std::int64_t>(SaveManager::I->Game()->VipEpoch()) - GameManager::I->ServerEpochTimeOnLoad();
    const std::int64_t days = left / DAY;
    if (days < 1) return VipActive() ? 1 : 0;
    return static_cast<int>(days);
}

}  // namespace Shop::Modules

using Shop::Modules::VIPOfferShopModuleController;

namespace {

constexpr int VIP_OFFER_ORDER = 105;

}  // namespace

REGISTER_COMPONENT(VIPOfferShopModule);

void VIPOfferShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    // The two discount lists are optional, and EnableDiscountObjects also skips empty entries in
    // them.
    fields.Optional("buyLimitedDiscountObjects", buyLimitedDiscountObjects);
    fields.Optional("extendLimitedDiscountObjects", extendLimitedDiscountObjects);
    fields("buyContent", buyContent);
    fields("extendContent", extendContent);
    fields("animatedCharacter", animatedCharacter);
    fields("templatePreview", templatePreview);
    fields("templatePreviewExtends", templatePreviewExtends);
    fields("previewOrientation", previewOrientation);
    fields("refineriesDescription", refineriesDescription);
    fields("goldenToolsDescription", goldenToolsDescription);
    fields("refineriesExtendDescription", refineriesExtendDescription);
    fields("daysLeftLabel", daysLeftLabel);
    fields("ticketLabel", ticketLabel);
    fields("puffinTreeLabel", puffinTreeLabel);
    fields("gradientCrystalLabel", gradientCrystalLabel);
    fields("firefliesLabel", firefliesLabel);
    fields("plankLabel", plankLabel);
    fields("steelLabel", steelLabel);
    fields("tokenLabel", tokenLabel);
    fields.Method("BuyButton", &VIPOfferShopModule::BuyButton);
}

// Can be null. SetLabels and EnableDiscountObjects use the result unchecked and rely on Initialize
// having returned early without a controller.
Shared<VIPOfferShopModuleController> VIPOfferShopModule::Controller() const {
    return ControllerAs<VIPOfferShopModuleController>();
}

// Builds the view once per opening: Close clears the flag, so the next call reads the VIP state,
// labels and discounts afresh.
void VIPOfferShopModule::Initialize() {
    if (_viewInitialized && Bound()) return;
    ShopModule::Initialize();
    shopData = AssetManager::IAPShopAsset();
    if (!Controller()) return;
    ShowContentByState();
    MarkEnabled();
    SetLabels();
    SetupPreview();
    EnableDiscountObjects();
    // Set last, so a call that stopped for want of a controller is tried again in full.
    _viewInitialized = true;
}

void VIPOfferShopModule::Setup() {
    Initialize();
    if (!Controller()) return DisableModule();
    AppearAnimation();
    // Remembers whether the outfit was already owned before any purchase here, so
    // RunRewardSequence doesn't present it as new. Without VIP character data it stays false, and
    // RewardSequence checks for that data again.
    _skinActivated =
        shopData->vipCharacterData && SaveManager::I->Skins()->CharacterUnlocked(shopData->vipCharacterData->key);
}

void VIPOfferShopModule::ShowContentByState() {
    buyContent->SetActive(!Shop::Modules::VipActive());
    extendContent->SetActive(Shop::Modules::VipActive());
}

// Only the first record feeds the labels. With no records they all keep their present text, the
// days-left label included.
void VIPOfferShopModule::SetLabels() {
    const auto& records = Controller()->GetVipData();
    if (records.empty()) return;
    const VipData& vip = records.front();
    const float speed = vip.refinerySpeedModifier;
    // A whole modifier is shown without decimals and any other with one: 2.0 gives "2", 1.5 gives
    // "1.5".
    const std::string speedText = speed == std::floor(speed) ? Format("{0:0}", speed) : Format("{0:0.0}", speed);
    refineriesDescription->SetText(Localize("vipRefineriesDescr", speedText));
    refineriesExtendDescription->SetText(Localize("vipExtendRefineriesDescr", speedText));
    // Evaluated left to right: seconds to whole hours, then the hour part within a day, so 28800
    // gives 8.
    goldenToolsDescription->SetText(Localize("vipGoldToolsDescr", vip.goldToolCooldown / 3600 % 24));
    ticketLabel->SetText(Format("{0}", vip.ticketAmount));
    puffinTreeLabel->SetText(Format("{0}", vip.puffinTreeAmount));
    gradientCrystalLabel->SetText(Format("{0}", vip.gradientCrystalAmount));
    firefliesLabel->SetText(Format("{0}", vip.firefliesAmount));
    plankLabel->SetText(Format("{0}", vip.plankAmount));
    steelLabel->SetText(Format("{0}", vip.steelAmount));
    tokenLabel->SetText(Format("{0}", vip.tokenAmount));
    RefreshDaysLeftLabel();
}

// Also called on its own after a purchase, which can move the expiry date while the amounts on the
// other labels stay the same.
void VIPOfferShopModule::RefreshDaysLeftLabel() {
    if (const auto controller = Controller())
        daysLeftLabel->SetText(Localize("vipDaysLeft", controller->GetDaysLeft()));
}

void VIPOfferShopModule::SetupPreview() {
    if (!animatedCharacter) return;
    // The same choice as in ShowContentByState, so the model lands in the preview that belongs to
    // the visible content.
    const auto& preview = Shop::Modules::VipActive() ? templatePreviewExtends : templatePreview;
    preview->SetupPreview(animatedCharacter, previewOrientation.Offset(), previewOrientation.Rotation(),
                          previewOrientation.Scale());
}

// The discount is looked up by offer ID, which the purchase data derives from the record's type.
// The guards come first because both the manager and that data are dereferenced below.
bool VIPOfferShopModule::DiscountByTypeEnabled(const VipData& vipData) const {
    if (!Shop::ShopDiscountsManager::DiscountsEnabled() || !_discountsManager || !shopData->inAppPurchasesData)
        return false;
    return _discountsManager->DiscountApplicable(shopData->inAppPurchasesData->GetOfferIDByType(vipData.type));
}

// Collects both flags over all records before touching an object, so one discounted record is
// enough for its side. If Short is discounted and Renewal is not, the buy objects go on and the
// extend objects go off.
void VIPOfferShopModule::EnableDiscountObjects() {
    bool buy = false;
    bool extend = false;
    for (const VipData& vip : Controller()->GetVipData()) {
        if (!DiscountByTypeEnabled(vip)) continue;
        if (vip.type == VipOfferType::Default || vip.type == VipOfferType::Short) buy = true;
        if (vip.type == VipOfferType::Renewal) extend = true;
    }
    for (const auto& object : buyLimitedDiscountObjects) {
        if (object) object->SetActive(buy);
    }
    for (const auto& object : extendLimitedDiscountObjects) {
        if (object) object->SetActive(extend);
    }
}

// Starts no purchase itself; it only opens the offer popup.
void VIPOfferShopModule::BuyButton() {
    GameUI::ClickFeedback();
    OpenPopUp();
}

void VIPOfferShopModule::RunRewardSequence() {
    // A shop open on another tab has never set this module up, and a purchase that is paid then, such as one deferred
    // from an offer outside the shop, plays no reward here, as when it is paid with the shop closed.
    if (!shopData) return;
    RefreshDaysLeftLabel();
    // SetupPreview chooses by the current VIP state, which the purchase may have just switched to
    // the extend preview. Without this release the buy preview would keep its model.
    templatePreview->ReleasePreview();
    SetupPreview();
    ShowContentByState();
    // Reads the old value and sets the flag in one step: the first purchase without the outfit
    // yields true, and later ones yield false until Setup reads the save again.
    const bool showSkin = !std::exchange(_skinActivated, true);
    GameUI::I->StartRoutine(RewardSequence(Controller(), shopData, showSkin));
}

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after its first wait.
Routine VIPOfferShopModule::RewardSequence(Shared<VIPOfferShopModuleController> controller, Asset<ShopData> shop,
                                           bool showSkin) {
    co_yield Wait::NextFrame();
    const Ref<PopUpManager> popUps = GameUI::I->popPopUpManager;
    if (controller && !controller->NoAdsPurchased()) {
        // Marked before the popup opens, so a second sequence started meanwhile doesn't show the
        // no-ads reward again.
        controller->Purchased();
        popUps->OpenRewardPopUp(shop->noAdsSprite, Localize("noMoreForcedAds"), 0);
        // The queue holds one reward popup at a time: the outfit's waits until the first has been shown.
        co_yield Wait::Until([popUps] { return popUps->PopUpOpened(PopUpType::RewardReceived); });
        // Waits for the popup to close. This works only after the wait for its opening, since
        // before that the condition would already hold.
        co_yield Wait::Until([popUps] { return !popUps->PopUpOpened(PopUpType::RewardReceived); });
        co_yield Wait::NextFrame();
    }
    if (showSkin && shop->vipCharacterData) popUps->OpenRewardPopUp(shop->vipCharacterData, 0);
}

// Releases both previews, since the VIP state may have changed since the model was placed.
void VIPOfferShopModule::Close() {
    templatePreview->ReleasePreview();
    templatePreviewExtends->ReleasePreview();
    _viewInitialized = false;
}

void VIPOfferShopModule::OpenPopUp() {
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::VIPOffer, {}, {}, true, VIP_OFFER_ORDER);
}
