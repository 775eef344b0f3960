// The shop's planet resources as the player sees them: a card a resource, the selected one's claim for tickets or
// an advertisement, and the claim type selector.

#include "shop/modules/planet_resources.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/resource_save_data.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shop/modules/reward_burst.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

using UI::Screens::ShopScreen::Elements::RewardClaimType;

namespace {

constexpr int TICKET_OFFER_ORDER = 32;
constexpr char AD_PLACEMENT[] = "ad_rewarded_planet_resource";
// Names the shop section both in the ticket spend and in the income report that follows it.
constexpr char PLACE[] = "Shop Planet Resources";

}  // namespace

using Shop::Modules::PlanetResourcesShopModuleController;

REGISTER_COMPONENT(PlanetResourcesShopModule);
REGISTER_COMPONENT(PlanetResourceModuleItem);

void PlanetResourceModuleItem::Describe(Fields& fields) {
    fields("bgImage", bgImage);
    fields("amountBG", amountBG);
    fields("claimButtonImage", claimButtonImage);
    fields("resourceIcon", resourceIcon);
    fields("boxIcon", boxIcon);
    fields("selectBG", selectBG);
    fields("resourceText", resourceText);
    fields("buttonLabel", buttonLabel);
    fields("claimButton", claimButton);
    fields("infoPop", infoPop);
    fields("lockIcon", lockIcon);
    fields("activeSprite", activeSprite);
    fields("inactiveSprite", inactiveSprite);
    fields("emptySprite", emptySprite);
    fields("adButtonSprite", adButtonSprite);
    fields("ticketButtonSprite", ticketButtonSprite);
    fields("scaleFactor", scaleFactor).AtLeast(0);
    fields("scaleDuration", scaleDuration).AtLeast(0);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Inspect("IsLocked", _isLocked);
    fields.Inspect("Selected", _selected);
    fields.Method("Select", &PlanetResourceModuleItem::Select);
    fields.Method("BuyResource", &PlanetResourceModuleItem::BuyResource);
}

void PlanetResourceModuleItem::ShowClaimButton(bool shown) {
    claimButton->GetObject()->SetActive(shown);
    claimButtonImage->SetActive(shown);
}

// Brings the card to its unselected look, then makes it either a filler card or a resource card.
// MakeCard calls ChangeClaimType right afterwards, which replaces the amount written here with
// that of the current claim type.
void PlanetResourceModuleItem::Setup(const PlanetResourceData& data, Ref<PlanetResourcesShopModule> module) {
    _shopModule = module;
    ShowClaimButton(false);
    _selected = false;
    selectBG->SetActive(false);
    GetTransform()->SetLocalScale(Vector3(1));
    if (data.Empty()) {
        buttonLabel->SetActive(false);
        amountBG->SetActive(false);
        bgImage->SetSprite(emptySprite);
        lockIcon->SetActive(false);
        boxIcon->SetActive(true);
        resourceIcon->SetActive(false);
        resourceText->SetActive(false);
        // Set before SetupBreadcrumb, which chooses the dot's path by it.
        _isEmptyCard = true;
        SetupBreadcrumb();
        return;
    }
    // Has to come first: the dot's path and the availability check both read the resource type
    // from the claims filled here.
    SetResourceData(data);
    SetupBreadcrumb();
    resourceText->SetText(MathExt::FormatNumber(_planetTicketResource.amount, RoundingType::Down));
    Icons::Load(resourceIcon, data.resourceType);
    if (CheckResourceAvailable()) {
        SetAvailable();
    } else {
        SetUnavailable();
    }
}

// Prepares the ticket claim and the ad claim together, so that switching the claim type later only
// chooses between them.
void PlanetResourceModuleItem::SetResourceData(const PlanetResourceData& data) {
    const auto& config = Remotes::Config();
    const auto scaled = [&data](float multiplier, int price) {
        PlanetResourceData claim = data;
        // Worked out in floating point, then cut to a whole number: a multiplier of 0.25, an
        // amount of 10 and a price of 3 make 7.5, which gives 7. The amount thus grows with the
        // price, and a price of 0 gives nothing.
        claim.amount = static_cast<int>(multiplier * static_cast<float>(data.amount) * static_cast<float>(price));
        claim.price = price;
        return claim;
    };
    _planetTicketResource = scaled(config.planetResourcesMultiplier, config.planetResourcePrice);
    _planetADResource = scaled(config.planetResourcesMultiplierAD, config.planetResourcePriceAD);
}

void PlanetResourceModuleItem::SetupBreadcrumb() {
    const auto controller = _shopModule ? _shopModule->Controller() : nullptr;
    if (!controller) return;
    // Either claim would serve here, as both are copies of the same data and differ only in amount
    // and price. Filler cards share the path of ResourceType::None.
    breadCrumbActivator->SetNodeName(
        controller->GetBreadcrumbPath(_isEmptyCard ? ResourceType::None : _planetADResource.resourceType));
    breadCrumbActivator->UpdateValue();
}

// Nothing is remembered here: RefreshCardStates asks again on later runs of Setup, which lets a
// card unlock while the module lives.
bool PlanetResourceModuleItem::CheckResourceAvailable() const {
    return PlanetResourcesShopModuleController::Obtained(_planetTicketResource.resourceType);
}

void PlanetResourceModuleItem::SetAvailable() {
    _isLocked = false;
    lockIcon->SetActive(false);
    boxIcon->SetActive(false);
    buttonLabel->SetActive(true);
    bgImage->SetSprite(activeSprite);
}

void PlanetResourceModuleItem::SetUnavailable() {
    // Makes Select answer with the "unlockMore" hint instead of offering a claim, until
    // SetAvailable clears it.
    _isLocked = true;
    lockIcon->SetActive(true);
    boxIcon->SetActive(false);
    buttonLabel->SetActive(false);
    bgImage->SetSprite(inactiveSprite);
}

void PlanetResourceModuleItem::ChangeClaimType(RewardClaimType type) {
    _rewardClaimType = type;
    SetButtonVisual();
}

void PlanetResourceModuleItem::SetButtonVisual() {
    // The module passes the claim type to filler cards as well, and they have no claim to show.
    if (_isEmptyCard) return;
    const bool ad = _rewardClaimType == RewardClaimType::Ad;
    claimButtonImage->SetSprite(ad ? adButtonSprite : ticketButtonSprite);
    const PlanetResourceData& claim = ad ? _planetADResource : _planetTicketResource;
    resourceText->SetText(MathExt::FormatNumber(claim.amount, RoundingType::Down));
    buttonLabel->SetText(ad ? Labels::SpriteTag("Ad") : Labels::Tickets(_planetTicketResource.price));
}

void PlanetResourceModuleItem::ScaleTo(float scale) {
    // Stops a scaling still under way; the next one starts from the scale reached so far, so quick
    // presses do not make the card jump.
    _scaleAnimation.Kill();
    _scaleAnimation.Run(
        TransitionLocalScale(GetTransform(), scaleDuration, GetTransform()->LocalScale(), Vector3(scale))
            .GetTransition(true));
}

// A press on the card. A locked card only explains itself, a filler does nothing, and a selected
// card is deselected; otherwise the card becomes the selected one and shows its claim button.
void PlanetResourceModuleItem::Select() {
    if (_isLocked && !_isEmptyCard) {
        infoPop->Show(Localize("unlockMore"));
        return;
    }
    if (_isEmptyCard) return;
    if (_selected) return Deselect();
    // Raised before this card marks itself: the module answers by deselecting all its cards, this
    // one included. Raised any later, it would undo the selection made below.
    OnSelect.Raise();
    if (const auto controller = _shopModule->Controller()) controller->OnSelect(_planetTicketResource.resourceType);
    _selected = true;
    selectBG->SetActive(true);
    ShowClaimButton(true);
    // Replaces the shrinking to 1 that the module's Deselect has just started on this card.
    ScaleTo(scaleFactor);
    // Reads the dot again after the controller has been told of the selection, which may have
    // changed it.
    SetupBreadcrumb();
}

// Also runs on cards that are not selected, fillers included, since ItemSelected calls it for the
// whole list; it must therefore stay harmless when repeated.
void PlanetResourceModuleItem::Deselect() {
    _selected = false;
    selectBG->SetActive(false);
    ShowClaimButton(false);
    ScaleTo(1);
}

void PlanetResourceModuleItem::BuyResource() {
    if (_rewardClaimType == RewardClaimType::Ad) {
        BuyResourceForAD();
    } else {
        BuyResourceForTicket();
    }
}

void PlanetResourceModuleItem::BuyResourceForTicket() {
    GameSave& game = *SaveManager::I->Game();
    const int price = _planetTicketResource.price;
    // Having exactly the price is enough: 3 tickets pay a price of 3. With fewer, the ticket
    // pop-up opens and the method ends with nothing granted or spent.
    if (game.RewardTickets() < price) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(false, TICKET_OFFER_ORDER);
        return;
    }
    // The resources are added by the `grantFirst` callback, so nothing after this call may add
    // them again; what follows only reports the income and starts the flight.
    Tickets::SpendInPlaceOfAd(price, PLACE, AD_PLACEMENT,
                              {.sound = Tickets::SpendSound::ConfirmedPurchase,
                               .grantFirst =
                                   [this] {
                                       AddResources(_planetTicketResource);
                                       return true;
                                   },
                               .outcomeReport = Tickets::Moment::AfterSpend,
                               .placementReport = Tickets::Moment::Never,
                               .shopModule = EnumName(ShopModuleType::PlanetResources)});
    Analytics::AnalyticsTracker::TrackSoftIncome(_planetTicketResource.resourceType, _planetTicketResource.amount,
                                                 PLACE);
    OnPurchase(_planetTicketResource);
}

void PlanetResourceModuleItem::BuyResourceForAD() {
    // Sound, grant and flight all wait for the callback; nothing is given when the ad is merely
    // requested. No tickets are taken either: the ad claim's price has served only to scale its
    // amount.
    Remotes::ShowRewarded(AD_PLACEMENT, {this, [this] {
                                             SoundManager::I->ConfirmedPurchace();
                                             AddResources(_planetADResource);
                                             OnPurchase(_planetADResource);
                                         }});
}

void PlanetResourceModuleItem::AddResources(const PlanetResourceData& data) {
    ResourceSave& resources = *SaveManager::I->Resources();
    resources.AddResource(data.resourceType, data.amount, {.save = true});
    resources.Save(true);
    // AddResource is not asked for a refresh here, so the listeners of this resource type are told
    // by hand, once the new amount is saved.
    EventManager::Events.RefreshResources[data.resourceType].Raise();
}

// Plays the flight only. The resources have been added before it is called, so a load that fails
// costs the player the picture and not the reward.
void PlanetResourceModuleItem::OnPurchase(const PlanetResourceData& data) {
    const ResourceType type = data.resourceType;
    const int amount = data.amount;
    // Taken at the moment of the claim, as the loads may finish after the card has moved.
    const Vector3 from = GetTransform()->Position();
    AssetManager::Assets().LoadResourceData(
        type,
        {this, [type, amount, from](Asset<ResourceData> resource) {
             if (!resource) return;
             // Works on copies alone and has no owner, so a flight whose resource data has arrived
             // no longer depends on the card; the outer callback is still tied to it.
             resource->LoadParticleSprite(Action<Asset<Sprite>>::Unowned([type, amount, from](Asset<Sprite> sprite) {
                 Shop::Modules::RewardBurst::Resource(type, amount, from, sprite,
                                                      {.maxParticles = Shop::Modules::RewardBurst::MaxClaimParticles});
             }));
         }});
}

void PlanetResourcesShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("main", main);
    fields("planetResourceItem", planetResourceItem);
    fields("resourceList", resourceList);
    fields("planetName", planetName);
    fields.Optional("scrollRect", scrollRect);
    fields("rewardClaimTypeSelector", rewardClaimTypeSelector);
}

Shared<PlanetResourcesShopModuleController> PlanetResourcesShopModule::Controller() const {
    return ControllerAs<PlanetResourcesShopModuleController>();
}

void PlanetResourcesShopModule::Initialize() {
    if (Bound()) return;
    ShopModule::Initialize();
    // The exchange answers the old value: false the first time, so the listener is added, and true
    // from then on, so it is not added twice even if the lines above run again.
    if (std::exchange(_listening, true)) return;
    rewardClaimTypeSelector->OnRewardClaimTypeSet.Add(this, &PlanetResourcesShopModule::OnRewardClaimTypeSet);
}

void PlanetResourcesShopModule::Teardown() {
    // Lets go of the selector before the base class tears the module down, and allows for a
    // selector that is no longer there.
    if (rewardClaimTypeSelector) rewardClaimTypeSelector->OnRewardClaimTypeSet.RemoveOwner(this);
    ShopModule::Teardown();
}

void PlanetResourcesShopModule::Setup() {
    Initialize();
    shopData = AssetManager::IAPShopAsset();
    // Comes before any card is made or refreshed, because the cards take their claim type from the
    // selector.
    rewardClaimTypeSelector->Setup();
    // Cards are built once. Later calls only bring their state and order up to date, as building
    // again would double them.
    if (!_planetResourceItems.empty()) {
        RefreshCardStates();
        ReorderCards();
        return;
    }
    const auto controller = Controller();
    // No card exists at this point, so a later Setup goes through the whole build again and can
    // still show the module.
    if (!controller || !controller->AvailableToShow()) return SetActive(false);
    SetActive(true);
    _itemsLeft = 0;
    for (const PlanetResourceData& data : controller->PlanetResourceDatas()) {
        MakeCard(data);
        // Counts the cards in the last, unfinished row and returns to 0 when a row is full. With
        // rows of 3 and 7 resources it ends at 1.
        if (++_itemsLeft == ObjectInRow) _itemsLeft = 0;
    }
    SpawnEmptyCards();
    ReorderCards();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    planetName->SetText(Localize(controller->CurrentPlanetData()->title) + " " + Localize("resources"));
}

Ref<PlanetResourceModuleItem> PlanetResourcesShopModule::MakeCard(const PlanetResourceData& data) {
    const Ref<PlanetResourceModuleItem> card = Instantiate(planetResourceItem, resourceList);
    card->GetObject()->SetName(data.Empty() ? "emptyCard" : EnumName(data.resourceType));
    card->SetActive(true);
    _planetResourceItems.push_back(card);
    // Goes before ChangeClaimType, which reads the claims and the filler mark that Setup stores.
    card->Setup(data, this);
    card->ChangeClaimType(rewardClaimTypeSelector->GetRewardClaimType());
    card->OnSelect.Add(this, &PlanetResourcesShopModule::ItemSelected);
    return card;
}

// Fills up the last row: a remainder of 1 in rows of 3 adds two cards, while 0 means that the row
// is full and adds none. The fillers are made from default data, which has to count as Empty().
void PlanetResourcesShopModule::SpawnEmptyCards() {
    if (_itemsLeft < 1 || _itemsLeft >= ObjectInRow) return;
    for (int card = _itemsLeft; card < ObjectInRow; ++card) MakeCard({});
}

void PlanetResourcesShopModule::RefreshCardStates() {
    for (const auto& card : _planetResourceItems) {
        // Fillers have no resource to check, and either state would hide their box icon and change
        // their background.
        if (card->IsEmpty()) continue;
        card->ChangeClaimType(rewardClaimTypeSelector->GetRewardClaimType());
        card->SetupBreadcrumb();
        if (card->CheckResourceAvailable()) {
            card->SetAvailable();
        } else {
            card->SetUnavailable();
        }
    }
}

void PlanetResourcesShopModule::ReorderCards() {
    // False sorts before true, so cards with an active dot lead, and within each group the
    // claimable ones precede locked and filler cards. A locked card with a dot (false, true) thus
    // stands before a claimable card without one (true, false). Equal cards keep their order. The
    // dots must be up to date by now, which Setup and RefreshCardStates see to.
    std::ranges::stable_sort(_planetResourceItems, [](const auto& left, const auto& right) {
        const auto rank = [](const Ref<PlanetResourceModuleItem>& card) {
            const bool dotOff = !card->GetBreadCrumbActivator()->Active();
            const bool unavailable = card->IsEmpty() || card->IsLocked();
            return std::pair(dotOff, unavailable);
        };
        return rank(left) < rank(right);
    });
    // Sorting the list moves nothing on screen; the sibling index carries the order over to the
    // card objects.
    for (int index = 0; index < std::ssize(_planetResourceItems); ++index)
        _planetResourceItems[index]->GetTransform()->SetSiblingIndex(index);
}

void PlanetResourcesShopModule::OnRewardClaimTypeSet(UI::Screens::ShopScreen::Elements::RewardClaimType claimType) {
    for (const auto& card : _planetResourceItems) card->ChangeClaimType(claimType);
}

// Includes the card that raised the event, which selects itself once this returns, so at most one
// card stays selected.
void PlanetResourcesShopModule::ItemSelected() {
    for (const auto& card : _planetResourceItems) card->Deselect();
}
