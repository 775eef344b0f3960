/*
 * Builds the selected ground tile, either against the tile's own cost or by buying an extra tile
 * with tickets. The tab sets up both cards and decides whether the extra-tiles card stands beside
 * the build card or the build card stands alone in the centre. The build card is held back by the
 * planet's tile limit first and by its cost second; when the limit is reached it points to the
 * extra tiles or to prestige. Both cards finish by building on the selected tile, opening the tab
 * that belongs to it and raising the level's build event, while tutorial steps may replace the
 * opening of the tab.
 */
#include "home/editor/home_editor_build_tab.h"

#include "home/tutorial/home_tutorial_manager.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/ground_tile_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remote_faults.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(HomeEditorBuildTab, HomeEditorTab);
REGISTER_COMPONENT(HomeEditorBuildTabCard);
REGISTER_COMPONENT(HomeEditorAdditionalTilesCard);

namespace {

// Stands in when the configured list is empty, or when its entry is not a number or is below 0.
constexpr int FALLBACK_TILE_PRICE = 20;
constexpr int TICKET_POPUP_ORDER = 30;
constexpr float TICKET_BUTTON_OFFSET = 1.5f;
constexpr char BUILD_PLACE[] = "Home Editor build";

// Stages are compared by order, so each stage before the completed one counts as tutorial.
bool InTutorial() {
    return SaveManager::I->Home()->TutorialStage() < HomeSave::TUTORIAL_STAGE_COMPLETED;
}

// Does nothing while there is no game UI or it has no popup manager.
void OpenTicketOffer() {
    if (GameUI::I && GameUI::I->popPopUpManager) GameUI::I->popPopUpManager->OpenTicketPopUp(true, TICKET_POPUP_ORDER);
}

}  // namespace

// The tab

void HomeEditorBuildTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("buildCard", buildCard);
    fields("additionalTilesCard", additionalTilesCard);
    fields("infoPopup", infoPopup);
    fields("buildCardOffset", buildCardOffset);
}

// Each extra tile already bought moves one entry along the list, and the last entry holds from
// then on. With "5; 10; 15", no tile bought costs 5, one bought costs 10, and seven bought are
// clamped to index 2 and cost 15. The empty list is ruled out first because the clamp needs an
// upper bound of at least 0.
int HomeEditorBuildTab::GetCurrentAdditionalTilePrice() {
    const std::vector<std::string> prices = Split(Remotes::Config().homePlanetAdditionalTilePrice, ';');
    if (prices.empty()) return FALLBACK_TILE_PRICE;
    const int bought = SaveManager::I->Home()->AdditionalTiles();
    const std::string& entry = prices[std::clamp(bought, 0, static_cast<int>(prices.size()) - 1)];
    // Blanks around an entry, as in "5; 10; 15", are part of the list's spelling, not of the price.
    const std::optional<int> parsed = ParseInt(Trim(entry));
    if (!parsed) return FALLBACK_TILE_PRICE;
    const int price = *parsed;
    // A price of 0 passes and is returned as it stands; -5 is replaced by 20.
    if (price < 0) {
        // Once for each bad price in a run of the game.
        if (ProcessWide<RemoteFaults>().IsNew("home/homePlanetAdditionalTilePrice", entry, true))
            Log::Warning("An extra tile price below 0 ({}) is replaced by {}", price, FALLBACK_TILE_PRICE);
        return FALLBACK_TILE_PRICE;
    }
    return price;
}

// With a maximum of 3, the card is offered after 2 purchases and no longer after 3.
bool HomeEditorBuildTab::AdditionalTilesAvailable() const {
    return SaveManager::I->Home()->AdditionalTiles() < Remotes::Config().homePlanetAdditionalTileCountMax;
}

// The build card starts in the centre; Setup moves it aside once the second card is there.
void HomeEditorBuildTab::Initialize(Ref<HomeEditorScreen> screen) {
    HomeEditorTab::Initialize(screen);
    buildCard->Initialize(screen, this);
    additionalTilesCard->Initialize(screen, this);
    MoveBuildCard(true);
}

// Moves the card sideways only and keeps its height.
void HomeEditorBuildTab::MoveBuildCard(bool center) {
    const Ref<RectTransform> rect = buildCard->Rect();
    rect->SetAnchoredPosition({center ? 0 : buildCardOffset, rect->AnchoredPosition().y});
}

void HomeEditorBuildTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    // Without a selected tile the hexagon's data is used, so the card still has something to show.
    const bool pentagon = tile && tile->Type() == GroundTileType::Pentagon;
    buildCard->Setup(pentagon ? _homeEditorScreen->PentagonTileData() : _homeEditorScreen->HexagonTileData());
    additionalTilesCard->Setup();
    if (AdditionalTilesAvailable() && !InTutorial()) {
        // The build card moves aside in the callback, when the ticket sprite has loaded and the
        // second card is enabled. Until then it keeps its place, so no gap opens beside it.
        additionalTilesCard->Show({this, [this] { MoveBuildCard(false); }});
        return;
    }
    additionalTilesCard->Hide(false);
    MoveBuildCard(true);
    // Reached during the tutorial because the condition above is false then, whatever number of
    // extra tiles is left.
    HomeTutorialManager::Advance(HomeTutorialSteps::OpenFirstTreeTileBuildTab, HomeTutorialSteps::BuildFirstTreeTile);
}

void HomeEditorBuildTab::ShowTileBuildingUnavailable() {
    _homeEditorScreen->ProgressBarTextPopAnimation();
    infoPopup->Show(Localize("increasePrestige"));
}

// The build card

void HomeEditorBuildTabCard::Describe(Fields& fields) {
    fields("rect", rect);
    fields("infoPopup", infoPopup);
    fields("backgroundImage", backgroundImage);
    fields("tileIconRect", tileIconRect);
    fields("tileIconImage", tileIconImage);
    fields("prestigeHolder", prestigeHolder);
    fields("prestigeBackgroundImage", prestigeBackgroundImage);
    fields("prestigeTitleText", prestigeTitleText);
    fields("requirementHolder", requirementHolder);
    fields("requirementBackgroundImage", requirementBackgroundImage);
    fields("requirementsTitleText", requirementsTitleText);
    fields("titleText", titleText);
    fields.Inspect("available", _available);
    fields.Method("SelectButton", &HomeEditorBuildTabCard::SelectButton);
}

void HomeEditorBuildTabCard::Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorBuildTab> tab) {
    _homeEditorScreen = screen;
    _homeEditorBuildTab = tab;
    // The layout height becomes the raised position of the icon, so it has to be read before
    // PlaceIcon first moves it.
    _initialTileIconPosition = tileIconRect->AnchoredPosition().y;
}

// The tutorial clears the cost and sets the prestige to 0, which hides the badge further down.
// Outside it, both come from the tile's data. The cost must be filled before Refresh reads it.
void HomeEditorBuildTabCard::Setup(Asset<GroundTileData> data) {
    _data = data;
    if (InTutorial()) {
        _cost.Clear();
        _prestigeAmount = 0;
    } else {
        _prestigeAmount = data->PrestigeAmount();
        _cost.Set(data->GetRequirementTier());
    }
    tileIconImage->SetSprite(data->GetSprite());
    titleText->SetText(data->Title());
    if (_prestigeAmount >= 1) {
        prestigeHolder->SetActive(true);
        // A copy for the callback, so the text shows the amount of this Setup even if the member
        // changes while the sprite loads.
        const int prestige = _prestigeAmount;
        AssetManager::LoadSpriteAsset(
            "SpriteAssets/UI/Prestige.asset",
            {this, [this, prestige](auto) {
                 prestigeTitleText->SetText(fmt::format("+{0}<sprite=\"Prestige\" index=\"0\">", prestige));
             }});
    } else {
        prestigeHolder->SetActive(false);
    }
    // The first painting is done by hand; later ones come from changes in the cost.
    Refresh();
    _cost.Subscribe(this, {this, &HomeEditorBuildTabCard::Refresh});
}

// Ends the subscription made in Setup, so a card that is switched off is not repainted by its
// cost.
void HomeEditorBuildTabCard::OnDeactivated() {
    _cost.Unsubscribe(this);
    Component::OnDeactivated();
}

// Painting is passed as the callback because it needs the availability that is settled just
// before.
void HomeEditorBuildTabCard::Refresh() {
    UpdateAvailability({this, [this] {
                            _homeEditorScreen->PaintCard(_available, {backgroundImage},
                                                         {prestigeBackgroundImage, requirementBackgroundImage});
                        }});
}

// The icon is raised when the requirement is shown below it and goes to height 0 when the
// requirement is hidden. Its x never changes here.
void HomeEditorBuildTabCard::PlaceIcon(bool raised) {
    tileIconRect->SetAnchoredPosition({tileIconRect->AnchoredPosition().x, raised ? _initialTileIconPosition : 0});
}

// Tests the tile limit, then a free cost, then a cost to be paid. The limit comes first, so a free
// tile shows the lock too once the limit is reached. A missing planet counts as no limit. The
// callback runs once on each path, after the availability is set.
void HomeEditorBuildTabCard::UpdateAvailability(Action<> callback) {
    const Ref<HomePlanet> planet = _homeEditorScreen->GetHomePlanet();
    if (planet && !planet->TileBuildingAvailable()) {
        _available = false;
        PlaceIcon(true);
        requirementHolder->SetActive(true);
        AssetManager::LoadSpriteAsset(
            "SpriteAssets/UI/Lock.asset",
            {this, [this](auto) { requirementsTitleText->SetText("<size=80><sprite=\"Lock\" index=0>"); }});
        return callback();
    }
    if (_cost.Free()) {
        _available = true;
        PlaceIcon(false);
        requirementHolder->SetActive(false);
        return callback();
    }
    // Whether it can be paid is known now; the text follows once its icons have loaded.
    _available = _cost.Affordable();
    PlaceIcon(true);
    requirementHolder->SetActive(true);
    // No callback is needed for the text, since the holder is already visible and the colours do
    // not depend on it.
    _cost.WriteText(_homeEditorScreen, requirementsTitleText, {});
    callback();
}

// Works out the limit and the cost again at the press, as either may have changed since the card
// was painted. A tile that can be had is paid for and built. Otherwise the answer depends on
// whether the limit or the cost stands in the way.
void HomeEditorBuildTabCard::SelectButton() {
    const Ref<HomePlanet> planet = _homeEditorScreen->GetHomePlanet();
    const bool capped = planet && !planet->TileBuildingAvailable();
    _available = !capped && (_cost.Free() || _cost.Affordable());
    if (_available) {
        // A free tile skips Pay, and a failed payment leaves the ground as it was.
        if (!_cost.Free() && !_cost.Pay(BUILD_PLACE)) return;
        return Select();
    }
    if (!capped) {
        // A shortfall has three outcomes: with no tickets required there is only the message, a
        // cost without resources opens the ticket offer, and the rest show the ticket price button
        // at this card.
        if (_cost.RequiredTickets() == 0) return infoPopup->Show(Localize("missingResources"));
        if (!_cost.HasResources()) return OpenTicketOffer();
        const Vector3 at = rect->GetTransform()->Position();
        _homeEditorScreen->GetTicketPriceButton()->Show(rect, _cost.RequiredTickets(), {at.x, at.y},
                                                        {this, &HomeEditorBuildTabCard::OnTicketButtonSelect},
                                                        TICKET_BUTTON_OFFSET);
        return;
    }
    // At the limit, the way on is an extra tile while some can still be bought, and more prestige
    // after that.
    if (_homeEditorBuildTab->AdditionalTilesAvailable()) {
        _homeEditorBuildTab->AdditionalTilesCard()->Pop();
    } else {
        _homeEditorBuildTab->ShowTileBuildingUnavailable();
    }
    // Follows both branches above, once the sprite for the text has loaded.
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/Prestige.asset",
                                  {this, [this](auto) {
                                       infoPopup->Show("<size=125%>" + Localize("claimin") + "<br>" +
                                                       Localize("prestigescreen") + " <sprite=\"Prestige\" index=0>");
                                   }});
}

// The button is hidden even when Select returns early for want of a tile.
void HomeEditorBuildTabCard::OnTicketButtonSelect() {
    Select();
    _homeEditorScreen->GetTicketPriceButton()->Hide();
}

// Takes no payment; SelectButton pays before it calls this. The tile is built first, then the
// event is raised, and the tab type is read from the tile after that, so it answers for the ground
// as built.
void HomeEditorBuildTabCard::Select() {
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    if (!tile) return;
    _homeEditorScreen->BuildSelectedTile(_data, true, -1);
    if (const Ref<HomeLevel> level = HomeLevel::Current()) level->OnHomeTileBuild.Raise();
    if (!InTutorial()) {
        _homeEditorScreen->OpenTab(tile->GetEditorTabType(), {.animate = true}, {});
        return;
    }
    using Step = HomeTutorialSteps;
    // The steps are tried in order and the first that advances ends the chain, so one build moves
    // the tutorial by one step. These three steps open no tab.
    if (HomeTutorialManager::Advance(Step::BuildTileFirst, Step::SelectTileSecond) ||
        HomeTutorialManager::Advance(Step::BuildTileSecond, Step::ReachTileFlag) ||
        HomeTutorialManager::Advance(Step::BuildFirstTreeTile, Step::SelectSecondTreeTile)) {
        return;
    }
    // This step advances before the tab opens. The worker's step below does it the other way
    // round, so its category step begins with the tab already asked for.
    if (HomeTutorialManager::At(Step::BuildSecondTreeTile)) {
        HomeTutorialManager::Advance(Step::BuildSecondTreeTile, Step::OpenPrestigeTwo);
        _homeEditorScreen->OpenTab(tile->GetEditorTabType(), {.animate = true}, {});
    } else if (HomeTutorialManager::At(Step::BuildLumberWorkerTile)) {
        _homeEditorScreen->OpenTab(tile->GetEditorTabType(), {}, {});
        HomeTutorialManager::Advance(Step::BuildLumberWorkerTile, Step::SelectLumberWorkerCategory);
    }
}

// The extra-tiles card

void HomeEditorAdditionalTilesCard::Describe(Fields& fields) {
    fields("rect", rect);
    fields("button", button);
    fields("backgroundImage", backgroundImage);
    fields("prestigeBackgroundImage", prestigeBackgroundImage);
    fields("requirementBackgroundImage", requirementBackgroundImage);
    fields("requirementsTitleText", requirementsTitleText);
    fields("supplyBackgroundImage", supplyBackgroundImage);
    fields("supplyTitleText", supplyTitleText);
    fields("backgroundPrimaryAvailable", backgroundPrimaryAvailable);
    fields("backgroundSecondaryAvailable", backgroundSecondaryAvailable);
    fields("backgroundTertiaryAvailable", backgroundTertiaryAvailable);
    fields("backgroundTertiaryUnavailable", backgroundTertiaryUnavailable);
    fields.Method("SelectButton", &HomeEditorAdditionalTilesCard::SelectButton);
}

void HomeEditorAdditionalTilesCard::Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorBuildTab> tab) {
    _homeEditorScreen = screen;
    _homeEditorBuildTab = tab;
}

void HomeEditorAdditionalTilesCard::Setup() {
    // Removing first keeps a single registration when Setup runs again without a deactivation in
    // between.
    EventManager::Events.TicketCountChanged.Remove(this, &HomeEditorAdditionalTilesCard::UpdateAvailability);
    EventManager::Events.TicketCountChanged.Add(this, &HomeEditorAdditionalTilesCard::UpdateAvailability);
}

// Takes the card off the global event, which would otherwise still call it after it is switched
// off.
void HomeEditorAdditionalTilesCard::OnDeactivated() {
    EventManager::Events.TicketCountChanged.Remove(this, &HomeEditorAdditionalTilesCard::UpdateAvailability);
    Component::OnDeactivated();
}

// Everything waits for the ticket sprite: the colours, the price, the count and the button. The
// caller's callback comes last, so it finds the card complete. It is captured by value because
// Show has returned by then.
void HomeEditorAdditionalTilesCard::Show(Action<> callback) {
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/Ticket.asset",
        {this, [this, callback](auto) {
             UpdateAvailability();
             requirementsTitleText->SetText(
                 MathExt::FormatNumber(HomeEditorBuildTab::GetCurrentAdditionalTilePrice(), RoundingType::Down) +
                 "<sprite=\"Ticket\" index=0>");
             // One tile bought of a maximum of 3 reads "1/3".
             supplyTitleText->SetText(fmt::format("{0}/{1}", SaveManager::I->Home()->AdditionalTiles(),
                                                  Remotes::Config().homePlanetAdditionalTileCountMax));
             button->Enable(true, true);
             callback();
         }});
}

void HomeEditorAdditionalTilesCard::Hide(bool animate) {
    button->Disable(animate, true);
}

// Called from Show and on each change of the ticket count. The price is read anew, as it rises or
// falls along the list with the tiles bought. Holding exactly the price is enough.
void HomeEditorAdditionalTilesCard::UpdateAvailability() {
    const bool affordable =
        SaveManager::I->Game()->RewardTickets() >= HomeEditorBuildTab::GetCurrentAdditionalTilePrice();
    if (!affordable) {
        backgroundImage->SetSprite(_homeEditorScreen->BackgroundPrimaryUnavailable());
        prestigeBackgroundImage->SetSprite(_homeEditorScreen->BackgroundSecondaryUnavailable());
        requirementBackgroundImage->SetSprite(_homeEditorScreen->BackgroundSecondaryUnavailable());
        supplyBackgroundImage->SetSprite(backgroundTertiaryUnavailable);
        supplyBackgroundImage->SetColor(_homeEditorScreen->OutOfStockColor());
        return;
    }
    backgroundImage->SetSprite(backgroundPrimaryAvailable);
    prestigeBackgroundImage->SetSprite(backgroundSecondaryAvailable);
    requirementBackgroundImage->SetSprite(backgroundSecondaryAvailable);
    supplyBackgroundImage->SetSprite(backgroundTertiaryAvailable);
    // White takes the place of the out-of-stock colour, which the branch above may have left on
    // the image.
    supplyBackgroundImage->SetColor(Color(1, 1, 1, 1));
}

// Draws the eye to the card when a press on the build card meets the tile limit.
void HomeEditorAdditionalTilesCard::Pop() {
    CustomAnimator::Play(this, TransitionLocalScale(rect, AssetManager::Curves().buttonPop), _routines);
}

void HomeEditorAdditionalTilesCard::SelectButton() {
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    // Tested before tickets are taken, so nothing is paid without a tile to build on.
    if (!tile) return;
    // Read once and kept, because the purchase below moves the list on to its next entry: the
    // amount tested must be the amount removed.
    const int price = HomeEditorBuildTab::GetCurrentAdditionalTilePrice();
    if (SaveManager::I->Game()->RewardTickets() < price) return OpenTicketOffer();
    // The price and the tile it buys are recorded in the same frame.
    SaveManager::I->Game()->RemoveTickets(price);
    SaveManager::I->Home()->IncreaseAdditionalTiles(1);
    // The planet's limit is refreshed after the count has gone up and before the tile is built, so
    // the new tile falls under the raised limit.
    if (const Ref<HomePlanet> planet = _homeEditorScreen->GetHomePlanet()) planet->RefreshMaxTileCount();
    _homeEditorScreen->RefreshProgressBar();
    _homeEditorScreen->ProgressBarTextPopAnimation();
    if (SoundManager::I) SoundManager::I->ConfirmedPurchace();
    _homeEditorScreen->BuildSelectedTile(tile->Type() == GroundTileType::Pentagon
                                             ? _homeEditorScreen->PentagonTileData()
                                             : _homeEditorScreen->HexagonTileData(),
                                         true, -1);
    // The tab is opened after the build, so its type comes from the built tile. The build event
    // follows here, whereas the build card raises it before opening a tab.
    _homeEditorScreen->OpenTab(tile->GetEditorTabType(), {.animate = true}, {});
    if (const Ref<HomeLevel> level = HomeLevel::Current()) level->OnHomeTileBuild.Raise();
}
