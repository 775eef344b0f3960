/*
 * Sells one resource at a time through a HUD button and a popup; the resource type kept in the
 * save picks the offer. The button follows the show and bought events and queues the popup, which
 * needs Initialize before Open, because that step computes the amount. Buying first notes a record
 * in the save, then asks the store, and the grant pays what was captured at the press even if the
 * popup is gone. The grant clears the offer from the save and raises the events that hide the
 * button, while backing out raises the show event.
 */
#include "purchases/offers/single_resource_offer.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/offer_storage_objects.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/rewards/offer_reward_cards.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"
#include "world/planet/planet.h"

REGISTER_COMPONENT(SingleResourceOfferButton);
REGISTER_COMPONENT(SingleResourceOfferPopUp);

namespace {

constexpr int POPUP_ORDER = 100;

GameSave& Game() {
    return *SaveManager::I->Game();
}

// The save holds the type as a plain integer, and GrantPurchase sets it back to 0 once the offer
// is bought.
ResourceType OfferedResource() {
    return static_cast<ResourceType>(Game().SingleResourceOfferResourceType());
}

// The result can be null, so Setup hides the button and OpenPopUp does nothing in that case.
Asset<SpecialOfferData> CurrentOffer() {
    return AssetManager::IAPShop().GetSingleResourceOffer(OfferedResource());
}

std::string Place(const SpecialOfferData& offer) {
    return EnumName(offer.offerTier);
}

}  // namespace

// The HUD button

void SingleResourceOfferButton::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("resourceIcon", resourceIcon);
    fields("customButton", customButton);
    fields.Method("OpenPopUp", &SingleResourceOfferButton::OpenPopUp);
}

// The button's first state comes from the save, later ones from the events. It shows only if there
// is an offer and the save marks it as available.
void SingleResourceOfferButton::Setup() {
    auto& events = EventManager::Events;
    // Earlier subscriptions are dropped first, so that running Setup again does not make each
    // handler run twice.
    events.OnSingleResourceOfferShow.RemoveOwner(this);
    events.OnSingleResourceOfferBought.RemoveOwner(this);
    events.OnSingleResourceOfferShow.Add(this, &SingleResourceOfferButton::Show);
    // The icon is set again at every show, because the resource on offer may have changed since
    // the last one.
    events.OnSingleResourceOfferShow.Add(this, &SingleResourceOfferButton::SetResource);
    events.OnSingleResourceOfferBought.Add(this, &SingleResourceOfferButton::Hide);
    if (!CurrentOffer()) {
        Hide();
        return;
    }
    SetResource();
    if (Game().SingleResourceOfferAvailable()) {
        Show();
    } else {
        Hide();
    }
}

void SingleResourceOfferButton::Teardown() {
    EventManager::Events.OnSingleResourceOfferShow.RemoveOwner(this);
    EventManager::Events.OnSingleResourceOfferBought.RemoveOwner(this);
}

void SingleResourceOfferButton::Show() {
    canvas->SetAlpha(1);
    canvas->SetInteractable(true);
    canvas->SetBlocksRaycasts(true);
    customButton->SetEnabled(true);
}

// The object itself stays active; only the canvas group and the button are switched off. Alpha
// alone would leave an invisible area that still catches taps, hence the raycast and interaction
// flags.
void SingleResourceOfferButton::Hide() {
    canvas->SetAlpha(0);
    canvas->SetInteractable(false);
    canvas->SetBlocksRaycasts(false);
    customButton->SetEnabled(false);
}

void SingleResourceOfferButton::SetResource() {
    Icons::LoadResource(OfferedResource(), ResourcePicture::Offer, this,
                        {resourceIcon, [this](Asset<Sprite> sprite) { resourceIcon->SetSprite(sprite); }});
}

void SingleResourceOfferButton::OpenPopUp() {
    // The offer is fixed at the press and captured for the popup, whose turn in the sequence may
    // come later. Initialize reads the resource type from the save only when it runs.
    const Asset<SpecialOfferData> offer = CurrentOffer();
    if (!offer) return;
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::SingleResourceOfferPopUp, PopUpManager::DEFAULT_DELAY,
                                                   Action<Ref<PopUp>>::Unowned([offer](Ref<PopUp> popUp) {
                                                       popUp.As<SingleResourceOfferPopUp>()->Initialize(offer);
                                                   }),
                                                   POPUP_ORDER);
}

// The popup

void SingleResourceOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("title", title);
    fields("resourceObjects", resourceObjects);
    fields("priceLabel", priceLabel);
    fields.Inspect("purchaseDeferred", _purchaseDeferred);
    fields.Method("BuyButton", &SingleResourceOfferPopUp::BuyButton);
    fields.Method("BackButton", &SingleResourceOfferPopUp::BackButton);
}

// The amount on sale is the planet's rate for the resource times a multiplier. With a rate of 40
// and a multiplier of 2.5 it is 100.
void SingleResourceOfferPopUp::Initialize(Asset<SpecialOfferData> offerData) {
    _offerData = offerData;
    const ResourceType resource = OfferedResource();
    const std::string current = LevelManager::CurrentLevelId();
    // A level outside the normal sequence does not supply the rate; the last unlocked planet does
    // so instead.
    const Asset<LevelPlanetData> planet = LevelManager::I->PartOfLevelSequence(current)
                                              ? AssetManager::Assets().GetLevelPlanetData(current)
                                              : AssetManager::Assets().GetLastUnlockedPlanetData();
    // The rate stays 0 if the planet, its table or the row for the resource is missing, and the
    // amount is then 0.
    int base = 0;
    if (planet && planet->rpmData) {
        const auto& values = planet->rpmData->rpmValues;
        const auto found = std::ranges::find(values, resource, &RPMValue::resourceType);
        if (found != values.end()) base = found->value;
    }
    float multiplier = 0;
    const auto& config = Remotes::Config();
    // Only the exact value 1 switches to the one multiplier for all levels; otherwise it is looked
    // up by level and resource.
    if (config.singleResourceOfferUniversalMultiplierEnabled == 1) {
        multiplier = config.singleResourceOfferUniversalMultiplier;
    } else {
        const std::string level = Planet::GetLevelId();
        const auto& offers = AssetManager::IAPShop().SingleResourceOffers();
        // Entries without offer data or a level entity are skipped before the id is read. If no
        // entry fits the level, or it has no row for the resource, the multiplier stays 0.
        const auto entry = std::ranges::find_if(offers, [&level](const SingleResourceOffer& offer) {
            return offer.offerData && offer.offerData->GetLevelEntity() &&
                   offer.offerData->GetLevelEntity()->id == level;
        });
        if (entry != offers.end()) {
            const auto found =
                std::ranges::find(entry->multipliers, resource, &SingleResourceOfferMultiplier::resourceType);
            if (found != entry->multipliers.end()) multiplier = found->value;
        }
    }
    // The cast cuts off the fraction: 2.5 * 33 = 82.5 gives 82.
    _resourceInfo = ResourceInfo(resource, static_cast<int>(multiplier * static_cast<float>(base)));
}

void SingleResourceOfferPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    // Without an offer there is nothing to show, and the code below would read through a null
    // pointer. The base class has already opened the popup, so it is closed again.
    if (!_offerData) {
        Close();
        return;
    }
    // Once the popup has been shown, the offer counts as available in the save, so a later Setup
    // shows the HUD button until the offer is bought.
    Game().SetSingleResourceOfferAvailable(true);
    Game().Save(true);
    // This text stands in until the price arrives, which may be after the popup is visible.
    priceLabel->SetText(Localize("buy"));
    _offerData->GetPriceString({this, [this](std::string price) { priceLabel->SetText(price); }});
    SetupResource();
    SetButtonsEnabled(true);
}

// Cards are filled in a fixed order: tickets, the offer's own resources, then the computed amount.
// With 50 tickets, one resource and four cards, the first three are filled and the fourth is
// hidden.
void SingleResourceOfferPopUp::SetupResource() {
    size_t card = 0;
    const int tickets = _offerData->TicketsInitially();
    // The lambda advances the shared card index only when a card is left; otherwise it returns
    // null and the entry is not drawn. What is granted does not depend on the number of cards.
    const auto next = [this, &card]() -> Ref<ResourceOfferObject> {
        if (card >= resourceObjects.size()) return nullptr;
        const Ref<ResourceOfferObject> object = resourceObjects[card++];
        object->GetObject()->SetActive(true);
        return object;
    };
    if (tickets > 0) {
        if (const auto object = next()) object->SetupTicketModule(tickets);
    }
    for (const ResourceInfo& resource : _offerData->Resources()) {
        if (const auto object = next()) object->Setup(resource);
    }
    if (const auto object = next()) object->Setup(_resourceInfo);
    // The index stands just past the last card used, so this hides exactly the leftovers,
    // including cards active from an earlier opening.
    for (; card < resourceObjects.size(); ++card) resourceObjects[card]->GetObject()->SetActive(false);
}

void SingleResourceOfferPopUp::BuyButton() {
    // BackButton disables the buttons before closing, so a buy press during the close ends here.
    if (!Opened() || !ButtonsEnabled()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    // The grant is noted now, with the offer and the amount, so that a completion after the popup closed, or after a
    // deferral, still pays exactly this.
    const Asset<SpecialOfferData> offer = _offerData;
    const ResourceInfo resourceInfo = _resourceInfo;
    NoteRecord(*offer, resourceInfo);
    // The grant action captures the offer and the amount but not the popup, so GrantPurchase has
    // to remain callable without an instance. The other three actions are bound to the popup and
    // touch only its own state.
    GamePurchaser::I->BuySpecialOffer(_offerData->InAppPurchaseId(), "",
                                      Action<const std::string&>::Unowned([offer, resourceInfo](const std::string& id) {
                                          GrantPurchase(id, offer, resourceInfo);
                                      }),
                                      {this, &SingleResourceOfferPopUp::OnPurhaseCompleted},
                                      {this, &SingleResourceOfferPopUp::OnPurhaseFailed},
                                      {this, &SingleResourceOfferPopUp::OnPurhaseDeferred});
}

void SingleResourceOfferPopUp::NoteRecord(const SpecialOfferData& offer, const ResourceInfo& resourceInfo) {
    // One record a press, on disk before the store is asked: a payment that the store hands over only at a later
    // start, after a deferral or a quit before the grant, is granted from it. The grant or a failure removes it.
    std::vector<ResourceInfo> resources = offer.Resources();
    // The list is a copy, so the shared offer data does not grow with each press. The computed
    // amount goes last, after the offer's own resources.
    resources.push_back(resourceInfo);
    Game().AddDeferredSingleResourceOffer(
        {offer.offerTier, offer.InAppPurchaseId(), offer.TicketsInitially(), std::move(resources)});
    Game().Save(true);
    SaveManager::I->ReplaceFiles({});
}

void SingleResourceOfferPopUp::GrantPurchase(const std::string& productId, const Asset<SpecialOfferData>& offer,
                                             const ResourceInfo& resourceInfo) {
    // The record of the press is no longer needed; this grant pays what was noted at the press.
    auto& records = Game().DeferredSingleResourceOffers();
    // The first record with this product id is removed, and only that one. Each press adds a
    // record, so others for the same product stay for their own payments.
    const auto noted = std::ranges::find_if(
        records, [&productId](const auto& record) { return record.InAppPurchaseId() == productId; });
    if (noted != records.end()) records.erase(noted);
    using Analytics::AnalyticsTracker;
    AnalyticsTracker::TrackOfferBought(offer->Name());
    const int tickets = offer->TicketsInitially();
    AnalyticsTracker::TrackHardIncome(tickets, Format("Special Offer: {0}", Place(*offer)));
    offer->ResourceReward();
    // The computed amount is not part of the offer data, so it is paid apart from the offer's own
    // reward.
    AddResource(resourceInfo, *offer);
    GameSave& game = Game();
    game.AddSpecialOfferBought(offer->offerTier);
    game.AddTickets(tickets, false);
    // An offerTime of -1 keeps the offer off the expired list.
    if (offer->offerTime != -1) game.ExpiredOffers().push_back(offer->Name());
    game.SetSingleResourceOfferResourceType(0);
    game.SetSingleResourceOfferAvailable(false);
    game.Save(true);
    // The events come after the save is complete, so listeners that read it see the offer already
    // cleared. The second one hides the HUD button.
    EventManager::Events.OfferBought.Raise(offer->offerTier);
    EventManager::Events.OnSingleResourceOfferBought.Raise();
}

void SingleResourceOfferPopUp::AddResource(const ResourceInfo& resourceInfo, const SpecialOfferData& offer) {
    using Analytics::AnalyticsTracker;
    const std::string place = Place(offer);
    // The two analytics calls spell the place differently, with and without the colon and space,
    // and changing either string would split its statistics.
    AnalyticsTracker::TrackSoftIncome(resourceInfo.resourceType, resourceInfo.amount,
                                      Format("Special Offer: {0}", place));
    AnalyticsTracker::TrackResourceMovement(resourceInfo.resourceType, resourceInfo.amount,
                                            Format("SpecialOffer{0}", place));
    SaveManager::I->Resources()->AddResource(resourceInfo.resourceType, resourceInfo.amount,
                                             {.save = true, .refresh = true});
}

void SingleResourceOfferPopUp::OnPurhaseCompleted(const std::string& id) {
    _purchaseDeferred = false;
    // The player may have closed the popup while the store was working, so it is closed only if
    // still open. The payout is left to GrantPurchase.
    if (Opened()) Close();
}

void SingleResourceOfferPopUp::OnPurhaseDeferred(const std::string& id) {
    // The record noted at the press waits in "sro" until the payment settles.
    _purchaseDeferred = true;
}

void SingleResourceOfferPopUp::OnPurhaseFailed(const std::string& id) {
    // The store client drops the record of a failed purchase that was paid later.
    _purchaseDeferred = false;
}

void SingleResourceOfferPopUp::BackButton() {
    if (!Opened()) return;
    SetButtonsEnabled(false);
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    // Leaving without buying brings the HUD button back with a fresh icon, so the offer can be
    // opened again.
    EventManager::Events.OnSingleResourceOfferShow.Raise();
    Close();
}

// The flag is cleared on every way out, so a reopened popup does not start out as deferred. The
// noted record stays in the save.
void SingleResourceOfferPopUp::Close() {
    _purchaseDeferred = false;
    PopUp::Close();
}
