/*
 * Shows the tools offer that the game save names, follows its time and sells it. Setup and a
 * Refresh of a disabled module look the offer up and test its expiry before anything is shown; the
 * cards and the countdown are then filled from the offer found. BuyButton fixes the ticket amount
 * at the press and gives the store two callbacks: one grants the offer, the other lets the module
 * look again.
 */
#include "shop/modules/tools_offer.h"
#include "persistence/stored_values.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/rewards/tool_offer_object.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/tool_offer_pop_up.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/countdown_label.h"

REGISTER_COMPONENT(ToolsOfferModule, ShopModule);

namespace {

// Without a game manager the time is 0, so a finish time of zero or more does not count as passed.
std::int64_t ServerNow() {
    return GameManager::I ? GameManager::I->CurrentServerTime() : 0;
}

}  // namespace

void ToolsOfferModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("tools", tools);
    fields("timeLeftLabel", timeLeftLabel);
    fields("countdown", countdown);
    fields.Inspect("timeExpired", timeExpired);
    fields.Method("BuyButton", &ToolsOfferModule::BuyButton);
}

Asset<SpecialOfferData> ToolsOfferModule::CurrentOffer() {
    const std::string& name = SaveManager::I->Game()->CurrentToolsOfferName();
    for (const Asset<SpecialOfferData>& offer : AssetManager::IAPShop().toolsOffers) {
        if (offer && offer->Name() == name) return offer;
    }
    return nullptr;
}

void ToolsOfferModule::Setup() {
    _offerData = CurrentOffer();
    if (!_offerData) return DisableModule();
    SetOfferExpired();
    if (timeExpired) return DisableModule();
    Initialize();
    shopData = AssetManager::IAPShopAsset();
    MarkEnabled();
    SetActive(true);
    Refresh();
}

void ToolsOfferModule::OnDeactivated() {
    _purchaseId.clear();
    ShopModule::OnDeactivated();
}

// An offerTime of -1 marks an offer without a time limit, which expires only when there is no
// offer at all. A timed one ends when the save lists its name as expired or its finish time lies
// before now: with a finish of 1000 it still runs at 1000 and has ended at 1001.
void ToolsOfferModule::SetOfferExpired() {
    if (!_offerData || _offerData->offerTime == -1) {
        timeExpired = !_offerData;
        return;
    }
    GameSave& game = *SaveManager::I->Game();
    const auto& ended = game.ExpiredOffers();
    timeExpired =
        std::ranges::find(ended, _offerData->Name()) != ended.end() || game.ToolsOfferFinishTime() < ServerNow();
}

void ToolsOfferModule::Refresh() {
    // A disabled module can come back here, but only with a current offer that has not expired.
    if (!ModuleEnabled()) {
        _offerData = CurrentOffer();
        if (!_offerData) return;
        SetOfferExpired();
        if (timeExpired) return;
        SetActive(true);
        MarkEnabled();
    }
    for (const Ref<ToolOfferObject>& card : tools) card->Setup(*_offerData);
    SetTimeLeft();
}

void ToolsOfferModule::OnUpdate() {
    if (timeExpired) return;
    SetOfferExpired();
    // A bought offer keeps the time that it was bought at until the module hides.
    if (timeExpired) countdown->Stop();
}

void ToolsOfferModule::SetTimeLeft() {
    // The old countdown and its text go first, so an offer without a time limit ends up with an
    // empty label.
    countdown->Stop();
    timeLeftLabel->SetText("");
    if (!_offerData || _offerData->offerTime == -1) return;
    // On the server's clock, read anew in every frame that shows the module.
    countdown->SetWording(ToolsOfferCountdown);
    countdown->Follow(
        this,
        [] { return static_cast<double>(Saturate(SaveManager::I->Game()->ToolsOfferFinishTime() - ServerNow())); },
        {this, [this] { DisableModule(); }});
}

void ToolsOfferModule::BuyButton() {
    if (!_offerData || !ModuleEnabled()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back, true);
    // The redundant gear is counted now, from the cards that the player sees, and always paid in tickets here.
    int tickets = _offerData->TicketsInitially();
    for (const Ref<ToolOfferObject>& card : tools) {
        // Only a visible card without a tool reward counts as redundant. With 50 tickets
        // initially, 20 per redundant gear and two such cards, the grant is 90.
        if (card->GetObject()->IsActive() && !card->ToolReward()) tickets += _offerData->ticketsPerRedundantGear;
    }
    const Asset<SpecialOfferData> offer = _offerData;
    _purchaseId = offer->InAppPurchaseId();
    // The grant callback captures the offer and the ticket count but not the module, so it does
    // not depend on what the module shows when the store answers. Only the second callback is
    // bound to the module.
    GamePurchaser::I->BuySpecialOffer(_purchaseId, "",
                                      Action<const std::string&>::Unowned([offer, tickets](const std::string&) {
                                          ToolOfferPopUp::GrantOffer(offer, tickets, 0);
                                      }),
                                      {this, &ToolsOfferModule::ToolsOfferPurchaseSuccess});
}

void ToolsOfferModule::ToolsOfferPurchaseSuccess(const std::string& productId) {
    // OnDeactivated clears the stored id, so a purchase that completes after the module has hidden
    // does not set it up again.
    if (productId != _purchaseId) return;
    _purchaseId.clear();
    if (ModuleEnabled()) Setup();
}
