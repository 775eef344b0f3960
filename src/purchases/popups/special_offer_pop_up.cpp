/*
 * Sells one special offer from a popup. SetData fills every widget from the offer, pauses the game
 * and works out the ticket total; Open then reports the offer as seen, so SetData has to come
 * first for that report to name it. A buy press hands the store two separate callbacks: a static
 * grant that carries its own copies of the offer and tickets, and Success, which only runs the
 * closing show. That show waits for an animator event, closes the popup and passes the ticket
 * total on to the stand, if there is one.
 */
#include "purchases/popups/special_offer_pop_up.h"

#include <algorithm>
#include <cmath>

#include "characters/config/character_data.h"
#include "characters/hub/character_hub.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/rewards/offer_reward_cards.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/offer_price_look.h"
#include "purchases/stands/offer.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "ui/core/game_ui.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/modifiers/skin_shop_modifier_info.h"

namespace UI::PopUps {

REGISTER_COMPONENT(SpecialOfferPopUp);

namespace {

constexpr float BEFORE_SUCCESS_SECONDS = 1.5f;  ///< Unscaled seconds.

/// The tiers of the HUD's extra offer, whose purchase ends it.
constexpr std::array EXTRA_OFFER_TIERS{SpecialOfferType::ShopStarterExt,   SpecialOfferType::ShopAdventuresExt,
                                       SpecialOfferType::ShopPiratesExt,   SpecialOfferType::ShopDungeonExt,
                                       SpecialOfferType::ShopWinterExt,    SpecialOfferType::ShopOdysseyExt,
                                       SpecialOfferType::ShopDragonoraExt, SpecialOfferType::ShopEgyptiumExt};

// The store is addressed by product id while offers carry only a tier, so the tier is looked up in
// the shop's purchase catalogue. The price look and the buy press both go through here and
// therefore name the same product.
std::string CatalogueId(const SpecialOfferData& offer) {
    return AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(offer.offerTier);
}

// An unset reference is skipped, so a layout may leave out optional parts.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole scene object that holds the component. Callers with a more specific reference
// convert it with As<Component>() to reach this overload.
void Show(const Ref<Component>& part, bool shown) {
    if (part) part->GetObject()->SetActive(shown);
}

}  // namespace

void SpecialOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("titleText", titleText);
    fields("priceText", priceText);
    fields("priceBeforeDiscountLabel", priceBeforeDiscountLabel);
    fields("priceDiscountedLabel", priceDiscountedLabel);
    fields("discountedObjects", discountedObjects);
    fields("resourcesContent", resourcesContent);
    fields("characterResourcesContent", characterResourcesContent);
    fields("chest", chest);
    fields("character", character);
    fields("chestPreview", chestPreview);
    fields("characterPreview", characterPreview);
    fields("ticketReward", ticketReward);
    fields("characterTicketReward", characterTicketReward);
    fields("characterTokenReward", characterTokenReward);
    fields("packTokenReward", packTokenReward);
    fields("axeReward", axeReward);
    fields("swordReward", swordReward);
    fields("pickaxeReward", pickaxeReward);
    fields("helmetReward", helmetReward);
    fields("chestplateReward", chestplateReward);
    fields("resourceRewards", resourceRewards);
    fields("resourceBackgroundRectTransform", resourceBackgroundRectTransform);
    fields("resourceGrid", resourceGrid);
    fields("resourcesPerRow", resourcesPerRow);
    fields("resourceRowHeight", resourceRowHeight);
    fields("skinShopModifierTemplate", skinShopModifierTemplate);
    fields("modifierParent", modifierParent);
    fields("animatorEvents", animatorEvents);
    fields.Inspect("currentTicketReward", _currentTicketReward);
    fields.Inspect("succeeded", _succeeded);
    fields.Method("BackButton", &SpecialOfferPopUp::BackButton);
    fields.Method("BuyButton", &SpecialOfferPopUp::BuyButton);
}

void SpecialOfferPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    // The success animation reports its end through this event. SuccessSequence polls the flag,
    // and SetData clears it so that an earlier show can't end the next one at once.
    animatorEvents->AddCustomEvent("Succeeded", {this, [this] { _succeeded = true; }});
}

void SpecialOfferPopUp::Open(bool onTop, int orderInLayer) {
    // A second call while the popup is open must not count the offer as seen again.
    if (Opened()) return;
    PopUp::Open(onTop, orderInLayer);
    // Without an offer the popup still opens, but there is no name or tier to report.
    if (!_currentSpecialOfferData) return;
    Analytics::AnalyticsTracker::TrackOfferSeen(_currentSpecialOfferData->Name());
    const auto& resourceOffers = AssetManager::IAPShop().resourceOffers;
    const SpecialOfferType tier = _currentSpecialOfferData->offerTier;
    // Entries of the list may be null, so each is tested before its tier is read. The event is
    // raised only for tiers that belong to the resource offers.
    if (std::ranges::any_of(resourceOffers, [tier](const auto& offer) { return offer && offer->offerTier == tier; })) {
        EventManager::UI.OnPlanetOfferShown.Raise(tier);
    }
}

// Prepares the popup for one offer and resets what the previous one left behind. The offer must
// not be null, as it is dereferenced below. The game is paused here, and BackButton or
// SuccessSequence resumes it, unless the shop or characters screen is showing.
void SpecialOfferPopUp::SetData(Asset<SpecialOfferData> specialOfferData, Ref<Offer> stand,
                                Ref<CharacterHub> characterHub, ForcePurchaseKeyType forcePurchaseKeyType) {
    _currentSpecialOfferData = specialOfferData;
    _currentOffer = stand;
    _currentCharacterHub = characterHub;
    _forcePurchaseKeyType = forcePurchaseKeyType;
    // A finished purchase leaves this flag set and the buttons disabled; without the reset the
    // next success show would be cut short and the back button would stay dead.
    _succeeded = false;
    SetButtonsEnabled(true);
    animatorEvents->GetAnimator()->SetEnabled(true);
    resourceGrid->SetActive(true);
    GameManager::I->Pause();

    const SpecialOfferData& offer = *specialOfferData;
    titleText->SetText(Localize(offer.title));
    priceText->SetText(Localize("buy"));
    // The price comes through a callback, so the "buy" text set above stands in until it arrives.
    offer.GetPriceString({this, [this](std::string price) { priceText->SetText(price); }});
    SetDiscountedObjects();

    // Both the flag and the character data are needed. If either is missing, the chest layout is
    // used, which keeps the dereferences of the character below valid.
    const bool characterOffer = offer.CharacterRewardAvailable && offer.characterData;
    Show(characterResourcesContent, characterOffer);
    Show(resourcesContent, !characterOffer);
    Show(ticketReward.As<Component>(), offer.TicketsInitially() > 0);
    Show(characterTicketReward.As<Component>(), offer.TicketsInitially() > 0);
    Show(chest, !characterOffer);
    Show(character, characterOffer);
    if (characterOffer) {
        characterPreview->SetSprite(offer.characterData->characterSprite);
        SpawnModifiers(*offer.characterData);
    } else if (offer.chestContent) {
        chestPreview->SetSprite(offer.chestContent);
    }
    // Must run before the two ticket widgets are set up below, because it computes the
    // _currentTicketReward that they show.
    SetupCurrentGear();
    SetupResources();
    ticketReward->Setup(_currentTicketReward);
    characterTicketReward->Setup(_currentTicketReward);
    animatorEvents->GetAnimator()->SetBool("Open", true);
}

// Hands the labels to the shared price look together with the catalogue id and the key type.
// BuyButton derives its discounted id from the same two values, so the price shown and the product
// asked for stay in step.
void SpecialOfferPopUp::SetDiscountedObjects() {
    OfferPriceLook{priceText, priceBeforeDiscountLabel, priceDiscountedLabel, discountedObjects}.Apply(
        CatalogueId(*_currentSpecialOfferData), _forcePurchaseKeyType);
}

// Fills the gear widgets and derives the ticket total. A piece that the offer contains but the
// player is not eligible for is hidden and counted as redundant, and each such piece adds tickets.
// With 100 initial tickets, 20 per redundant piece and two redundant pieces, the total becomes 100
// + 2 * 20 = 140.
void SpecialOfferPopUp::SetupCurrentGear() {
    const SpecialOfferData& offer = *_currentSpecialOfferData;
    int redundant = 0;
    // A tool has three outcomes: the offer's own tool, shown if eligible; otherwise the matching
    // tool of the offered character; otherwise a hidden widget. Only the first case can raise the
    // redundant count.
    const auto tool = [&](const Ref<SpecialOfferReward>& widget, bool available, bool eligible,
                          const Asset<ToolData>& data, ToolType type, const std::string& title,
                          const std::string& description) {
        if (available) {
            widget->Setup(data);
            Show(widget.As<Component>(), eligible);
            if (!eligible) ++redundant;
            return;
        }
        // This is non-null only when the offer has character data, so the empty titles and
        // descriptions passed below for a missing character never reach a widget.
        const Asset<ToolData> own =
            offer.CharacterRewardAvailable && offer.characterData ? offer.characterData->GetTool(type) : nullptr;
        if (own) {
            widget->Setup(own, Localize(title), description);
            Show(widget.As<Component>(), true);
        } else {
            Show(widget.As<Component>(), false);
        }
    };
    const CharacterData* hero = offer.characterData ? offer.characterData.Get() : nullptr;
    tool(axeReward, offer.AxeRewardAvailable, offer.AxeRewardEligible, offer.axeData, ToolType::Axe,
         hero ? hero->axeTitle : "", hero ? hero->axeDescription : "");
    tool(swordReward, offer.SwordRewardAvailable, offer.SwordRewardEligible, offer.swordData, ToolType::Sword,
         hero ? hero->swordTitle : "", hero ? hero->swordDescription : "");
    tool(pickaxeReward, offer.PickaxeRewardAvailable, offer.PickaxeRewardEligible, offer.pickaxeData, ToolType::Pickaxe,
         hero ? hero->pickaxeTitle : "", hero ? hero->pickaxeDescription : "");
    // Armor has no fallback to the character: a piece that the offer lacks is simply hidden.
    const auto armor = [&](const Ref<SpecialOfferReward>& widget, bool available, bool eligible,
                           const Asset<ArmorData>& data) {
        if (!available) {
            Show(widget.As<Component>(), false);
            return;
        }
        widget->Setup(data);
        Show(widget.As<Component>(), eligible);
        if (!eligible) ++redundant;
    };
    armor(helmetReward, offer.HelmetRewardAvailable, offer.HelmetRewardEligible, offer.helmetData);
    armor(chestplateReward, offer.ChestplateRewardAvailable, offer.ChestplateRewardEligible, offer.chestplateData);
    for (const Ref<SpecialOfferReward>& widget : {axeReward, pickaxeReward, swordReward}) widget->UniversalToolCheck();
    // Assigned only after all five pieces have been counted. BuyButton copies this total into the
    // grant, so the tickets paid are the ones worked out here.
    _currentTicketReward = offer.TicketsInitially() + redundant * offer.ticketsPerRedundantGear;
}

// Lays out the resources. Tokens are left out of the grid and get a widget of their own, so they
// don't count towards its height either.
void SpecialOfferPopUp::SetupResources() {
    const std::vector<ResourceInfo>& resources = _currentSpecialOfferData->Resources();
    const auto isToken = [](const ResourceInfo& resource) { return resource.resourceType == ResourceType::Token; };
    const auto tokens = std::ranges::count_if(resources, isToken);
    // The cast to float keeps the fraction for rounding up, and the lower bound of 1 prevents a
    // division by zero. Eight resources with one token at 6 per row give 7 / 6, rounded up to 2
    // rows; at a row height of 300 the background becomes 600 high. Without grid resources the
    // height is 0.
    const auto rows = static_cast<int>(
        std::ceil(static_cast<float>(std::ssize(resources) - tokens) / std::max(resourcesPerRow, 1.0f)));
    resourceBackgroundRectTransform->SetSizeDelta(
        {resourceBackgroundRectTransform->SizeDelta().x, static_cast<float>(rows) * resourceRowHeight});
    for (size_t k = 0; k < resourceRewards.size(); ++k) {
        // Widget k belongs to resource k, so a token hides its slot and later resources keep their
        // index. Widgets beyond the list are hidden, and resources beyond the widgets are not
        // shown.
        const bool shown = k < resources.size() && !isToken(resources[k]);
        Show(resourceRewards[k].As<Component>(), shown);
        if (shown) resourceRewards[k]->Setup(resources[k], true, false);
    }
    // Without resources the character layout has no first resource to show.
    Show(characterTokenReward.As<Component>(), !resources.empty());
    // This widget takes the first resource whatever its type, unlike the pack's token widget
    // below, which looks for an actual token.
    if (!resources.empty()) characterTokenReward->Setup(resources.front(), true, false);
    const auto token = std::ranges::find_if(resources, isToken);
    Show(packTokenReward.As<Component>(), token != resources.end());
    if (token != resources.end()) packTokenReward->Setup(*token, true, false);
}

void SpecialOfferPopUp::BuyButton() {
    // Disabled buttons mean that a success show or a close is already under way, so the press is
    // dropped.
    if (!ButtonsEnabled() || !_currentSpecialOfferData) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    const std::string id = CatalogueId(*_currentSpecialOfferData);
    const std::string discountedId = DiscountedPurchaseId(id, _forcePurchaseKeyType);
    // What the purchase grants is noted now, so that it is paid once whenever the store answers, popup or not.
    const Asset<SpecialOfferData> offer = _currentSpecialOfferData;
    const int tickets = _currentTicketReward;
    // Holds the id actually asked for: the discounted one if there is one, else the regular one.
    // Success compares the store's answer with it.
    _purchaseId = discountedId.empty() ? id : discountedId;
    // The first callback has no owner and captures by value, so it doesn't depend on this popup or
    // on what it shows later. The second belongs to the popup and drives only the show.
    GamePurchaser::I->BuySpecialOffer(
        id, discountedId,
        Action<const std::string&>::Unowned([offer, tickets](const std::string&) { GrantOffer(offer, tickets); }),
        {this, &SpecialOfferPopUp::Success});
}

// Uses nothing but its arguments and global services. The purchase is recorded and announced
// before the rewards are paid, and the game is saved last so that the save includes the tickets
// and the extra offer's state.
void SpecialOfferPopUp::GrantOffer(const Asset<SpecialOfferData>& offer, int ticketReward) {
    Analytics::AnalyticsTracker::TrackOfferBought(offer->Name());
    GameSave& game = *SaveManager::I->Game();
    game.AddSpecialOfferBought(offer->offerTier);
    EventManager::Events.OfferBought.Raise(offer->offerTier);
    offer->GearReward();
    offer->ResourceReward();
    offer->CharacterReward();
    if (std::ranges::count(EXTRA_OFFER_TIERS, offer->offerTier) > 0) game.SetShowExtraOffer(false);
    Analytics::AnalyticsTracker::TrackHardIncome(ticketReward,
                                                 Format("Special Offer: {0}", EnumName(offer->offerTier)));
    game.AddTickets(ticketReward, false);
    game.Save(true);
}

void SpecialOfferPopUp::Success(const std::string& id) {
    // Only the purchase that this popup started, while it still shows that offer, plays its show.
    if (id != _purchaseId || !Opened()) return;
    _purchaseId.clear();
    // From here until the sequence closes the popup, neither the buy nor the back button reacts.
    SetButtonsEnabled(false);
    GameUI::I->StartRoutine(SuccessSequence(id));
}

// Runs on GameUI rather than on the popup, and checks Opened() after each wait because the popup
// may have been closed meanwhile.
Routine SpecialOfferPopUp::SuccessSequence(std::string id) {
    co_yield Wait::UnscaledSeconds(BEFORE_SUCCESS_SECONDS);
    if (Opened()) {
        animatorEvents->GetAnimator()->SetTrigger("Success");
        // Also ends when the popup closes, since the animation event might then never come and the
        // code below would not run.
        co_yield Wait::Until([this] { return _succeeded || !Opened(); });
    }
    if (!GameUI::I->CurrentScreenIs(GameScreenType::IAPShop) && !GameUI::I->CurrentScreenIs(GameScreenType::Characters))
        GameManager::I->Unpause();
    if (_currentCharacterHub) {
        GameUI::I->OpenScreen(GameScreenType::Gameplay);
        _currentCharacterHub->Exit();
    }
    // Taken out before Close, which clears _currentOffer. If the popup was closed earlier, the
    // stand is already null and its show is skipped.
    const Ref<Offer> stand = std::exchange(_currentOffer, nullptr);
    const int tickets = _currentTicketReward;
    Close();
    if (stand) stand->Success(tickets);
}

void SpecialOfferPopUp::BackButton() {
    if (!Opened() || !ButtonsEnabled()) return;
    SetButtonsEnabled(false);
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    // The shop and characters screens keep the game paused beneath the popup, so leaving it there
    // must not resume play.
    if (!GameUI::I->CurrentScreenIs(GameScreenType::IAPShop) && !GameUI::I->CurrentScreenIs(GameScreenType::Characters))
        GameManager::I->Unpause();
    Close();
}

// Spawns one pooled panel for each attribute modifier and then for each effect of the character,
// and links them so that opening one closes the others.
void SpecialOfferPopUp::SpawnModifiers(const CharacterData& character) {
    // Panels from an earlier SetData go back to the pool first, otherwise they would stay beside
    // the new ones.
    ReturnModifiers();
    std::vector<UI::UIModifierEntity> modifiers;
    for (const auto& modifier : character.attributeModifiers) modifiers.emplace_back(modifier);
    for (const auto& effect : character.effects) modifiers.emplace_back(effect);
    for (const UI::UIModifierEntity& modifier : modifiers) {
        const Ref<Screens::CharacterScreen::SkinShopModifierInfo> panel =
            PoolManager::Spawn<Screens::CharacterScreen::SkinShopModifierInfo>(skinShopModifierTemplate);
        const Ref<Transform> transform = panel->GetTransform();
        transform->SetParent(modifierParent, false);
        // A pooled panel may carry the scale and position of its last use, so both are reset under
        // the new parent.
        transform->SetLocalScale(Vec3::ONE);
        transform->SetLocalPosition(Vec3::ZERO);
        _spawnedModifiers.push_back(panel);
        AssetManager::LoadAsset<Data::ModifierInfoRecord>(
            Data::ModifierInfoRecord::AddressOf(modifier.Id()),
            {panel, [panel, modifier](Asset<Data::ModifierInfoRecord> record) { panel->SetData(record, modifier); }},
            true);
    }
    // Linking waits until every panel exists, because each has to know all the others. Three
    // panels get six links, two apiece.
    for (const auto& opener : _spawnedModifiers) {
        for (const auto& other : _spawnedModifiers) {
            if (other != opener)
                opener->OnOpen().Add(other.Get(), &Screens::CharacterScreen::SkinShopModifierInfo::Close);
        }
    }
}

void SpecialOfferPopUp::ReturnModifiers() {
    // The member list is emptied before the loop, so a repeated call finds nothing and no panel is
    // returned twice.
    for (const auto& panel : std::exchange(_spawnedModifiers, {})) {
        if (!panel) continue;
        // The links to the other panels must go before pooling; a reused panel would otherwise go
        // on closing panels of a former group.
        panel->OnOpen().RemoveAll();
        PoolManager::Return(skinShopModifierTemplate, panel);
    }
}

void SpecialOfferPopUp::Close() {
    // Makes a repeated close harmless, which SuccessSequence relies on when the popup was closed
    // during its waits.
    if (!Opened()) return;
    _currentOffer = nullptr;
    // The member is cleared before Exit is called, so a close triggered from within Exit would not
    // find the hub again.
    if (const Ref<CharacterHub> hub = std::exchange(_currentCharacterHub, nullptr)) hub->Exit();
    ReturnModifiers();
    PopUp::Close();
}

}  // namespace UI::PopUps
