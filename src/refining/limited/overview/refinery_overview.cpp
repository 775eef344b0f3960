/*
 * Runs the screen that lists the level's limited refineries with their state and teleports the
 * player to one, together with the HUD button that opens it and the trigger that makes it
 * available. The screen creates one item per refinery when it initializes and refreshes them on
 * each opening; an item also follows its entity's iterations on its own. What the player has
 * reached is kept in flags on the game save: overview available, tutorial done and first trip
 * taken. The trigger sets its flag and raises an event, on which the button works out anew whether
 * to show.
 */
#include "refining/limited/overview/refinery_overview.h"

#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_panel.h"
#include "refining/limited/limited_refinery.h"
#include "refining/limited/limited_refinery_entity.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/screens/hud/gameplay_screen_landscape_control_block.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

using Qivra::World::LimitedRefineries::LimitedRefinery;
using Qivra::World::LimitedRefineries::LimitedRefineryEntity;

namespace {

constexpr ResourceType TELEPORT_CURRENCY = ResourceType::CoinZoriRedesign;
constexpr int HEADER_RESOURCES = 3;

GameSave& Game() {
    return *SaveManager::I->Game();
}

const std::vector<Ref<LimitedRefinery>>& LevelRefineries() {
    // A static empty list lets the function return a reference even when no level is loaded.
    static const std::vector<Ref<LimitedRefinery>> NONE;
    return LevelManager::CurrentLevel ? LevelManager::CurrentLevel->LimitedRefineryCache() : NONE;
}

}  // namespace

REGISTER_COMPONENT(LimitedRefineryOverviewTrigger);
REGISTER_COMPONENT(RefineryOverviewInfoItem);
REGISTER_COMPONENT(RefineryOverview, GameScreen);
REGISTER_COMPONENT(RefineryOverviewButton);

// The trigger.

void LimitedRefineryOverviewTrigger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Method("EnableLimitedRefineryOverview", &LimitedRefineryOverviewTrigger::EnableLimitedRefineryOverview);
}

void LimitedRefineryOverviewTrigger::EnableLimitedRefineryOverview() {
    // The flag must be set before the event goes out, because the button's UpdateState reads it
    // while handling the event.
    Game().SetLimitedRefineryOverviewAvailable(true);
    Game().Save(true);
    EventManager::Events.OnLimitedRefineryOverviewAvailable.Raise();
}

// The screen.

void RefineryOverview::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("content", content);
    fields("refineryInfoTemplate", refineryInfoTemplate);
    fields("tutorial", tutorial);
    fields.Method("Close", static_cast<void (RefineryOverview::*)()>(&RefineryOverview::Close));
}

void RefineryOverview::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    tutorial->SetActive(!Game().LimitedRefineryOverviewTutorial());
    int index = 0;
    // Items are made once, from the refineries the level has now; OnOpen later shows or hides each
    // one as its refinery becomes active or inactive.
    for (const Ref<LimitedRefinery>& refinery : LevelRefineries()) {
        const Ref<RefineryOverviewInfoItem> item = Instantiate(refineryInfoTemplate, content);
        item->Setup(this, refinery->Entity(), index++);
        _refineryInfoItem.push_back(item);
    }
}

void RefineryOverview::Open(bool animate) {
    GameUI::I->ticketPanel->Show(true);
    GameUI::I->resourcePanel->Show(true, HEADER_RESOURCES);
    for (const auto& item : _refineryInfoItem) item->OnOpen();
    GameScreen::Open(animate);
}

void RefineryOverview::Close() {
    GameUI::I->OpenScreen(GameScreenType::Gameplay);
}

// Every Teleport calls this, so it must stand being run again after the tutorial is done.
void RefineryOverview::TutorialComplete() {
    Game().SetLimitedRefineryOverviewTutorial(true);
    Game().Save(true);
    tutorial->SetActive(false);
}

// An item.

void RefineryOverviewInfoItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("canvas", canvas);
    fields("refineryIcon", refineryIcon);
    fields("resourceIcon", resourceIcon);
    fields("statusImage", statusImage);
    fields("buttonImage", buttonImage);
    fields("amountText", amountText);
    fields("costText", costText);
    fields.Optional("costIcon", costIcon);
    fields("statusText", statusText);
    fields("workingStatus", workingStatus);
    fields("idleStatus", idleStatus);
    fields("fullStatus", fullStatus);
    fields("buttonSprite", buttonSprite);
    fields("buttonGraySprite", buttonGraySprite);
    fields("missingResourcesInfo", missingResourcesInfo);
    fields("teleportCost", teleportCost);
    fields.Method("Teleport", &RefineryOverviewInfoItem::Teleport);
}

void RefineryOverviewInfoItem::Setup(Ref<RefineryOverview> refineryOverview, Shared<LimitedRefineryEntity> entity,
                                     int index) {
    _refineryOverview = refineryOverview;
    _entity = entity;
    // Until the tutorial is done the first item alone gets its own canvas sorting; Teleport takes
    // it away.
    if (!Game().LimitedRefineryOverviewTutorial()) canvas->SetOverrideSorting(index == 0);
    AssetManager::Assets().LoadRefinerySprite(
        entity->Id().RecordId(), {this, [this](Asset<Sprite> sprite) { refineryIcon->SetSprite(sprite); }});
    if (costIcon) Icons::Load(costIcon, TELEPORT_CURRENCY);
    entity->OnIterationEnded.Add(this, &RefineryOverviewInfoItem::UpdateInfo);
}

void RefineryOverviewInfoItem::Teardown() {
    // The entity is shared and can outlive the item. It is null if Setup never ran.
    if (_entity) _entity->OnIterationEnded.Remove(this, &RefineryOverviewInfoItem::UpdateInfo);
    Component::Teardown();
}

Ref<LimitedRefinery> RefineryOverviewInfoItem::FindRefinery() const {
    for (const Ref<LimitedRefinery>& refinery : LevelRefineries()) {
        // Matches by id against the level that is current now, and passes over refineries without
        // an entity.
        if (refinery && refinery->Entity() && refinery->Entity()->Id() == _entity->Id()) return refinery;
    }
    return nullptr;
}

int RefineryOverviewInfoItem::Coins() const {
    return SaveManager::I->Resources()->GetResourceAmount(TELEPORT_CURRENCY);
}

void RefineryOverviewInfoItem::OnOpen() {
    missingResourcesInfo->Clear();
    if (const Ref<LimitedRefinery> refinery = FindRefinery()) GetObject()->SetActive(refinery->ActiveInHierarchy());
    SetCost();
    UpdateInfo();
}

// The cost is the bare number: the coin beside it is an image of its own.
void RefineryOverviewInfoItem::SetCost() {
    // Despite its name the flag is set by Teleport once a trip is made, so false means the first,
    // free trip is still open and true means that trips cost coins.
    const bool paid = Game().LimitedRefineryOverviewFreeTravel();
    if (costIcon) costIcon->GetObject()->SetActive(paid);
    if (!paid) {
        costText->SetText(Localize("free"));
        buttonImage->SetSprite(buttonSprite);
        return;
    }
    // Teleport charges this same field, so a cost of 0 or less has to be replaced here, before a
    // paid trip can be pressed.
    if (teleportCost < 1) teleportCost = DEFAULT_TELEPORT_COST;
    costText->SetText(std::to_string(teleportCost));
    SetButtonSprite();
}

void RefineryOverviewInfoItem::SetButtonSprite() {
    // This is only a look, and Teleport compares the coins again. With a cost of 50, 49 coins give
    // the gray sprite and 50 the normal one. The sprite is chosen on opening, not when the coins
    // change.
    buttonImage->SetSprite(Coins() < teleportCost ? buttonGraySprite : buttonSprite);
}

void RefineryOverviewInfoItem::UpdateInfo() {
    amountText->SetText(std::to_string(_entity->OutputAmount()) + "/" + std::to_string(_entity->OutputMaxAmount()));
    Icons::Load(resourceIcon, _entity->OutputResource());
    // Full wins over working: 20/20 reads full even while the entity refines, and 5/20 reads
    // working or idle depending on Refining.
    const bool full = _entity->OutputAmount() >= _entity->OutputMaxAmount();
    const bool working = !full && _entity->Refining();
    statusImage->SetSprite(full ? fullStatus : working ? workingStatus : idleStatus);
    statusText->SetText(Localize(full ? "full" : working ? "working" : "idle"));
}

void RefineryOverviewInfoItem::Teleport() {
    // These two steps come before the coin check, so a press completes the tutorial even when the
    // player cannot pay.
    canvas->SetOverrideSorting(false);
    _refineryOverview->TutorialComplete();
    // Read before the flag is set below; the other order would charge for the first trip.
    if (Game().LimitedRefineryOverviewFreeTravel()) {
        if (Coins() < teleportCost) {
            missingResourcesInfo->Show();
            return;
        }
        SaveManager::I->Resources()->AddResource(TELEPORT_CURRENCY, -teleportCost, {.save = true, .refresh = true});
    }
    const Ref<LimitedRefinery> refinery = FindRefinery();
    Game().SetLimitedRefineryOverviewFreeTravel(true);
    Game().Save(true);
    if (refinery && LevelManager::CurrentLevel && LevelManager::CurrentLevel->GetPlayer()) {
        LevelManager::CurrentLevel->GetPlayer()->Teleport(refinery->TeleportPoint(), false);
    }
    _refineryOverview->Close();
}

// The HUD button.

void RefineryOverviewButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("tutorial", tutorial);
    fields("grayScale", grayScale);
    fields("image", image);
    fields("infoPopup", infoPopup);
    fields("controlBlock", controlBlock);
    fields.Method("RefineryOverview", &RefineryOverviewButton::RefineryOverview);
}

void RefineryOverviewButton::Setup() {
    // Taken once and before UpdateState can put on grayScale, or a later Setup while offline would
    // keep the gray material as the default.
    if (!_defaultMaterial) _defaultMaterial = image->GetMaterial();
    tutorial->SetActive(!Game().LimitedRefineryOverviewTutorial());
    UpdateState();
    // Setup can run again to refresh the state; the listeners are added only the first time, so
    // one event does not run UpdateState twice.
    if (_listening) return;
    _listening = true;
    EventManager::Events.OnInternetAvailable.Add(this, &RefineryOverviewButton::UpdateState);
    EventManager::Events.OnInternetUnavailable.Add(this, &RefineryOverviewButton::UpdateState);
    EventManager::Events.OnLimitedRefineryOverviewAvailable.Add(this, &RefineryOverviewButton::UpdateState);
}

void RefineryOverviewButton::Teardown() {
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
    EventManager::Events.OnLimitedRefineryOverviewAvailable.RemoveOwner(this);
    Component::Teardown();
}

void RefineryOverviewButton::UpdateState() {
    // The remote switch and the saved flag are both needed; if either is missing the button hides,
    // whatever the connection.
    if (Remotes::Config().refineryOverviewEnabled != 1 || !Game().LimitedRefineryOverviewAvailable()) {
        GetObject()->SetActive(false);
        return;
    }
    // Offline the button only turns gray and keeps its visibility, and a press then shows
    // infoPopup instead of the screen.
    if (!GameManager::I->InternetIsOn()) {
        tutorial->SetActive(false);
        image->SetMaterial(grayScale);
        return;
    }
    tutorial->SetActive(!Game().LimitedRefineryOverviewTutorial());
    image->SetMaterial(_defaultMaterial);
    bool anyActive = false;
    // One active refinery is enough to show the button; a level with none hides it.
    for (const Ref<LimitedRefinery>& refinery : LevelRefineries())
        anyActive |= refinery && refinery->ActiveInHierarchy();
    GetObject()->SetActive(anyActive);
    // The block places and counts only the buttons that show, so it arranges them once this one has its state.
    controlBlock->Setup();
}

void RefineryOverviewButton::RefineryOverview() {
    if (GameManager::I->InternetIsOn()) {
        GameUI::I->OpenScreen(GameScreenType::RefineryOverview);
    } else {
        infoPopup->Show();
    }
}
