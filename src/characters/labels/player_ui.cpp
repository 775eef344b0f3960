/*
 * Adds to the player's label a trade button and an offer for a resource that a construction lacks.
 * The event for missing resources stores them, and both the trade screen and the choice of the
 * offer read that stored map. An offer that passes the configuration, the save and the shop is
 * queued as a pop-up, and is written to the save only when the pop-up's callback runs.
 */
#include "characters/labels/player_ui.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/single_resource_offer.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(PlayerUI);

namespace {

/// The offer waits a little, so that the site's own answer shows first.
constexpr float SINGLE_RESOURCE_OFFER_DELAY = 2;
constexpr int SINGLE_RESOURCE_OFFER_ORDER = 100;

// A configured key without a level counts as locked.
bool TradeLevelUnlocked() {
    const auto level = AssetManager::Repositories().levelRepository->Get(Remotes::Config().resourceTradeAppearLevelKey);
    return level && SaveManager::I->Game()->LevelUnlocked(level->saveId);
}

}  // namespace

void PlayerUI::Describe(Fields& fields) {
    PawnUI::Describe(fields);
    fields("tradeButton", tradeButton);
    fields.Method("TradeButton", &PlayerUI::TradeButton);
}

void PlayerUI::Initialize(Ref<Pawn> pawn) {
    PawnUI::Initialize(pawn);
    // Added after the base's `Initialize`, whose virtual `StopListening` call has just removed
    // this handler. Added earlier, it would be lost.
    EventManager::Events.OnConstructionMissingResources.Add(this, &PlayerUI::ShowTradeButton);
    ToggleTradeButton(false, {.force = true});
}

// The base calls this on initializing, on return and on teardown, so the extra handler goes away
// in each case.
void PlayerUI::StopListening() {
    PawnUI::StopListening();
    EventManager::Events.OnConstructionMissingResources.RemoveOwner(this);
}

void PlayerUI::ToggleTradeButton(bool enable, Toggling how) {
    // `force` skips all three tests, which lets `Initialize` set the button whatever its recorded
    // state.
    if (!how.force && (enable == _tradeButtonEnabled || WorldUIDisabled() || TradeLevelUnlocked())) return;
    _tradeButtonEnabled = enable;
    ShowPart(tradeButton, enable, how.animate);
}

void PlayerUI::ShowTradeButton(const std::map<ResourceType, int>& missingResources) {
    // Only kept for the button's press: the button itself stays as it is.
    _missingResources = missingResources;
    ShowSingleResourceOffer();
}

void PlayerUI::TradeButton() {
    GameUI::I->ShowTradeScreen(_missingResources);
}

void PlayerUI::ShowSingleResourceOffer() {
    const auto game = SaveManager::I->Game();
    if (Remotes::Config().singleResourceOfferEnabled == 0) return;
    if (!game->SingleResourceOfferEnabled() || !game->CanShowSingleResourceOffer()) return;
    const ResourceType resource = ResourceToOffer();
    const Asset<SpecialOfferData> offer = AssetManager::IAPShop().GetSingleResourceOffer(resource);
    // `ResourceToOffer` may answer `None`; whatever the answer, nothing is queued unless the shop
    // returns an offer.
    if (!offer) return;
    GameUI::I->popPopUpManager->AddPopUpToSequence(
        PopUpType::SingleResourceOfferPopUp, SINGLE_RESOURCE_OFFER_DELAY,
        Action<Ref<PopUp>>::Unowned([resource, offer](Ref<PopUp> popUp) {
            // Fetches the save anew and captures only the resource and the offer, so the callback
            // does not depend on this label. Recording the resource keeps `ResourceToOffer` from
            // choosing it again next time.
            GameSave& save = *SaveManager::I->Game();
            save.SetCanShowSingleResourceOffer(false);
            save.SetSingleResourceOfferResourceType(static_cast<int>(resource));
            save.Save(true);
            popUp.As<SingleResourceOfferPopUp>()->Initialize(offer);
        }),
        SINGLE_RESOURCE_OFFER_ORDER);
}

ResourceType PlayerUI::ResourceToOffer() const {
    const auto lastOffered = static_cast<ResourceType>(SaveManager::I->Game()->SingleResourceOfferResourceType());
    for (const auto& [type, amount] : _missingResources) {
        if (type == ResourceType::Coin || type == ResourceType::CoinZoriRedesign || type == lastOffered) continue;
        // Only a resource the player has none of qualifies: owning 3 where 10 are needed is no
        // reason for an offer. The map is sorted by type, so among several the lowest type wins.
        if (SaveManager::I->Resources()->GetResourceAmount(type) <= 0) return type;
    }
    return ResourceType::None;
}
