/*
 * Answers the questions an offer display asks about the limited pass offer: its price text, its
 * preview and whether it may be shown. The price and the eligibility are looked up on each call,
 * and only the preview's address and orientation are stored here.
 */
#include "season_events/catalogue/season_event_limited_offer_data.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "platform/texts/texts.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "season_events/manager/season_event_limited_offer_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "shell/assets/asset_manager.h"

REGISTER_ASSET(SeasonEventLimitedOfferData);

void SeasonEventLimitedOfferData::Describe(Fields& fields) {
    IAPOfferData::Describe(fields);
    fields.Optional("characterPreviewAddress", characterPreviewAddress);
    fields.Optional("characterPreviewOrientation", characterPreviewOrientation);
}

void SeasonEventLimitedOfferData::GetPriceString(Action<std::string> callback) const {
    const std::string price = GamePurchaser::GetPrice(AssetManager::IAPShop().GetSeasonEventLimitedOfferID());
    // An empty price is replaced by the localized "buy" text, so the callback gets a label in
    // either case. It runs before this method returns.
    callback(price.empty() ? Localize("buy") : price);
}

void SeasonEventLimitedOfferData::GetCharacterPreviewTemplate(Action<Template<SceneObject>> callback) const {
    AssetManager::LoadTemplate<SceneObject>("OfferPreviews/" + characterPreviewAddress + ".prefab", std::move(callback),
                                            false);
}

bool SeasonEventLimitedOfferData::IsRewardEligible() const {
    // Without an event manager the offer counts as not eligible.
    const auto manager = SeasonEventManager::I;
    return manager && manager->LimitedOfferManager().CanShowOffer();
}
