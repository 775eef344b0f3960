/*
 * Shows one home item in the shop and carries out what a press on it means. Initialize records the
 * untouched layout, Setup binds an item and Clear turns the card back into a placeholder, so one
 * card can serve many items in turn. Refresh derives the lock and price flags from the save and
 * picks the owned, locked or price look; it runs again when the cost changes and before a press is
 * judged. The first press selects the card, and a further one chooses, claims, or explains what is
 * lacking. Text that arrives late is checked against _setupCount, which changes with each new
 * binding.
 */
#include "home/shop/home_shop_card.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "home/editor/home_editor_screen.h"
#include "home/editor/home_editor_tab.h"
#include "home/items/ground_tile_data.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/offers/home_planet_offer_data.h"
#include "home/offers/home_planet_offer_pop_up.h"
#include "home/shop/home_shop_screen.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/store/force_purchase_key_type.h"
#include "purchases/store/shop_data.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "world/level/level.h"

REGISTER_COMPONENT(HomeShopCard);

namespace {

constexpr char LOCK_SPRITE_ASSET[] = "SpriteAssets/UI/Lock.asset";
constexpr char LOCK_TEXT[] = "<size=80><sprite=\"Lock\" index=0></size>";
constexpr char PAYMENT_PLACE[] = "Home Shop";
constexpr char TICKET_PLACE[] = "Home shop";
// Clear dims the icon to this value, and Setup puts the alpha back to 1.
constexpr float PLACEHOLDER_ALPHA = 0.2f;
constexpr int TICKET_POPUP_ORDER = 30;
constexpr int OFFER_POPUP_ORDER = 35;
// The largest lift of the ticket button above the card, in the units of the card's position;
// SelectButton reduces it near the panel's top.
constexpr float TICKET_BUTTON_OFFSET = 1;

// Gives an empty string when the level, its planet or the planet's title is lacking, so an empty
// key is not sent to Localize.
std::string PlanetTitle(const Asset<LevelRecord>& level) {
    if (!level) return {};
    const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLevelPlanetData(level->id);
    return planet && !planet->title.empty() ? Localize(planet->title) : std::string();
}

// Decoration is the fallback, not a tested case: a new kind of item opens the decoration tab until
// it gets a line of its own here.
HomeEditorTabType AddTabOf(const HomeItemData& data) {
    if (dynamic_cast<const HomeResourceData*>(&data)) return HomeEditorTabType::ResourceAdd;
    if (dynamic_cast<const HomeSlaveData*>(&data)) return HomeEditorTabType::SlaveAdd;
    if (dynamic_cast<const HomeRefineryData*>(&data)) return HomeEditorTabType::RefineryAdd;
    return HomeEditorTabType::DecorationAdd;
}

}  // namespace

void HomeShopCard::Describe(Fields& fields) {
    fields("rect", rect);
    fields("button", button);
    fields("infoPopup", infoPopup);
    fields("backgroundImage", backgroundImage);
    fields("tileIconShadowRect", tileIconShadowRect);
    fields("tileIconShadowImage", tileIconShadowImage);
    fields("itemIconRect", itemIconRect);
    fields("itemIconImage", itemIconImage);
    fields("tileIconSelectedPosition", tileIconSelectedPosition);
    fields("itemIconSelectedPosition", itemIconSelectedPosition);
    fields("toolImage", toolImage);
    fields("prestigeHolder", prestigeHolder);
    fields("prestigeTitleText", prestigeTitleText);
    fields("premiumPrestigeColor", premiumPrestigeColor);
    fields("baseColor", baseColor);
    fields("requirementHolder", requirementHolder);
    fields("requirementBackgroundImage", requirementBackgroundImage);
    fields("requirementsTitleText", requirementsTitleText);
    fields("appearCurve", appearCurve);
    fields("backgroundSpriteOwned", backgroundSpriteOwned);
    fields("backgroundSpriteAvailable", backgroundSpriteAvailable);
    fields("backgroundSpriteUnlocked", backgroundSpriteUnlocked);
    fields("backgroundSpriteAvailablePremium", backgroundSpriteAvailablePremium);
    fields("backgroundSpriteUnlockedPremium", backgroundSpriteUnlockedPremium);
    fields("requirementsBackgroundSpriteOwned", requirementsBackgroundSpriteOwned);
    fields("requirementsBackgroundSpriteAvailable", requirementsBackgroundSpriteAvailable);
    fields("availableColor", availableColor);
    fields("unavailableColor", unavailableColor);
    fields("initialPremiumColor", initialPremiumColor);
    fields("grayscaleMaterial", grayscaleMaterial);
    fields("buyEffects", buyEffects);
    fields.Inspect("owned", owned);
    fields.Inspect("selected", selected);
    fields.Inspect("available", available);
    fields.Inspect("planetUnlocked", planetUnlocked);
    fields.Inspect("prestigeUnlocked", prestigeUnlocked);
    fields.Inspect("key", _key);
    fields.Method("SelectButton", &HomeShopCard::SelectButton);
}

// Must run before the first Setup or Clear. Both overwrite the icon's layout, and the looks return
// to the values recorded here; recording them from a card already in use would make its shifted
// state the new origin.
void HomeShopCard::Initialize(Ref<HomeShopScreen> screen) {
    homeShopScreen = screen;
    _initialShadowPosition = tileIconShadowRect->AnchoredPosition();
    _initialIconScale = itemIconRect->LocalScale();
    _initialIconRotation = itemIconRect->LocalEulerAngles();
    _initialIconPosition = itemIconRect->AnchoredPosition();
    _initialBackgroundColor = backgroundImage->GetColor();
    _initialBackgroundSprite = backgroundImage->GetSprite();
    _initialRequirementSprite = requirementBackgroundImage->GetSprite();
}

// Only Setup subscribes to the cost, so a card that was deactivated needs another Setup before it
// follows price changes again.
void HomeShopCard::OnDeactivated() {
    _cost.Unsubscribe(this);
    Component::OnDeactivated();
}

std::string HomeShopCard::Key() const {
    return _data ? _data->Name() : std::string();
}

// Needs an item: _data is read without a test, and Refresh checks it first. Event items and
// prestige rewards count as locked whatever the player's progress, since they are not paid for on
// this card. Owned items do not get here, because Refresh returns earlier for them.
bool HomeShopCard::Locked() const {
    return !planetUnlocked || !prestigeUnlocked || _data->IsEvent() || _data->IsPrestigeReward();
}

void HomeShopCard::Setup(Asset<HomeItemData> data, bool select) {
    // Without data or a title the call changes nothing, and the card keeps what it showed before.
    if (!data || data->Title().empty()) return;
    // Makes text callbacks of the previous item stale. They compare the count they captured with
    // this one and drop their result when the two differ.
    ++_setupCount;
    _data = data;
    _key = data->Name();
    tileIconShadowImage->GetObject()->SetActive(data->ShopIconShadow());
    const Orientation orientation = data->IconOrientation();
    itemIconImage->SetSprite(data->GetSprite());
    itemIconImage->SetAlpha(1);
    itemIconRect->SetLocalScale(orientation.Scale());
    itemIconRect->SetLocalEulerAngles(orientation.Angles());
    // Added to the recorded position, not the current one, so offsets do not pile up when the card
    // is reused. From (0, 20) an offset of (5, -3) gives (5, 17) each time.
    itemIconRect->SetAnchoredPosition(_initialIconPosition + Vector2(orientation.Offset().x, orientation.Offset().y));
    if (dynamic_cast<const HomeDecorationData*>(data.Get())) {
        toolImage->GetObject()->SetActive(false);
    } else if (!dynamic_cast<const HomeRefineryData*>(data.Get())) {
        toolImage->SetSprite(data->ToolSprite());
        toolImage->GetObject()->SetActive(static_cast<bool>(data->ToolSprite()));
    }
    button->Enable(false);
    owned = SaveManager::I->Home()->GetOwnedItem(Key());
    // The cost has to be set before Refresh, which asks it whether the item is free or affordable.
    _cost.Set(std::vector<ResourceInfo>(data->ShopRequirements().begin(), data->ShopRequirements().end()),
              data->ShopRequiredTickets());
    // Whatever the item costs, its look follows every change of what it costs: a resource price with its ticket
    // alternative listens to the resources.
    if (!owned && !data->IsIAP() && !data->IsEvent() && !data->IsPrestigeReward())
        _cost.Subscribe(this, {this, &HomeShopCard::Refresh});
    Refresh();
    if (select) homeShopScreen->SelectCard(this, false, true);
    PlayAppearAnimation();
}

void HomeShopCard::Refresh() {
    if (!_data) return;
    if (owned) {
        // Refresh skips the tests of level and prestige for an owned item, so the flags are set by
        // hand and keep no values from the time before the claim.
        planetUnlocked = prestigeUnlocked = true;
        return ShowOwnedLook();
    }
    const Asset<LevelRecord> level = _data->ShopRequiredLevel();
    // An item without a required level counts as unlocked on this side.
    planetUnlocked = !level || SaveManager::I->Game()->LevelUnlocked(level->saveID);
    const int prestigeLevel = _data->ShopRequiredPrestigeLevel();
    // Reaching the level is enough: an item that needs 5 is closed at prestige 4 and open at 5.
    prestigeUnlocked = SaveManager::I->Prestige()->PrestigeLevel() >= prestigeLevel;
    // The badge text is written only for a real requirement. Select shows the badge under the same
    // condition, so text left by an earlier item stays hidden.
    if (prestigeLevel > 0) {
        prestigeTitleText->SetText(fmt::format("{0}", prestigeLevel));
        prestigeTitleText->SetColor(_data->IsPurchasablePassReward() ? premiumPrestigeColor : baseColor);
    }
    if (Locked()) return ShowLockedLook();
    // Takes off the greyscale that ShowLockedLook may have put on before the item was unlocked.
    itemIconImage->SetMaterial(nullptr);
    // The order matters: ShowPriceLook picks its sprites by the flag that this call sets.
    UpdateAvailability();
    ShowPriceLook();
}

void HomeShopCard::UpdateAvailability() {
    available = true;
    if (!_data) return;
    // A store item leaves with available still true, which gives it the available look. It is not
    // a licence to claim, so SelectButton tests IsIAP before available.
    if (_data->IsIAP()) return requirementsTitleText->SetText(Localize("BUY"));
    if (_cost.Free()) return requirementsTitleText->SetText(Localize("claim"));
    // Known at once from what is held; only the text waits for its icons.
    available = _cost.Affordable();
    const int setup = _setupCount;
    // The predicate ties the text to this binding, so prices whose icons load late are not written
    // over another item's.
    _cost.WriteText(availableColor, unavailableColor, requirementsTitleText, {},
                    [this, setup] { return setup == _setupCount; });
}

void HomeShopCard::ShowPlaceholderLook() {
    // Select hides the background, and Clear drops the selected flag without going through
    // Deselect, so it has to be switched on again here.
    backgroundImage->GetObject()->SetActive(true);
    backgroundImage->SetSprite(_initialBackgroundSprite);
    const bool premium = homeShopScreen && homeShopScreen->PremiumTabSelected();
    backgroundImage->SetColor(premium ? initialPremiumColor : _initialBackgroundColor);
    itemIconImage->SetMaterial(nullptr);
    itemIconRect->SetLocalEulerAngles(_initialIconRotation);
    itemIconRect->SetLocalScale(_initialIconScale);
    itemIconRect->SetAnchoredPosition({_initialIconPosition.x, 0});
    tileIconShadowImage->GetObject()->SetActive(false);
    toolImage->GetObject()->SetActive(false);
    prestigeHolder->SetActive(false);
    requirementHolder->SetActive(false);
}

void HomeShopCard::ShowOwnedLook() {
    backgroundImage->SetSprite(backgroundSpriteOwned);
    backgroundImage->SetColor(Color::WHITE);
    itemIconImage->SetMaterial(nullptr);
    requirementBackgroundImage->SetSprite(requirementsBackgroundSpriteOwned);
    requirementsTitleText->SetText(Localize("homeShopSelect"));
    // A claim happens on a selected card, where Select may have shown the prestige badge. Once the
    // item is owned the requirement no longer matters. Deselect already hides the badge on other
    // cards.
    if (selected) prestigeHolder->SetActive(false);
}

void HomeShopCard::ShowLockedLook() {
    backgroundImage->SetSprite(_initialBackgroundSprite);
    const bool premium = homeShopScreen->PremiumTabSelected();
    backgroundImage->SetColor(premium ? initialPremiumColor : _initialBackgroundColor);
    itemIconImage->SetMaterial(grayscaleMaterial);
    requirementBackgroundImage->SetSprite(_initialRequirementSprite);
    available = false;
    const int setup = _setupCount;
    // The lock text refers to the sprite asset by name, so it is written only after that asset has
    // loaded. If the card was bound anew or cleared meanwhile, the text is dropped.
    AssetManager::LoadSpriteAsset(LOCK_SPRITE_ASSET, {this, [this, setup](auto) {
                                                          if (setup == _setupCount)
                                                              requirementsTitleText->SetText(LOCK_TEXT);
                                                      }});
}

// Relies on available being up to date. The card's background differs by tab and by availability,
// four sprites in all, while the background of the requirement follows availability alone.
void HomeShopCard::ShowPriceLook() {
    const bool premium = homeShopScreen->PremiumTabSelected();
    if (available) {
        backgroundImage->SetSprite(premium ? backgroundSpriteAvailablePremium : backgroundSpriteAvailable);
        requirementBackgroundImage->SetSprite(requirementsBackgroundSpriteAvailable);
    } else {
        backgroundImage->SetSprite(premium ? backgroundSpriteUnlockedPremium : backgroundSpriteUnlocked);
        requirementBackgroundImage->SetSprite(_initialRequirementSprite);
    }
    backgroundImage->SetColor(Color::WHITE);
}

void HomeShopCard::Clear(const Asset<Sprite>& itemIconSprite) {
    button->Disable(false);
    // Counts as a new binding too: a price or lock text still on its way must not appear on the
    // empty card.
    ++_setupCount;
    itemIconImage->SetSprite(itemIconSprite);
    itemIconImage->SetAlpha(PLACEHOLDER_ALPHA);
    _cost.Unsubscribe(this);
    _data = nullptr;
    _key.clear();
    // With selected reset here, a card cleared while selected can be selected again; otherwise the
    // guard in Select would turn the call away.
    owned = selected = available = planetUnlocked = prestigeUnlocked = false;
    ShowPlaceholderLook();
}

void HomeShopCard::Select() {
    // The icon is raised relative to where it stands, so a second call without this guard would
    // raise it twice.
    if (selected) return;
    selected = true;
    backgroundImage->GetObject()->SetActive(false);
    tileIconShadowRect->SetAnchoredPosition({_initialShadowPosition.x, tileIconSelectedPosition});
    const Vector2 icon = itemIconRect->AnchoredPosition();
    // With the icon at y = 20 and a shift of 15 it goes to 35. Deselect does not subtract the 15
    // but computes the resting place afresh from the recorded position and the item's offset.
    itemIconRect->SetAnchoredPosition({icon.x, icon.y + itemIconSelectedPosition});
    prestigeHolder->SetActive(_data && !owned && _data->ShopRequiredPrestigeLevel() > 0);
    requirementHolder->SetActive(true);
}

void HomeShopCard::Deselect() {
    if (!selected) return;
    selected = false;
    backgroundImage->GetObject()->SetActive(true);
    tileIconShadowRect->SetAnchoredPosition(_initialShadowPosition);
    // A card without an item has no offset and returns to the recorded position itself.
    const Vector3 offset = _data ? _data->IconOrientation().Offset() : Vector3(0);
    itemIconRect->SetAnchoredPosition(_initialIconPosition + Vector2(offset.x, offset.y));
    prestigeHolder->SetActive(false);
    requirementHolder->SetActive(false);
}

void HomeShopCard::PlayAppearAnimation() {
    _appearProcess.Run(TransitionLocalScale(rect, appearCurve, {}, CustomTransition::Type::Linear).GetTransition(true));
}

void HomeShopCard::ShowInfo(const std::string& text) {
    infoPopup->Show(text);
}

// The first press only selects, and hides a ticket button left open by another card. On a selected
// card the tests run from what no price can solve down to the price itself, and the first that
// fits gives the answer.
void HomeShopCard::SelectButton() {
    if (!_data) return;
    if (!selected) {
        homeShopScreen->SelectCard(this, true, false);
        homeShopScreen->TicketPriceButton()->Hide();
        return;
    }
    if (owned) return ChooseOwned();
    // The subscription covers the cost but not levels or prestige, so the flags are derived again
    // before they are judged.
    Refresh();
    const HomeItemData& data = *_data;
    // Event items and prestige rewards come before the planet and prestige tests, because they are
    // locked even when both of those pass.
    if (data.IsEvent()) return ShowInfo(Localize("unlockInEventPass"));
    if (data.IsPrestigeReward()) return GameUI::I->OpenScreen(GameScreenType::Prestige);
    if (!planetUnlocked) return ShowInfo(Localize("unlock") + " " + PlanetTitle(data.ShopRequiredLevel()));
    if (!prestigeUnlocked) return ShowInfo(Localize("prestigeLevelTooLow"));
    // Must stay ahead of the next line: available is true for a store item, which would otherwise
    // go straight to Claim.
    if (data.IsIAP()) return OpenOfferPopUp();
    if (available) return Claim(false);
    // From here on the price cannot be met. A price in tickets alone leads to the ticket pop-up,
    // resources with a ticket alternative bring up the ticket button, and resources alone end in
    // the message at the bottom.
    if (_cost.RequiredTickets() > 0 && !_cost.HasResources())
        return GameUI::I->popPopUpManager->OpenTicketPopUp(true, TICKET_POPUP_ORDER);
    if (_cost.RequiredTickets() > 0) {
        const Vector3 at = rect->Position();
        // Over a card of the panel's top row the button would cover the tabs: it comes down to the panel's edge.
        const Ref<::TicketPriceButton> ticketButton = homeShopScreen->TicketPriceButton();
        // The button may still be scaled away, so its height is measured at the card's scale.
        const std::array<Vector3, 4> corners = rect->WorldCorners();
        // World height per unit of the rect's own height: a card 2 high in the world with a rect
        // of 200 gives 0.01, so a button of 100 has a half height of 0.5. A rect without height
        // gives 0 and avoids the division.
        const float scale = rect->GetRect().height > 0 ? (corners[1].y - corners[0].y) / rect->GetRect().height : 0;
        const float half = RectOf(ticketButton->GetObject())->GetRect().height * 0.5f * scale;
        // The room left above the card's position. With the panel's top at 4, a half height of 0.5
        // and the card at 3.2 it is 0.3, and the button rises by 0.3. A card at 1 has 2.5 and gets
        // the full offset of 1; a card at 3.8 has -0.3 and gets 0.
        const float highest = homeShopScreen->PanelTop() - half - at.y;
        ticketButton->Show(rect, _cost.RequiredTickets(), {at.x, at.y}, {this, &HomeShopCard::OnTicketButtonSelect},
                           std::max(0.0f, std::min(TICKET_BUTTON_OFFSET, highest)));
        return;
    }
    ShowInfo(Localize("missingResources"));
}

// Saves the choice before the screen is left, so it holds even when no editor tab opens
// afterwards.
void HomeShopCard::ChooseOwned() {
    HomeSave& home = *SaveManager::I->Home();
    home.SelectItem(Key());
    home.Save(true);
    const HomeEditorTabType addTab = AddTabOf(*_data);
    // The action captures only the tab, by value, and looks up the level, planet and tile when it
    // runs. It must not use the card, as it is bound to no owner.
    homeShopScreen->Exit(Action<>::Unowned([addTab] {
        const Ref<Level> level = LevelManager::CurrentLevel;
        const Ref<HomePlanet> planet = level ? level->GetHomePlanet() : nullptr;
        const Ref<HomeGroundTile> tile = planet ? planet->SelectedGroundTile() : nullptr;
        // The tab opens only for a selected hexagon tile whose data has no category. In other
        // cases the shop just closes.
        if (!tile || tile->Type() != GroundTileType::Hexagon || !tile->Data() ||
            tile->Data()->Category() != HomeEditorCategory::None)
            return;
        if (const auto editor = GameUI::I->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor))
            editor->OpenTab(addTab, {.fromShop = true}, {});
    }));
}

void HomeShopCard::OnTicketButtonSelect() {
    // The button has taken the tickets; the claim takes the resources of the price as far as they are held.
    Claim(true);
    homeShopScreen->TicketPriceButton()->Hide();
}

// Settles the price in one of two ways and then records the item as owned. With ticketsPaid the
// tickets are already gone, so they are only reported; without it the card takes the payment
// itself.
void HomeShopCard::Claim(bool ticketsPaid) {
    if (!ticketsPaid) {
        // The price is tested again at the press: a player who is short gets nothing.
        if (!_cost.Free() && !_cost.Affordable()) return Refresh();
        // Resources come first when the price has them. A price in tickets alone is taken and
        // reported here, and a free item passes both branches without payment.
        if (_cost.HasResources()) {
            _cost.Pay(PAYMENT_PLACE);
        } else if (const int tickets = _cost.RequiredTickets(); tickets > 0) {
            SaveManager::I->Game()->RemoveTickets(tickets);
            Analytics::AnalyticsTracker::TrackHardOutcome(tickets, TICKET_PLACE);
        }
    } else {
        Analytics::AnalyticsTracker::TrackHardOutcome(_cost.RequiredTickets(), TICKET_PLACE);
        _cost.TakeResources(PAYMENT_PLACE);
    }
    // Set before Refresh, which then shows the owned look and no longer asks for the price.
    owned = true;
    _cost.Unsubscribe(this);
    HomeSave& home = *SaveManager::I->Home();
    home.AddOwnedItem(Key(), true);
    // The item is saved before the sound and the effect, so ownership does not depend on the
    // presentation.
    home.Save(true);
    Refresh();
    if (SoundManager::I) SoundManager::I->ConfirmedPurchace();
    EffectManager::Spawn(buyEffects, {rect->Position(), rect->Rotation(), rect}, true);
    homeShopScreen->UpdateResourceText(this);
}

void HomeShopCard::OpenOfferPopUp() {
    const Asset<HomePlanetOfferData> offer = AssetManager::IAPShop().GetHomePlanetOfferByType(_data->OfferType());
    // Without an offer for this type the press has no effect.
    if (!offer) return;
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::HomePlanetOffer, PopUpManager::DEFAULT_DELAY,
                                                   {this,
                                                    [offer](Ref<PopUp> popUp) {
                                                        // The pop-up is set up when the sequence hands it
                                                        // over, which may be after this method has returned;
                                                        // the offer is therefore captured by value.
                                                        if (const auto homeOffer = popUp.As<HomePlanetOfferPopUp>())
                                                            homeOffer->Setup(offer, nullptr,
                                                                             ForcePurchaseKeyType::None);
                                                    }},
                                                   OFFER_POPUP_ORDER);
}
