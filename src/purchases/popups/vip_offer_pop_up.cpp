/*
 * Sells the VIP subscription through a carousel of benefit pages and two buy buttons, one for the
 * 30-day product and one for the 7-day one. Initialization happens once: it copies the four
 * product records, builds the pages and remembers the labels that need amounts. Every opening then
 * fills previews, buttons and amounts again, so prices follow the current VIP history, remote
 * switches and shop discounts. A forced product kind, set before opening, steers both the
 * displayed discount and the store id, and closing clears it. A completed purchase saves remotely,
 * closes the popup and then raises the VIP event.
 */
#include "purchases/popups/vip_offer_pop_up.h"

#include <algorithm>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "purchases/popups/preview_id.h"
#include "purchases/popups/vip_pop_ups.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "purchases/store/shop_hook.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/canvas_scaler_orientation_listener.h"
#include "ui/orientation/screen_extension.h"
#include "ui/previews/template_preview.h"
#include "ui/scrolling/snap_scroll.h"

REGISTER_COMPONENT(VipTextHolder);
REGISTER_COMPONENT(VIPOfferPopUp);

namespace {

using Qivra::UI::Elements::TemplatePreview;

/// The first record of that product, or one that gives nothing.
VipData FirstOfType(VipOfferType type) {
    const std::vector<VipData>& records = AssetManager::IAPShop().VipDatas();
    const auto found = std::ranges::find(records, type, &VipData::type);
    if (found != records.end()) return *found;
    VipData none;
    none.refinerySpeedModifier = 0;
    none.type = type;
    return none;
}

std::string CatalogueId(VipOfferType type) {
    return AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(type);
}

bool ShopDiscountsEnabled() {
    return Remotes::Config().enableShopDiscounts == 1;
}

/// Whether a shop discount is in force for a product.
bool DiscountApplicable(const std::string& id) {
    return ShopHook::Shop().DiscountApplicable(id);
}

/// The product sold in place of a discounted one; blank when there is none.
std::string DiscountedKey(const std::string& id) {
    return ShopHook::Shop().DiscountedKey(id);
}

// Falls back to the product's own price when it has no discounted counterpart, so the label gets a
// price for a real product id either way.
std::string DiscountedPriceText(const std::string& id) {
    const std::string key = DiscountedKey(id);
    return GameUI::GetIAPPriceString(key.empty() ? id : key);
}

// Both overloads accept an absent reference and do nothing, which lets callers pass optional
// decorations such as the missing strike line of the 7-day button.
void Show(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Show(const Ref<Text>& label, bool active) {
    if (label) label->GetObject()->SetActive(active);
}

}  // namespace

// The labels are optional because a benefit page carries only the amounts it talks about. Absent
// ones stay null and are skipped by WriteVipAmount.
void VipTextHolder::Describe(Fields& fields) {
    fields.Optional("tokenLabel", tokenLabel);
    fields.Optional("ticketLabel", ticketLabel);
    fields.Optional("steelLabel", steelLabel);
    fields.Optional("plankLabel", plankLabel);
    fields.Optional("puffinTreeLabel", puffinTreeLabel);
    fields.Optional("gradientCrystalLabel", gradientCrystalLabel);
    fields.Optional("firefliesLabel", firefliesLabel);
}

// Writes the amounts straight into this page's own labels. The popup uses it for the wrap-round
// copies, while the labels of the pages between them are collected and rewritten at each opening.
void VipTextHolder::Initialize(const VipData& vipData) {
    WriteVipAmounts(vipData, {.token = tokenLabel,
                              .ticket = ticketLabel,
                              .steel = steelLabel,
                              .plank = plankLabel,
                              .puffinTree = puffinTreeLabel,
                              .gradientCrystal = gradientCrystalLabel,
                              .fireflies = firefliesLabel});
}

void VIPOfferPopUp::VipOfferBlock::Describe(Fields& fields) {
    fields("block", block);
    fields("type", type);
    fields("enable", enable);
}

void VIPOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("priceLabel", priceLabel);
    fields("beforeDiscountPriceLabel", beforeDiscountPriceLabel);
    fields("firstPurchaseLabel", firstPurchaseLabel);
    fields("shortPriceLabel", shortPriceLabel);
    fields("shortBeforeDiscountPriceLabel", shortBeforeDiscountPriceLabel);
    fields("shortFirstPurchaseLabel", shortFirstPurchaseLabel);
    fields("firstPurchaseBonusLabel", firstPurchaseBonusLabel);
    fields("line", line);
    fields("stickerDiscount", stickerDiscount);
    fields("vipDiscountObjects", vipDiscountObjects);
    fields("shortVipDiscountObjects", shortVipDiscountObjects);
    fields("snapScroll", snapScroll);
    fields("content", content);
    fields("vipOfferBlocks", vipOfferBlocks);
    fields("point", point);
    fields("pointsHolder", pointsHolder);
    fields.Inspect("forcePurchaseKeyType", _forcePurchaseKeyType);
    fields.Method("BuyButton", &VIPOfferPopUp::BuyButton);
    fields.Method("BuyButtonShort", &VIPOfferPopUp::BuyButtonShort);
}

std::string VIPOfferPopUp::PreviewAddress(VipOffersId id) {
    switch (id) {
        case VipOffersId::NoAds: return "VIPNoAdsAnimation";
        case VipOffersId::Landscape: return "VIPScreenRotateAnimation";
        case VipOffersId::VipBonus: return "VIPToolsAnimation";
        case VipOffersId::SuperRefinery: return "VIPRefineryAnimation";
        case VipOffersId::OravineTicket: return "VIPTicketsAnimation";
        case VipOffersId::DailyResource: return "VIPResourceAnimation";
        case VipOffersId::Exclusive: return "VIPSkinsAnimation";
    }
    // Reached only by a value outside the enumerators, since each of them returns above. A new
    // page kind needs its own case, or its preview gets an empty address.
    return {};
}

void VIPOfferPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    // A second run would instantiate all pages and dots again, so repeated calls stop here.
    if (_initialized) return;
    // SetBlocks reads this flag, so it has to be set first. It is taken once: buying ad removal
    // later does not take the page out of a carousel already built.
    _ignoreNoAds = GamePurchaser::NoAdsPurchased();
    PopUp::Initialize(popUpManager);
    _vipDataDiscounted = FirstOfType(VipOfferType::Discount);
    _vipData = FirstOfType(VipOfferType::Default);
    _vipDataShort = FirstOfType(VipOfferType::Short);
    _vipDataRenewal = FirstOfType(VipOfferType::Renewal);
    SetBlocks();
    snapScroll->Initialize();
    _initialized = true;
}

// Builds the page strip with a copy of the last page in front and a copy of the first at the end.
// With seven enabled blocks and the ad page at index 0 excluded, the shown indices are 1 to 6 and
// the strip is 6, 1, 2, 3, 4, 5, 6, 1: eight pages but six dots.
void VIPOfferPopUp::SetBlocks() {
    std::optional<size_t> excluded;
    if (_ignoreNoAds) {
        const auto noAds = std::ranges::find(vipOfferBlocks, VipOffersId::NoAds, &VipOfferBlock::type);
        if (noAds != vipOfferBlocks.end()) excluded = static_cast<size_t>(noAds - vipOfferBlocks.begin());
    }
    std::vector<size_t> shown;
    for (size_t index = 0; index < vipOfferBlocks.size(); ++index) {
        // An empty optional compares unequal to every index, so without an exclusion only the
        // enable flag decides.
        if (vipOfferBlocks[index].enable && index != excluded) shown.push_back(index);
    }
    // The first and last elements are read below, which is undefined on an empty vector. Leaving
    // here creates neither pages nor dots.
    if (shown.empty()) {
        Log::Warning("The VIP offer has no page to show");
        return;
    }
    const size_t first = shown.front();
    const size_t last = shown.back() >= 1 ? shown.back() : 0;

    const VipData& vip = AssetManager::IAPShop().GetVipData();
    const auto addPage = [this, &vip](size_t index, bool wrapCopy) {
        const VipOfferBlock& block = vipOfferBlocks[index];
        const Ref<SceneObject> page = Instantiate(block.block, content);
        // The wrap copies are recorded too, so SetPreviews and ReleasePreviews treat them like the
        // other pages.
        _previews.emplace_back(block.type, page);
        for (const Ref<UI::OrientationSwitch::IOrientationListener>& listener :
             page->GetComponentsInChildren<UI::OrientationSwitch::IOrientationListener>(true)) {
            canvasScalerOrientationListener->AddOrientationSensitivesChild(listener);
        }
        const Ref<VipTextHolder> holder = page->GetComponentInChildren<VipTextHolder>(true);
        // Pages without amounts end here. Their preview entry and orientation listeners are
        // already registered above, so that work must stay ahead of this return.
        if (!holder) return;
        // The copies at either end show while the carousel wraps round, so they carry the amounts too.
        if (wrapCopy) {
            holder->Initialize(vip);
        } else if (block.type == VipOffersId::DailyResource) {
            // The ticket label is left out here because it comes from the ticket page. Together
            // the two pages fill one label set, which SetLabels writes in a single call.
            _labels.token = holder->TokenLabel();
            _labels.steel = holder->SteelLabel();
            _labels.plank = holder->PlankLabel();
            _labels.puffinTree = holder->PuffinTreeLabel();
            _labels.gradientCrystal = holder->GradientCrystalLabel();
            _labels.fireflies = holder->FireFliesLabel();
        } else if (block.type == VipOffersId::OravineTicket) {
            _labels.ticket = holder->TicketLabel();
        }
    };
    addPage(last, true);
    // The order of these three steps is the order of the strip: leading copy, real pages, trailing
    // copy. With a single shown page it appears three times, under one dot.
    for (const size_t index : shown) addPage(index, false);
    addPage(first, true);
    for (size_t dot = 0; dot < shown.size(); ++dot) Instantiate(point, pointsHolder);
}

// A forced product kind must be set before this call, because SetButtons reads it while choosing
// labels. Setting it on an already open popup changes what the buy buttons request without
// redrawing the prices.
void VIPOfferPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    Analytics::AnalyticsTracker::TrackOfferSeen("Vip Offer");
    snapScroll->EnableSwap(true);
    snapScroll->StartSwapRoutine();
    SetPreviews();
    SetButtons();
    SetLabels();
    canvasScalerOrientationListener->CheckOrientation();
    SetButtonsEnabled(true);
}

void VIPOfferPopUp::Close() {
    // The forced kind lasts for one opening. Without this reset the next opening would inherit it,
    // even from a caller that never asked for it.
    _forcePurchaseKeyType = ForcePurchaseKeyType::None;
    ReleasePreviews();
    snapScroll->DisableSwapRoutine();
    PopUp::Close();
}

// Fills every page of the strip. A page with a PreviewID brings its own preview, pose and page
// kind; one without uses the first TemplatePreview among its children, the fixed pose below and
// the kind recorded by SetBlocks. Pages with no preview at all are passed over.
void VIPOfferPopUp::SetPreviews() {
    for (const auto& [id, page] : _previews) {
        const Ref<Qivra::UI::Elements::PreviewID> element =
            page->GetComponentInChildren<Qivra::UI::Elements::PreviewID>(true);
        const Ref<TemplatePreview> preview =
            element ? element->CurrentTemplatePreview() : page->GetComponentInChildren<TemplatePreview>(true);
        if (!preview) continue;
        const Orientation pose =
            element ? element->PreviewOrientation() : Orientation(Vector3(0, -3, 0), Vector3(0), Vector3(2.2f));
        preview->SetupPreview(PreviewAddress(element ? element->PreviewId() : id), pose.Offset(), pose.Rotation(),
                              pose.Scale(), {this, [this, preview] { SetupPreviewAnimator(preview); }});
    }
}

void VIPOfferPopUp::SetupPreviewAnimator(Ref<TemplatePreview> preview) {
    // The game is often paused under the popup; the previews move on regardless.
    for (const Ref<Animator>& animator : preview->GetAllPreviewAnimators()) {
        if (!animator) break;
        animator->SetUnscaledTime(true);
    }
}

void VIPOfferPopUp::ReleasePreviews() {
    for (const auto& [id, page] : _previews) {
        if (const auto preview = page->GetComponentInChildren<TemplatePreview>(true)) preview->ReleasePreview();
    }
}

void VIPOfferPopUp::SetLabels() {
    WriteVipAmounts(AssetManager::IAPShop().GetVipData(), _labels);
}

// Either record is enough: a purchase noted in the time save or an activation noted in the game
// save. Any history rules out the first-purchase discount.
bool VIPOfferPopUp::VipHistory() const {
    return SaveManager::I->Time()->VipWasBought() || SaveManager::I->Game()->VipActivated();
}

// History is decided first and leads to the renewal or the default record. Without history the
// first-purchase record is chosen only when its switch is 1 and no shop discount applies to the
// default product; a shop discount selects the default record, whose id PurchaseId can then
// exchange. The reference points into this popup and must not outlive it.
const VipData& VIPOfferPopUp::GetVipDataForPurchase() const {
    const auto& config = Remotes::Config();
    if (VipHistory()) return config.enableVipRenewal == 1 ? _vipDataRenewal : _vipData;
    const bool discounted = DiscountApplicable(CatalogueId(VipOfferType::Default)) && ShopDiscountsEnabled();
    return discounted || config.enableVipDiscount != 1 ? _vipData : _vipDataDiscounted;
}

// A forced regular kind returns the catalogue id at once, and a forced discount skips the check
// that a discount is in force. Otherwise the discounted id is used only while one applies.
std::string VIPOfferPopUp::PurchaseId(const VipData& vipData) const {
    const std::string id = CatalogueId(vipData.type);
    if (_forcePurchaseKeyType == ForcePurchaseKeyType::Regular) return id;
    if (_forcePurchaseKeyType != ForcePurchaseKeyType::Discount && !DiscountApplicable(id)) return id;
    const std::string discounted = DiscountedKey(id);
    // The test is also true for an empty string, so both an empty and an all-whitespace key fall
    // back to the catalogue id. The store is therefore not asked for a blank discounted key.
    return std::ranges::all_of(discounted, [](unsigned char c) { return std::isspace(c); }) ? id : discounted;
}

bool VIPOfferPopUp::VipByKeyDiscounted(const std::string& vipKey) const {
    return DiscountApplicable(vipKey);
}

// Gives the price of the record's own catalogue product. Shop-discounted prices go through
// DiscountedPriceText instead.
std::string VIPOfferPopUp::GetPriceString(const VipData& vipData) {
    return GameUI::GetIAPPriceString(CatalogueId(vipData.type));
}

// Record and id are worked out at the press rather than taken from the opening, so a switch or
// discount that changed in between counts.
void VIPOfferPopUp::BuyButton() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Purchase);
    GamePurchaser::I->BuyVipOffer(PurchaseId(GetVipDataForPurchase()), {this, &VIPOfferPopUp::OnPurchased});
    EndSorryBonus();
}

void VIPOfferPopUp::BuyButtonShort() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Purchase);
    GamePurchaser::I->BuyVipOfferShort(PurchaseId(_vipDataShort), {this, &VIPOfferPopUp::OnPurchased});
    EndSorryBonus();
}

void VIPOfferPopUp::EndSorryBonus() {
    // Asking is enough: the sorry bonus is no longer offered, whether or not the purchase succeeds.
    GameSave& game = *SaveManager::I->Game();
    game.SetVipSorryBonusClaimed(true);
    game.Save(true);
}

// The remote save is skipped when its manager does not exist. The event comes last, so its
// listeners run after this popup's Close.
void VIPOfferPopUp::OnPurchased(const std::string& id) {
    if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
    OnPurchasedClose();
    EventManager::Events.OnVIPBought.Raise();
}

void VIPOfferPopUp::OnPurchasedClose() {
    ShopHook::Shop().PlayVipReward();
    Close();
}

// A special discount takes precedence, so the two kinds of discount graphics are not switched on
// together.
bool VIPOfferPopUp::FirstBuyDiscountAvailable() const {
    return Remotes::Config().enableVipDiscount == 1 && !SpecialDiscountEnabled() && !VipHistory();
}

// A forced kind answers before the remote switch is consulted. Otherwise one discounted product
// among the three is enough, which is why SetupLimitedDiscountButtons checks each product again.
bool VIPOfferPopUp::SpecialDiscountEnabled() const {
    if (_forcePurchaseKeyType == ForcePurchaseKeyType::Regular) return false;
    if (_forcePurchaseKeyType == ForcePurchaseKeyType::Discount) return true;
    if (!ShopDiscountsEnabled()) return false;
    return std::ranges::any_of(std::array{VipOfferType::Default, VipOfferType::Renewal, VipOfferType::Short},
                               [](VipOfferType type) { return DiscountApplicable(CatalogueId(type)); });
}

// Works in layers: first the first-purchase or plain look, then a reset of the shop-discount
// graphics, then the special discount on top. The reset has to come before the last step, or it
// would hide what that step shows.
void VIPOfferPopUp::SetButtons() {
    const bool firstBuy = FirstBuyDiscountAvailable();
    for (const Ref<SceneObject>& part : {firstPurchaseBonusLabel, line, stickerDiscount}) Show(part, firstBuy);
    Show(firstPurchaseLabel, firstBuy);
    Show(beforeDiscountPriceLabel, firstBuy);
    Show(priceLabel, !firstBuy);

    if (VipHistory()) {
        // Only the plain price is written with a VIP history, since the first-purchase labels were
        // hidden above.
        priceLabel->SetText(GetPriceString(Remotes::Config().enableVipRenewal == 1 ? _vipDataRenewal : _vipData));
    } else {
        firstPurchaseLabel->SetText(GetPriceString(_vipDataDiscounted));
        priceLabel->SetText(GetPriceString(_vipData));
        beforeDiscountPriceLabel->SetText(GetPriceString(_vipData));
    }
    shortPriceLabel->SetText(GetPriceString(_vipDataShort));
    ResetSpecialDiscountGraphics();
    if (SpecialDiscountEnabled()) SetupLimitedDiscountButtons();
}

// Clears what an earlier opening with a discount may have left visible. The 30-day price labels
// are not touched, because SetButtons has just set them.
void VIPOfferPopUp::ResetSpecialDiscountGraphics() {
    Show(shortPriceLabel, true);
    Show(shortFirstPurchaseLabel, false);
    Show(shortBeforeDiscountPriceLabel, false);
    for (const Ref<SceneObject>& part : vipDiscountObjects) Show(part, false);
    for (const Ref<SceneObject>& part : shortVipDiscountObjects) Show(part, false);
}

// Decides for each button separately. If only the 7-day product is discounted, its button shows
// the new price beside the old one, while the 30-day button returns to its regular price without
// decorations.
void VIPOfferPopUp::SetupLimitedDiscountButtons() {
    const auto showButton = [](const VipData& record, const Ref<Text>& discounted, const Ref<Text>& before,
                               const Ref<Text>& regular, const std::vector<Ref<SceneObject>>& decorations,
                               const Ref<SceneObject>& strike) {
        const std::string id = CatalogueId(record.type);
        const bool applies = DiscountApplicable(id);
        discounted->SetText(DiscountedPriceText(id));
        regular->SetText(GameUI::GetIAPPriceString(id));
        before->SetText(GameUI::GetIAPPriceString(id));
        Show(regular, !applies);
        Show(discounted, applies);
        Show(before, applies);
        Show(strike, applies);
        for (const Ref<SceneObject>& part : decorations) Show(part, applies);
    };
    const bool renewal = Remotes::Config().enableVipRenewal == 1 && VipHistory();
    showButton(renewal ? _vipDataRenewal : _vipData, firstPurchaseLabel, beforeDiscountPriceLabel, priceLabel,
               vipDiscountObjects, line);
    showButton(_vipDataShort, shortFirstPurchaseLabel, shortBeforeDiscountPriceLabel, shortPriceLabel,
               shortVipDiscountObjects, nullptr);
}
