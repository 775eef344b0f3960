/*
 * Sells level-ups of tools and armour for tickets. The controller keeps one catalogue record per
 * upgrade kind and answers questions of price, level and cap through callbacks, which a card turns
 * into its label and its active or maxed look. A press on the card runs from the price callback
 * through the ticket check and the spend to the controller's upgrade, then back to redraw the card
 * and recheck the module. The module must hand its controller to the cards in Initialize before
 * their Setup or Refresh does anything. It takes itself off the shop once every card is maxed.
 */
#include "shop/modules/equipment_upgrade.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/info_popup.h"

namespace Shop::Modules {

namespace {

// The card adds one to the level it is given, so a kind without a record would be labelled LVL
// 1000.
constexpr int NO_RECORD_LEVEL = 999;
constexpr float REWARD_POPUP_DELAY = 0.1f;
constexpr int TICKET_OFFER_ORDER = 30;

// Kinds without a tool counterpart give nullopt, which keeps the universal-tool rule in the card's
// Initialize from ever hiding them.
std::optional<ToolType> ToolKind(UpgradeType type) {
    switch (type) {
        case UpgradeType::Axe: return ToolType::Axe;
        case UpgradeType::Pickaxe: return ToolType::Pickaxe;
        case UpgradeType::Sword: return ToolType::Sword;
        default: return std::nullopt;
    }
}

}  // namespace

void EquipmentShopModuleController::Start() {
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        // A kind without a record gets no entry, so the lookups below need to handle only a
        // missing key and never a stored null.
        if (const auto record = _shopData->GetEquipmentUpgradeOfferByType(type))
            _equipmentUpgradeOfferDataCollection.emplace(type, record);
    }
}

Asset<EquipmentUpgradeOfferData> EquipmentShopModuleController::GetUpgradeData(UpgradeType type) const {
    const auto found = _equipmentUpgradeOfferDataCollection.find(type);
    return found != _equipmentUpgradeOfferDataCollection.end() ? found->second : nullptr;
}

void EquipmentShopModuleController::GetEquipmentUpgradePrice(UpgradeType type, Action<int> callback) const {
    const auto record = GetUpgradeData(type);
    // The callback still runs, at once, so a caller is never left waiting. IsEquipmentMaxedOut
    // answers true for the same kind, which makes a refreshed card show its tooltip instead of
    // asking for this price.
    if (!record) return callback(0);
    record->GetPrice(std::move(callback));
}

void EquipmentShopModuleController::GetEquipmentCappedLevel(UpgradeType type, Action<int> callback) const {
    const auto record = GetUpgradeData(type);
    if (!record) return callback(NO_RECORD_LEVEL);
    record->GetEquipmentCappedLevel(std::move(callback));
}

void EquipmentShopModuleController::IsEquipmentMaxedOut(UpgradeType type, Action<bool> callback) const {
    const auto record = GetUpgradeData(type);
    if (!record) return callback(true);
    // The level is asked for first and the cap second, and they are compared once both are in
    // hand. With a cap of 5, level 5 can still be upgraded and level 6 is maxed; a cap of 0 is
    // maxed at any level. The lambdas hold copies of the record and the callback, so an answer may
    // come after this method has returned.
    record->GetEquipmentLevel(Action<int>::Unowned([record, callback](int level) {
        record->GetEquipmentMaxUpgradeLevel(
            Action<int>::Unowned([level, callback](int most) { callback(level > most || most < 1); }));
    }));
}

void EquipmentShopModuleController::UpgradeEquipment(UpgradeType type) const {
    const auto record = GetUpgradeData(type);
    if (!record) return;
    const Ref<PopUpManager> popUps = GameUI::I->popPopUpManager;
    // Both lookups are made for every kind, and the null check drops the one that yields no piece.
    // They are issued before the upgrade below, while the record still stands at the level being
    // left.
    record->GetUpgradeToolData({popUps, [popUps](Asset<ToolData> data) {
                                    if (data) popUps->OpenRewardPopUp(data, REWARD_POPUP_DELAY);
                                }});
    record->GetUpgradeArmorData({popUps, [popUps](Asset<ArmorData> data) {
                                     if (data) popUps->OpenRewardPopUp(data, REWARD_POPUP_DELAY);
                                 }});
    record->UpgradeEquipment();
}

}  // namespace Shop::Modules

using Shop::Modules::EquipmentShopModuleController;

REGISTER_COMPONENT(EquipmentShopModule);
REGISTER_COMPONENT(EquipmentModuleItem);

void EquipmentModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("upgradeType", upgradeType);
    fields("upgradeLevelLabel", upgradeLevelLabel);
    fields("infoPopUp", infoPopUp);
    fields("activeContent", activeContent);
    fields("disabledContent", disabledContent);
    fields.Optional("particle", particle);
    fields.Inspect("MaxLevel", _maxLevel);
}

void EquipmentModuleItem::Initialize(Shared<EquipmentShopModuleController> controller) {
    _moduleController = std::move(controller);
    // The controller is taken before this check, so a card bound again gets the new one, while the
    // planet and the universal-tool rule are worked out only the first time.
    if (_initialized) return;
    _initialized = true;
    _nextPlanetData = AssetManager::Assets().GetLastUnlockedPlanetData();
    const auto& config = Remotes::Config();
    const auto tool = Shop::Modules::ToolKind(upgradeType);
    // Hides the tools that the universal one replaces: with the setting at 1 and the axe as
    // universal tool, the pickaxe and sword cards are hidden, and the axe and all kinds without a
    // tool type stay.
    _hiddenByUniversalTool =
        config.useUniversalTool == 1 && tool && static_cast<int>(*tool) != config.universalToolType;
}

void EquipmentModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    if (!_initialized) return;
    _equipmentShopModule = module.As<EquipmentShopModule>();
    ShopModuleItem::Setup(module, std::move(offerData));
    // Done after the base Setup, so that hiding the card has the last word.
    if (_hiddenByUniversalTool) SetActive(false);
}

void EquipmentModuleItem::Refresh() {
    if (!_initialized || !_moduleController) return;
    // The level counts from zero and the label from one: a level of 4 reads LVL 5.
    _moduleController->GetEquipmentCappedLevel(
        upgradeType, {this, [this](int level) { upgradeLevelLabel->SetText(Format("LVL {0}", level + 1)); }});
    // This answer is the only place that sets _maxLevel, which decides the card's look, what its
    // button does and whether the module stays. Until it arrives the earlier value holds.
    _moduleController->IsEquipmentMaxedOut(upgradeType, {this, [this](bool maxed) {
                                                             _maxLevel = maxed;
                                                             activeContent->SetActive(!maxed);
                                                             disabledContent->SetActive(maxed);
                                                         }});
    ShopModuleItem::Refresh();
}

std::string EquipmentModuleItem::MaxedText() const {
    if (!_nextPlanetData) return "Max Level Reached";
    // The home planet goes by the name in the player's save, shown alone, without "Unlock" before
    // it.
    if (_nextPlanetData->type == PlanetType::Home) return SaveManager::I->Home()->PlanetName();
    return "Unlock " + _nextPlanetData->title;
}

void EquipmentModuleItem::BuyButtonAction() {
    if (!_moduleController) return;
    if (_maxLevel) {
        infoPopUp->Show(MaxedText());
        return;
    }
    // The price is asked for at the press, not taken from the label, and everything that follows
    // waits for the answer.
    _moduleController->GetEquipmentUpgradePrice(
        upgradeType,
        {this, [this](int price) {
             GameSave& game = *SaveManager::I->Game();
             // Holding exactly the price is enough: at a price of 50, 50 tickets buy and 49 open
             // the ticket popup, with nothing spent or upgraded.
             if (game.RewardTickets() < price) {
                 GameUI::I->popPopUpManager->OpenTicketPopUp(true, Shop::Modules::TICKET_OFFER_ORDER);
                 return;
             }
             if (particle) particle->Play();
             SoundManager::I->ConfirmedPurchace();
             Analytics::AnalyticsTracker::TrackHardOutcome(
                 price, Format("Shop equipment upgrade: {0}", EnumName(upgradeType)));
             game.RemoveTickets(price);
             Analytics::AnalyticsTracker::TrackShopTicketsSpend(EnumName(ShopModuleType::EquipmentUpgrade));
             UpgradeEquipment();
         }});
}

// Takes no payment itself, so the caller must have removed the tickets first. The module is
// checked last because it reads the maxed flag that Refresh asks for anew.
void EquipmentModuleItem::UpgradeEquipment() {
    _moduleController->UpgradeEquipment(upgradeType);
    Refresh();
    Appear();
    if (_equipmentShopModule) _equipmentShopModule->RefreshModuleVisibility();
}

void EquipmentShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("planetImage", planetImage);
    fields("planetLabel", planetLabel);
}

void EquipmentShopModule::Initialize() {
    // Setup calls this every time; while the module is bound the card list is kept as it is.
    if (Bound()) return;
    ShopModule::Initialize();
    const auto controller = ControllerAs<EquipmentShopModuleController>();
    // Emptied first, so that a new binding does not list the same cards twice.
    _equipmentModuleItems.clear();
    for (const auto& item : items) {
        const auto card = item.As<EquipmentModuleItem>();
        if (!card) continue;
        card->Initialize(controller);
        _equipmentModuleItems.push_back(card);
    }
}

void EquipmentShopModule::Setup() {
    Initialize();
    ShopModule::Setup();
    std::string levelId = LevelManager::CurrentLevelId();
    const auto planet = AssetManager::Assets().GetLevelPlanetData(levelId);
    // A dungeon is shown under the picture and title of its parent level. If no level id is left,
    // both keep what they showed before.
    if (planet && planet->type == PlanetType::Dungeon) levelId = AssetManager::Assets().GetParentLevelId(levelId);
    if (!levelId.empty()) {
        AssetManager::Assets().GetPlanetSprite(levelId, {this, [this](Asset<Sprite> sprite) {
                                                             if (sprite) planetImage->SetSprite(sprite);
                                                         }});
        planetLabel->SetText(AssetManager::Assets().GetPlanetTitle(levelId));
    }
    if (!ShouldShowModule()) DisableModule();
}

void EquipmentShopModule::Refresh() {
    MarkEnabled();
    const auto controller = ControllerAs<EquipmentShopModuleController>();
    // The module was marked enabled just above, so without a controller it has to be turned off
    // again.
    if (!controller) return DisableModule();
    for (const auto& item : items) {
        const auto card = item.As<EquipmentModuleItem>();
        if (!card) {
            item->Disable();
            continue;
        }
        // Each card is matched to its record by its own kind, not by its position, so the order of
        // the items is free.
        card->Setup(this, controller->GetUpgradeData(card->GetUpgradeType()));
    }
}

// A card counts as upgradable until it is told that it is maxed, so the module shows by default
// once it has a card.
bool EquipmentShopModule::ShouldShowModule() const {
    return !_equipmentModuleItems.empty() &&
           std::ranges::any_of(_equipmentModuleItems, [](const auto& item) { return !item->MaxLevel(); });
}

// Only ever hides the module; showing it again is left to Refresh.
void EquipmentShopModule::RefreshModuleVisibility() {
    if (!ShouldShowModule()) DisableModule();
}
