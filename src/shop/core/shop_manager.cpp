/*
 * Builds the shop's state and keeps it current. Initialize drops the old controllers, requests two
 * modules by name and starts the builder, whose result reaches OnBuild; there the other
 * controllers are made, the dots are set and the build number goes up before listeners are told.
 * OnUpdate then drives the controllers and the period of the single-resource offer, while category
 * changes and purchases arrive as events. The time save records which modules have been seen, and
 * the game save holds the offer's period. ShopTools answers the purchases code through a hook.
 */
#include "shop/core/shop_manager.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "purchases/store/shop_data.h"
#include "purchases/store/shop_hook.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/repository_collection.h"
#include "shop/core/shop_discounts_manager.h"
#include "shop/core/shop_module_controller.h"
#include "shop/core/shop_screen.h"
#include "shop/modules/limited_resources.h"
#include "shop/modules/vip_offer.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"

#include <algorithm>
#include <cstdint>

namespace Shop {

namespace {

/// The server epoch at which a cooldown of the given seconds ends; a cooldown below 0 is none.
std::int64_t CooldownEnd(std::int64_t now, int cooldownSeconds) {
    // With now at 1000, a cooldown of 300 gives 1300, and one of -5 gives 1000, so the end never
    // lies before now.
    return now + std::max(cooldownSeconds, 0);
}

/// What the purchases ask of the shop, answered by the shop manager of the scene and the shop's screen.
class ShopTools : public ShopHook {
public:
    bool DiscountApplicable(const std::string& productId) const override {
        return CurrentDiscountApplicable(productId);
    }
    std::string DiscountedKey(const std::string& productId) const override { return CurrentDiscountedKey(productId); }
    std::string DiscountedPriceText(const std::string& productId) const override {
        return CurrentDiscountedPriceText(productId);
    }

    void OpenTab(std::string_view tab) override {
        if (const auto shop = Screen()) shop->OpenCustomTab(std::string(tab));
    }

    void PlayVipReward() override {
        // The reward plays only while the shop is the current screen; in any other case the call
        // does nothing.
        if (!GameUI::I->CurrentScreenIs(GameScreenType::IAPShop)) return;
        const auto shop = Screen();
        // A shop that isn't found, or a VIP module of another class, leaves the pointer null and
        // the sequence is skipped.
        if (const auto module = shop ? shop->Module(ShopModuleType::VIP).As<VIPOfferShopModule>() : nullptr)
            module->RunRewardSequence();
    }

private:
    static Ref<::UI::Screens::ShopScreen::ShopScreen> Screen() {
        return GameUI::I->FindScreen<::UI::Screens::ShopScreen::ShopScreen>(GameScreenType::IAPShop);
    }
};

// The initializer runs during static initialization, so the hook is installed without a call from
// elsewhere. The tools object is a static local because it must outlive the lambda that installs
// it.
const bool INSTALLED = [] {
    static ShopTools tools;
    ShopHook::Install(tools);
    return true;
}();

}  // namespace

REGISTER_COMPONENT(ShopManager);

using Modules::ShopModuleController;

void ShopManager::Describe(Fields& fields) {
    fields.Inspect("Initialized", _initialized);
    fields.Inspect("buildNumber", _buildNumber);
    fields.Method("UpdateShopCategories", &ShopManager::UpdateShopCategories);
}

bool ShopManager::DiscountsEnabled() {
    return ShopDiscountsManager::DiscountsEnabled();
}

// Goes through the Modules version of the check, so a category with an empty level id counts as
// locked.
bool ShopManager::CategoryUnlocked(const ShopCategoryEntity& category) {
    return Modules::LevelIdUnlocked(category.levelId);
}

void ShopManager::Initialize() {
    _shopData = AssetManager::IAPShopAsset();
    _shopBuilder = MakeShared<ShopBuilder>(_shopData);
    _shopDiscountsManager = MakeShared<ShopDiscountsManager>(_shopData->inAppPurchasesData);
    _singleResourceOfferTypes.clear();
    // The loop takes in every value from the first enumerator to the last, both included. It
    // relies on their order in the enum: a type inserted between the two would count as a
    // single-resource offer here.
    for (int type = static_cast<int>(SpecialOfferType::SingleResourceOfferZori);
         type <= static_cast<int>(SpecialOfferType::SingleResourceOfferAsium); ++type) {
        _singleResourceOfferTypes.insert(static_cast<SpecialOfferType>(type));
    }
    EventManager::UI.OnShopCategoryChanged.Add(this, &ShopManager::UpdateCategoryBreadcrumbs);
    // The map must be empty before new controllers are made, because
    // CreateShopModuleControllerByType leaves a type alone that already has one.
    DropControllers();
    // These two types are fetched by name and get a controller whether or not their level is
    // unlocked or their category enabled, checks that OnBuild makes for the others.
    for (const ShopModuleType type : {ShopModuleType::RewardedTickets, ShopModuleType::BucksOffer}) {
        const auto create = [this, type](Shared<ShopModuleEntity> entity) {
            if (entity && entity->type == type) CreateShopModuleControllerByType(type, entity);
        };
        AssetManager::Repositories().shopModuleRepository->Get(EnumName(type), {this, create});
    }
    // Until OnBuild delivers the new list, the categories of the earlier build stay in place
    // although its controllers are already dropped.
    _shopBuilder->BuildSequence({this, &ShopManager::OnBuild});
    // Initialize runs again at every rebuild, so the handler is taken off before it is added.
    EventManager::Events.OnSingleResourceOfferBought.Remove(this, &ShopManager::OnSingleResourceOfferBought);
    EventManager::Events.OnSingleResourceOfferBought.Add(this, &ShopManager::OnSingleResourceOfferBought);
}

void ShopManager::Teardown() {
    DropControllers();
    _shopBuilder = nullptr;
    EventManager::UI.OnShopCategoryChanged.RemoveOwner(this);
    EventManager::Events.OnSingleResourceOfferBought.RemoveOwner(this);
    Component::Teardown();
}

void ShopManager::DropControllers() {
    // The exchange empties the member map before the first Drop runs, so a controller that looks
    // at the manager while it is dropped finds no controllers, and the loop walks a map nobody
    // else can change.
    for (const auto& [type, controller] : std::exchange(_shopModuleControllers, {})) controller->Drop();
}

void ShopManager::UpdateShopCategories() {
    // Initialize adds this listener again, so the earlier registration is removed first.
    EventManager::UI.OnShopCategoryChanged.Remove(this, &ShopManager::UpdateCategoryBreadcrumbs);
    Initialize();
}

void ShopManager::OnBuild(const CategoryEntityList& list) {
    _shopCategoryEntities = list;
    // Must be set before SetBreadcrumbsOnStart, since GetModuleBreadcrumbLeaf gives the empty text
    // until then.
    _built = true;
    for (const auto& category : _shopCategoryEntities) {
        if (!category->enabled) continue;
        for (const auto& module : category->moduleEntities) {
            // One controller serves a type, made from the first unlocked module of that type in an
            // enabled category. A locked module is passed over without claiming the type, so a
            // later unlocked one can still get it.
            if (_shopModuleControllers.contains(module->type) || !Modules::LevelIdUnlocked(module->levelId)) continue;
            CreateShopModuleControllerByType(module->type, module);
        }
    }
    // The dots depend on the controllers, so they are set only after the loop above has made them.
    SetBreadcrumbsOnStart();
    _initialized = true;
    // Raised before the event, so that a listener asking a view to set itself up already finds the
    // new number and the view binds to the new controllers.
    ++_buildNumber;
    EventManager::Events.OnShopManagerInitialized.Raise();
}

void ShopManager::CreateShopModuleControllerByType(ShopModuleType type, const Shared<ShopModuleEntity>& moduleEntity) {
    if (_shopModuleControllers.contains(type)) return;
    const Shared<ShopModuleController> controller = Modules::CreateShopModuleController(_shopData, type, moduleEntity);
    // The controller is stored before it starts, so a lookup by type from within its Start finds
    // it.
    _shopModuleControllers.emplace(type, controller);
    // Controllers draw their offers when they are built, at every start; that leaves the shared sequence as it was
    // for what comes after.
    const RandomGenerator before = Random::State();
    controller->Start();
    Random::SetState(before);
}

Shared<ShopModuleController> ShopManager::GetControllerByType(ShopModuleType type) const {
    const auto found = _shopModuleControllers.find(type);
    return found != _shopModuleControllers.end() ? found->second : nullptr;
}

// A VIP module listed in a category with the id "Offers" gives "Shop.Offers.VIP"; a type that no
// category lists gives "Shop.VIP". The first category that lists the type wins, enabled or not.
std::string ShopManager::GetModuleBreadcrumbLeaf(ShopModuleType type) const {
    if (!_built) return {};
    for (const auto& category : _shopCategoryEntities) {
        if (std::ranges::find(category->moduleTypes, type) != category->moduleTypes.end())
            return Format("{0}.{1}.{2}", ShopBreadcrumbNode, category->Id(), EnumName(type));
    }
    return Format("{0}.{1}", ShopBreadcrumbNode, EnumName(type));
}

// A module is new while its controller wants a dot, its level is unlocked and the time save has no
// record of its type. The record is by type, so two modules of one type are seen together.
bool ShopManager::ModuleNew(const ShopModuleController& controller, const ShopModuleEntity& module) const {
    if (!controller.AppearBreadCrumbNeeded() || !Modules::LevelIdUnlocked(module.levelId)) return false;
    const auto& seen = SaveManager::I->Time()->ShopModuleTimes();
    return std::ranges::none_of(
        seen, [&](const ShopModuleBreadcrumbsTimes& record) { return record.shopModuleType == module.type; });
}

void ShopManager::SetBreadcrumbsOnStart() {
    const bool homeTutorial = SaveManager::I->Home()->IsTutorial();
    for (const auto& category : _shopCategoryEntities) {
        if (!category->enabled || !CategoryUnlocked(*category)) continue;
        // During the home tutorial the home planet's category gets no dots.
        if (homeTutorial && _shopData->homePlanetShopCategory &&
            category->Id() == _shopData->homePlanetShopCategory->Id())
            continue;
        for (const auto& module : category->moduleEntities) {
            const auto controller = GetControllerByType(module->type);
            if (controller && ModuleNew(*controller, *module))
                BreadcrumbManager::I->Increment(GetModuleBreadcrumbLeaf(module->type));
        }
    }
}

void ShopManager::UpdateCategoryBreadcrumbs(const std::string& categoryId) {
    TimeSave& time = *SaveManager::I->Time();
    for (const auto& category : _shopCategoryEntities) {
        if (category->Id() != categoryId) continue;
        for (const auto& module : category->moduleEntities) {
            const auto controller = GetControllerByType(module->type);
            if (!controller) continue;
            // Runs at each showing of the category, before the check for new modules, so it
            // doesn't depend on whether the module was seen earlier.
            if (const auto limited = controller.As<Modules::LimitedResourcesShopModuleController>()) limited->OnShown();
            if (!ModuleNew(*controller, *module)) continue;
            // The record makes ModuleNew false from here on, so showing the category again doesn't
            // lower the count a second time. The leaf must match the one that
            // SetBreadcrumbsOnStart raised.
            time.ShopModuleTimes().push_back({GameManager::I->ServerEpochTime(), module->type});
            time.Save(true);
            BreadcrumbManager::I->Decrement(GetModuleBreadcrumbLeaf(module->type));
        }
        time.Save(true);
    }
}

void ShopManager::OnUpdate() {
    // A controller may rebuild the shop from its update; the map's copy keeps the others alive meanwhile.
    for (const auto& [type, controller] : ControllerMap(_shopModuleControllers)) controller->OnUpdate();
    UpdateSingleResourceOfferStatus();
}

void ShopManager::UpdateSingleResourceOfferStatus() {
    GameSave& game = *SaveManager::I->Game();
    if (!game.SingleResourceOfferEnabled()) return;
    const std::int64_t now = GameManager::I->ServerEpochTime();
    // A server time of zero or less is not used. Otherwise the period renews once now reaches the
    // stored epoch: with an epoch of 1000, nothing happens at 999 and a new period starts at 1000.
    if (now <= 0 || now < game.SingleResourceOfferEpoch()) return;
    // One bought offer of the single-resource types is enough to switch to the after-purchase
    // cooldown for every later period.
    const bool boughtOne = std::ranges::any_of(
        game.SpecialOffersBought(), [this](SpecialOfferType type) { return _singleResourceOfferTypes.contains(type); });
    const int cooldown =
        boughtOne ? Remotes::Config().singleOfferAfterPurchaseCooldown : Remotes::Config().singleOfferCooldown;
    // The stored epoch is the end of the period that starts now, and the offer can be shown during
    // it. It moves on each renewal, which keeps this block from running at every update while the
    // cooldown is above zero.
    game.SetSingleResourceOfferEpoch(CooldownEnd(now, cooldown));
    game.SetCanShowSingleResourceOffer(true);
    game.Save(true);
}

// A purchase hides the offer at once and starts the after-purchase cooldown from now.
// UpdateSingleResourceOfferStatus allows the offer again when that epoch is reached.
void ShopManager::OnSingleResourceOfferBought() {
    GameSave& game = *SaveManager::I->Game();
    game.SetCanShowSingleResourceOffer(false);
    game.SetSingleResourceOfferEpoch(
        CooldownEnd(GameManager::I->ServerEpochTime(), Remotes::Config().singleOfferAfterPurchaseCooldown));
    game.Save(true);
}

}  // namespace Shop
