/*
 * Lists what the home workers have delivered to their bases, one card per resource type, and
 * passes it to the player plain or multiplied. Setup takes a snapshot of the piles in two maps:
 * totals per type for the cards and the reward, and amounts per worker for emptying the bases. It
 * has to run before Open, which pauses the pawns of the level that Setup stored. Both buttons
 * share one latch and lead to CollectResources, a routine run by GameUI because it goes on after
 * the gameplay screen has opened.
 */
#include "home/planet/home_resource_screen.h"

#include <algorithm>
#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "characters/config/pawn_data.h"
#include "characters/player/player.h"
#include "characters/workers/slave.h"
#include "characters/workers/slave_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "foundation/utilities/curves.h"
#include "foundation/utilities/math_ext.h"
#include "home/level/home_level.h"
#include "home/planet/home_planet.h"
#include "home/tiles/home_ground_tile.h"
#include "home/workers/home_slave_base.h"
#include "persistence/records/game_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

REGISTER_COMPONENT(HomeResourceCard);
REGISTER_COMPONENT(HomeResourceScreen, GameScreen);

namespace {

std::string WithSuffix(double amount) {
    return MathExt::GetNumberWithSuffix(amount, 1, false, -1, false, RoundingType::Default);
}

/// Scales a card from `from` back to 1 over `duration` unscaled seconds.
Routine ScaleBack(Ref<Transform> card, float from, float duration) {
    float elapsed = 0;
    // A duration of 0 skips the loop, so the division below is not reached with it.
    while (card && elapsed < duration) {
        const float scale = from + (1 - from) * Curves::smooth.Evaluate(elapsed / duration);
        card->SetLocalScale(Vector3(scale));
        co_yield Wait::NextFrame();
        elapsed += Time::UnscaledDelta();
    }
    // The loop ends without a step at the full duration, so the last scale it set may still be off
    // 1.
    if (card) card->SetLocalScale(Vec3::ONE);
}

}  // namespace

// A card

void HomeResourceCard::Describe(Fields& fields) {
    fields("resourceIcon", resourceIcon);
    fields("resourceText", resourceText);
    fields("multiplierParticles", multiplierParticles);
    fields.Inspect("amount", amount);
}

void HomeResourceCard::Setup(ResourceType type, int value) {
    // Stored before the load is asked for, because the record's callback reads this field when it
    // writes the text.
    amount = value;
    Icons::LoadResource(type, ResourcePicture::Icon, this,
                        {this, [this](Asset<Sprite> sprite) { resourceIcon->SetSprite(sprite); }},
                        {this, [this](const Asset<ResourceData>&) { resourceText->SetText(WithSuffix(amount)); }});
}

// Works from the stored amount and leaves it as it is, so calls do not compound: an amount of 50
// with a modifier of 2 shows 100, however often it is called.
void HomeResourceCard::SetMultiplier(float modifier) {
    resourceText->SetText(WithSuffix(static_cast<double>(amount) * modifier));
    if (multiplierParticles) multiplierParticles->Play();
}

// The screen

void HomeResourceScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("watchAdInfoPopup", watchAdInfoPopup);
    fields("resourcePanelRect", resourcePanelRect);
    fields("resourcePanelRowsMax", resourcePanelRowsMax);
    fields("resourcePanelBaseHeight", resourcePanelBaseHeight);
    fields("scrollRect", scrollRect);
    fields("scrollContentRect", scrollContentRect);
    fields("gridLayoutGroup", gridLayoutGroup);
    fields("watchAdRibbonImage", watchAdRibbonImage);
    fields("titleText", titleText);
    fields("resourceText", resourceText);
    fields("watchAdTicketText", watchAdTicketText);
    fields("watchAdPercentText", watchAdPercentText);
    fields("homeResourceCardTemplate", homeResourceCardTemplate);
    fields("preloadedHomeResourceCards", preloadedHomeResourceCards);
    fields("cardScaleMultiplier", cardScaleMultiplier);
    fields("scaleReturnDuration", scaleReturnDuration);
    fields("delayBetweenNextScale", delayBetweenNextScale);
    fields("delayBeforeScreenClose", delayBeforeScreenClose);
    fields.Inspect("collectButtonPressed", _collectButtonPressed);
    fields.Inspect("resourceTypeCount", _resourceTypeCount);
    fields.Inspect("resourceAmountTotal", _resourceAmountTotal);
    fields.Inspect("capacityAmountTotal", _capacityAmountTotal);
    fields.Method("CollectButton", &HomeResourceScreen::CollectButton);
    fields.Method("WatchAdButton", &HomeResourceScreen::WatchAdButton);
}

void HomeResourceScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    // The count has to match the size of the list, since SetupCards grows both together and then
    // takes one card from the list per resource type.
    _cardCount = static_cast<int>(preloadedHomeResourceCards.size());
    _homeResourceCards = preloadedHomeResourceCards;
}

void HomeResourceScreen::Open(bool animate) {
    // A second Open while the screen is up would find the pawns paused by the first, clear
    // _pawnsPaused, and so keep Close from lifting the pause.
    if (Opened()) return;
    GameScreen::Open(animate);
    _collectButtonPressed = false;
    const Ref<::Level> level = _homeLevel;
    // Only a pause that this screen starts is remembered; one that was already there is not lifted
    // by Close.
    _pawnsPaused = level && !level->PawnsPaused();
    if (_pawnsPaused) level->TogglePawnPause(true);
}

void HomeResourceScreen::Close(bool animate) {
    if (!Opened()) return;
    GameScreen::Close(animate);
    if (!std::exchange(_pawnsPaused, false)) return;
    // The workers leave their pause, which makes up for the time they stood.
    if (const Ref<::Level> level = _homeLevel) level->TogglePawnPause(false);
}

// Filling it

void HomeResourceScreen::Setup(Ref<::Level> level, Ref<HomeGroundTile> homeGroundTile) {
    _homeLevel = level.As<HomeLevel>();
    if (!level || !level->GetHomePlanet()) return Log::Error("Cannot open Home Resource Screen outside Home Planet");
    _homePlanet = level->GetHomePlanet();
    _resourceTypeCount = _resourceAmountTotal = _capacityAmountTotal = 0;
    _resourcesTotal.clear();
    _resourcesSlave.clear();

    _specificTile = homeGroundTile != nullptr;
    _currentTile = homeGroundTile;
    // A given tile is taken without the filter for a spawned worker, so the loop below still has
    // to test for a worker and a base.
    _slaveTiles = _specificTile ? std::vector<Ref<HomeGroundTile>>{homeGroundTile}
                                : _homePlanet->GetHomeGroundTiles([](const HomeGroundTile& tile) {
                                      return tile.SlaveAdded() && tile.SlaveSpawned();
                                  });
    for (const Ref<HomeGroundTile>& tile : _slaveTiles) {
        const Ref<Slave> slave = tile ? tile->CurrentSlave() : nullptr;
        // A skipped tile makes no entry in _resourcesSlave, so HandOver finds nothing to deliver
        // for it.
        if (!slave || !slave->Home()) continue;
        _capacityAmountTotal += slave->Home()->CapacityTotal();
        std::vector<ResourceInfo>& list = _resourcesSlave[slave];
        list.clear();
        for (const auto& [type, stored] : slave->Home()->DeliveredResources()) {
            // This copy is what the claim works with: the cards, the reward and the delivery use
            // the amount seen now, not what the base holds by then.
            const int amount = stored.saved;
            _resourceAmountTotal += amount;
            list.emplace_back(type, amount);
            // Tested before the next line, whose access by key creates the entry. Two workers with
            // 30 and 20 of one type add one to the count and 50 to the total.
            if (!_resourcesTotal.Find(type)) ++_resourceTypeCount;
            _resourcesTotal[type] += amount;
        }
    }

    if (_specificTile) {
        const Ref<Slave> slave = homeGroundTile->CurrentSlave();
        titleText->SetText(slave && slave->GetSlaveData() ? Localize(slave->GetSlaveData()->pawnName) : "");
    } else {
        titleText->SetText(Localize(TITLE));
        SaveManager::I->Time()->SetHomeResourceScreenLastShownEpoch(GameManager::I->ServerEpochTime());
        SaveManager::I->Time()->Save(true);
    }
    resourceText->SetText(MathExt::FormatNumber(_resourceAmountTotal, RoundingType::Down) + "<size=70%>/" +
                          MathExt::FormatNumber(_capacityAmountTotal, RoundingType::Down) + "</size>");

    const int tickets = SaveManager::I->Game()->RewardTickets();
    watchAdRibbonImage->SetActive(tickets < 1);
    watchAdTicketText->GetObject()->SetActive(tickets > 0);

    SetupCards();
    bool scrolling = false;
    const int columns = std::max(1, gridLayoutGroup->Columns());
    // Rounds up: 7 types in 3 columns give (7 + 2) / 3 = 3 rows, and no types give 0. The minimum
    // of one column above keeps the divisor from being 0.
    const int rows = (_resourceTypeCount + columns - 1) / columns;
    const float height = PanelHeight(rows, scrolling);
    scrollRect->SetVertical(scrolling);
    resourcePanelRect->SetSize({resourcePanelRect->Size().x, height});
    scrollContentRect->SetAnchoredPosition({scrollContentRect->AnchoredPosition().x, 0});

    // A multiplier of 1.5 gives (1.5 - 1) * 100 = 50, shown as +50%.
    const int percent = Math::FloorToInt((HomePlanet::ResourceScreenAdMultiplier() - 1) * 100.0);
    watchAdPercentText->SetText(Format("+{0}%", percent));
}

void HomeResourceScreen::SetupCards() {
    // Cards are added when the types outnumber them and are kept for later fillings: with 4 cards
    // and 6 types, two are made.
    while (_cardCount < _resourceTypeCount) {
        const Ref<HomeResourceCard> card =
            Instantiate<HomeResourceCard>(homeResourceCardTemplate, gridLayoutGroup->GetTransform());
        _homeResourceCards.push_back(card);
        ++_cardCount;
    }
    int index = 0;
    for (const auto& [type, total] : _resourcesTotal) {
        const Ref<HomeResourceCard>& card = _homeResourceCards[index++];
        card->Setup(type, total);
        card->GetObject()->SetActive(true);
    }
    for (; index < static_cast<int>(_homeResourceCards.size()); ++index) {
        _homeResourceCards[index]->GetObject()->SetActive(false);
    }
}

// Counts one gap more than there are rows. With the default base of 512.5 and limit of 5, cells of
// 100 and gaps of 10, five rows give 512.5 + 500 + 60 = 1072.5. A sixth row turns scrolling on,
// and the height stays at 512.5 + 550 + 60 = 1122.5 however many follow, with room for half a row
// beyond the limit.
float HomeResourceScreen::PanelHeight(int rows, bool& scrolling) const {
    const float cell = gridLayoutGroup->CellSize().y;
    const float spacing = gridLayoutGroup->Spacing().y;
    scrolling = rows > resourcePanelRowsMax;
    if (scrolling) {
        return resourcePanelBaseHeight + cell * (static_cast<float>(resourcePanelRowsMax) + 0.5f) +
               spacing * static_cast<float>(resourcePanelRowsMax + 1);
    }
    return resourcePanelBaseHeight + cell * static_cast<float>(rows) + spacing * static_cast<float>(rows + 1);
}

// The buttons

void HomeResourceScreen::CollectButton() {
    // Sets the latch and reads its old state in one step. WatchAdButton uses the same flag, so a
    // press on either button blocks both until Open, or the second callback of the advertisement,
    // clears it.
    if (std::exchange(_collectButtonPressed, true)) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    _gameUI->OpenScreen(GameScreenType::Gameplay, {},
                        {this, [this] { GameUI::I->StartRoutine(CollectResources(1, false)); }});
}

void HomeResourceScreen::WatchAdButton() {
    if (std::exchange(_collectButtonPressed, true)) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    if (SaveManager::I->Game()->RewardTickets() < 1) {
        // The first callback makes the claim. The second shows the notice and releases the latch,
        // so that the button can be pressed again.
        Remotes::ShowRewarded(AdConfig::AD_REWARDED_RESOURCES_PICKUP, {this, [this] { ClaimMultiplied(false); }},
                              {this, [this] {
                                   watchAdInfoPopup->Show(Localize("loading"));
                                   _collectButtonPressed = false;
                               }});
        return;
    }
    SoundManager::I->UseTicket();
    ClaimMultiplied(true);
}

void HomeResourceScreen::ClaimMultiplied(bool payTicket) {
    GameUI::I->StartRoutine(CollectResources(HomePlanet::ResourceScreenAdMultiplier(), payTicket));
}

// The claim

Routine HomeResourceScreen::CollectResources(float multiplier, bool payTicket) {
    if (multiplier != 1) {
        for (const Ref<HomeResourceCard>& card : _homeResourceCards) {
            if (!card || !card->GetObject()->IsActive()) continue;
            card->GetTransform()->SetLocalScale(Vector3(cardScaleMultiplier));
            card->SetMultiplier(multiplier);
            GameUI::I->StartRoutine(ScaleBack(card->GetTransform(), cardScaleMultiplier, scaleReturnDuration));
            // The next card starts before this one has shrunk back. With the defaults, six cards
            // take about 6 * 0.08 + 0.5 = 0.98 seconds until the goods change hands.
            co_yield Wait::UnscaledSeconds(delayBetweenNextScale);
        }
        co_yield Wait::UnscaledSeconds(delayBeforeScreenClose);
    }
    // Every claim ends on the gameplay screen; Collect has opened it already.
    _gameUI->OpenScreen(GameScreenType::Gameplay);

    // The ticket sound played at the press.
    if (payTicket) {
        // From here to the player's reward there must be no yield, or the ticket could be gone
        // while the goods still wait.
        Tickets::SpendInPlaceOfAd(1, "Home resource claim", AdConfig::AD_REWARDED_RESOURCES_PICKUP,
                                  {.sound = Tickets::SpendSound::None});
    }
    HandOver();
    std::vector<ResourceInfo> claimed;
    for (const auto& [type, total] : _resourcesTotal) {
        const ResourceInfo info(type, total);
        claimed.push_back(info);
        Analytics::AnalyticsTracker::TrackSoftIncome(type, total, "Home idle resource");
        Analytics::AnalyticsTracker::TrackResourceMovement(type, total, "HomeResourceScreen");
        // Listeners and trackers get the plain amount; the multiplier goes to the player's reward
        // alone.
        if (_homeLevel) _homeLevel->OnResourceCollect.Raise(info);
    }
    Analytics::AnalyticsHomePlanet::TrackOfflineBonus(claimed);
    const Ref<::Level> level = _homeLevel;
    if (const Ref<Player> player = level ? level->GetPlayer() : nullptr) {
        player->Reward(claimed, {.resourceAmountTotal = _resourceAmountTotal,
                                 .addResources = true,
                                 .multiplier = multiplier,
                                 .showText = true});
    }
}

// Delivers the amounts noted in Setup and not the present contents of the bases. The worker is
// looked up anew on the tile, and one that Setup did not list is passed over.
void HomeResourceScreen::HandOver() {
    for (const Ref<HomeGroundTile>& tile : _slaveTiles) {
        const Ref<Slave> slave = tile ? tile->CurrentSlave() : nullptr;
        std::vector<ResourceInfo>* list = slave ? _resourcesSlave.Find(slave) : nullptr;
        if (!list || !slave->Home()) continue;
        for (auto entry = list->rbegin(); entry != list->rend(); ++entry) {
            slave->Home()->CompleteResourceDelivery(entry->resourceType, entry->amount);
        }
        // Emptied so that a repeated call has nothing left to deliver for this worker.
        list->clear();
        slave->Home()->CheckGatheredResources();
        if (const Ref<HomeSlaveBase> base = tile->CurrentSlaveBase()) base->ResourcesCollected();
    }
}
