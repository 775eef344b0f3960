/*
 * Hands over what a refinery has made and brings its label up to date. Refined scales the products
 * and requests their data; each answer goes to Pay, which passes it on to the resource, tool or
 * armor payout, and the last position refreshes the label. RefineryPayout travels along and
 * decides what goes with it: an ad reward has no sound or floating gain, and an idle one no
 * comparison popup. The callbacks hold their data by value, so they don't depend on Refined still
 * running.
 */
#include <memory>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/combat/pawn_health.h"
#include "characters/equipment/armor.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/collect_pop_up.h"
#include "characters/equipment/tool.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/player/player.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "persistence/records/item_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "refining/new_ui/new_refinery_ui.h"
#include "refining/refineries/labels/refinery_ui.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

using Analytics::AnalyticsTracker;

namespace {

constexpr int COLLECT_POPUP_ORDER = 30;
constexpr float COLLECT_POPUP_DELAY = 0.1f;

/// The comparison of old and new gear shows only over the plain game.
bool CanShowCollectPopUp() {
    return GameUI::I && (!GameUI::I->CurrentScreen() || GameUI::I->CurrentScreenIs(GameScreenType::Gameplay));
}

/// Queues the popup that compares the piece the player had with the one that `load` delivers, then runs `then`.
template <class Entity, class Load>
void QueueCollectPopUp(Shared<Entity> current, Load load, Action<> then) {
    // The captures are copies because the popup is opened from a sequence, when the caller's
    // locals may be gone. `then` runs as soon as both pieces are set up, not when the popup
    // closes.
    const auto onLoaded = [current, load, then](Ref<PopUp> popUp) {
        const auto compare = [popUp, current, then](Shared<Entity> found) {
            popUp.As<CollectPopUp>()->SetUp(current, found);
            then();
        };
        load(Action<Shared<Entity>>(popUp, compare));
    };
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::CollectPopUp, COLLECT_POPUP_DELAY, {GameUI::I, onLoaded},
                                                   COLLECT_POPUP_ORDER);
}

}  // namespace

// An empty list ends the call before the queue is touched. `amount` is the number of refines, and
// it multiplies every product.
void RefineryCore::Refined(std::vector<ProductInfo> products, int amount, RefineryPayout payout) {
    if (products.empty()) return;
    if (payout.dequeue && payout.updateAmountQueued) {
        // Leaves before anything is paid when the queue is already empty, so a late call can
        // neither pay nor push the count below zero from there.
        if (_amountQueued < 1) return;
        _amountQueued -= amount;
        ShowAmountQueued();
    }

    // Shared rather than a plain local: the callbacks outlive this scope if they run later, and
    // all of them must write to the same flag.
    const auto gearUpgrade = std::make_shared<bool>(false);
    const int last = static_cast<int>(products.size()) - 1;
    for (int position = 0; position <= last; ++position) {
        const ProductInfo& product = products[position];
        // 5 units times 3 refines pays 15; a product too large for the type is capped instead of
        // wrapping round to a wrong amount.
        const int paid = SaturatingProduct(product.amount, amount);
        AssetManager::Assets().GetProductData(
            product.productKey, {this, [this, paid, position, last, payout, gearUpgrade](Asset<ProductData> data) {
                                     // `|=` still calls Pay when the flag is already set, which a
                                     // short-circuiting `||` would not, so each product found is
                                     // paid.
                                     if (data) *gearUpgrade |= Pay(*data, paid, position, payout);
                                     // Kept outside the data test so that the label is refreshed
                                     // even when the last product has no data.
                                     if (position == last) RefreshLabel(*gearUpgrade, payout);
                                 }});
    }

    if (payout.forAd) {
        _refinery->RaiseRefined(true);
    } else {
        RefinedSfx();
        _refinery->RaiseRefined(false);
    }
}

/// Answers whether it was a tool or armor.
bool RefineryCore::Pay(const ProductData& product, int amount, int position, RefineryPayout payout) {
    // The three kinds are tested independently, so a product that carries several pays all of
    // them.
    bool gear = false;
    if (product.resourceData) PayResource(product.resourceData->type, amount, payout);
    if (product.toolData) {
        PayTool(product.toolData, payout.idle);
        gear = true;
    }
    if (product.armorData) {
        PayArmor(product.armorData, payout.idle);
        gear = true;
    }
    if (!payout.forAd && product.resourceData) ShowGain(*product.resourceData, amount, position);
    return gear;
}

// An ad reward is tracked as a resource movement and doesn't raise OnRefineryCollect, so listeners
// to that event hear only of normal refines.
void RefineryCore::PayResource(ResourceType type, int amount, RefineryPayout payout) const {
    AnalyticsTracker::TrackSoftIncome(type, amount, payout.forAd ? "Refinery AD" : "Refinery");
    if (payout.forAd) {
        AnalyticsTracker::TrackResourceMovement(type, amount, "GameplayScreen_refinery");
    } else {
        EventManager::Events.OnRefineryCollect.Raise(_refinery->Data()->refineryType, amount);
    }
    SaveManager::I->Resources()->AddResource(type, amount, {.save = true, .refresh = payout.refreshResources});
}

void RefineryCore::PayTool(const Asset<ToolData>& tool, bool idle) {
    const Ref<Player> player = _refinery->GetLevel()->GetPlayer();
    if (!idle && CanShowCollectPopUp()) {
        // The owned tool has to be fetched before SetTool below replaces it, or the popup would
        // compare the new tool with itself. Without a player the old side is null.
        const Ref<Tool> owned = player ? player->Inventory()->OwnedTool(tool->type) : nullptr;
        QueueCollectPopUp(
            owned ? owned->Entity() : nullptr,
            [tool](auto deliver) { AssetManager::Repositories().tool->Get(tool->Id(), tool->type, deliver); },
            {this, &RefineryCore::CheckAd});
    }
    AnalyticsTracker::TrackToolUpgrade(tool);
    AnalyticsTracker::TrackItem(tool->Name(), tool->type, AnalyticsTracker::Source::SoftCurrency);
    // With the universal tool on, the unlock goes by the tool's level; otherwise it is for this
    // tool alone.
    if (Remotes::Config().useUniversalTool == 1) {
        SaveManager::I->Items()->UnlockTools(tool->level, {.equip = true, .save = true, .spawn = true});
    } else {
        SaveManager::I->Items()->UnlockTool(tool, {.equip = true, .save = true});
    }
    // The unlock is already saved at this point; a missing player only skips putting the tool in
    // hand and the healing.
    if (!player) return;
    player->Inventory()->SetTool(tool);
    player->Health()->SetFullHealth();
}

void RefineryCore::PayArmor(const Asset<ArmorData>& armor, bool idle) {
    const Ref<Player> player = _refinery->GetLevel()->GetPlayer();
    if (!idle && CanShowCollectPopUp()) {
        // As with tools, the worn piece is read before SetArmor replaces it.
        const Ref<Armor> worn = player ? player->Inventory()->WornArmor(armor->type) : nullptr;
        QueueCollectPopUp(worn ? worn->Entity() : nullptr,
                          [armor](auto deliver) { AssetManager::Repositories().armor->Get(armor->Id(), deliver); },
                          {this, &RefineryCore::CheckAd});
    }
    AnalyticsTracker::TrackArmorUpgrade(armor);
    AnalyticsTracker::TrackItem(armor->Name(), armor->type, AnalyticsTracker::Source::SoftCurrency);
    SaveManager::I->Items()->UnlockArmor(armor, {.equip = true, .save = true});
    if (!player) return;
    player->Inventory()->SetArmor(armor);
    player->Health()->SetFullHealth();
}

/// "+3" with the resource's icon, stacked one unit higher for each further product.
void RefineryCore::ShowGain(const ResourceData& resource, int amount, int position) {
    // Copied because the callback may run after the reference to the resource has ended.
    const std::string sheet = resource.spriteAsset;
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/LevelResources/" + sheet + "Overlay.asset",
        {this, [this, sheet, amount, position](Asset<SpriteAsset>) {
             const Ref<Transform> point =
                 _refinery->InfoPopupPoint() ? _refinery->InfoPopupPoint() : _refinery->GetTransform();
             const Ref<Level> level = _refinery->GetLevel();
             // The level is fetched inside the callback and tested, as it may be gone once the
             // sprite has loaded.
             if (!level) return;
             level->SpawnWorldPopup(fmt::format("+{}{}", amount, Labels::SpriteTag(sheet + "Overlay")),
                                    point->Position() + point->Up() * static_cast<float>(position + 1),
                                    {.rotation = CameraManager::I->WorldCameraRotation()});
         }});
}

// New gear outside idle payouts hides both products and buttons. Otherwise a refinery that
// disables its buttons gets a full refresh only if the payout did not come off the queue and it
// either has a queue or the payout is an ad reward; in the remaining cases the zone decides.
void RefineryCore::RefreshLabel(bool gearUpgrade, RefineryPayout payout) const {
    if (const auto newLabel = _refinery->NewUI()) newLabel->UpdateProductIcon();
    const Ref<RefineryUI> label = _refinery->UI();
    if (!label) return;
    const bool disables = _refinery->Data()->refiningDisablesButtons;
    if (gearUpgrade && !payout.idle) {
        label->ToggleProducts(false, {.update = true});
        label->ToggleButtons(false, false);
    } else if (!disables || (!payout.dequeue && (_refinery->Data()->RefiningQueue() || payout.forAd))) {
        label->UpdateProducts();
        label->UpdateButtons(true);
    } else {
        ToggleLabelByZone(false);
    }
}

/// Counter outside the zone, buttons inside it.
void RefineryCore::ToggleLabelByZone(bool force) const {
    const Ref<RefineryUI> label = _refinery->UI();
    if (!label) return;
    label->ToggleProducts(!_refinery->Interacting(), {.update = true, .force = force});
    label->ToggleButtons(_refinery->Interacting(), force);
}

void RefineryCore::UpdateUI() {
    // Leaves the labels alone while the refinery is active; RefreshLabel has no such test and
    // updates them after a payout.
    if (_refineryActive) return;
    if (const auto newLabel = _refinery->NewUI()) newLabel->UpdateProductIcon();
    const Ref<RefineryUI> label = _refinery->UI();
    if (!label) return;
    if (_refinery->Data()->refiningDisablesButtons) {
        // Forced here, whereas RefreshLabel passes false for the same switch.
        ToggleLabelByZone(true);
    } else {
        label->UpdateProducts();
        label->UpdateButtons(true);
    }
}

void RefineryCore::RefinedSfx() const {
    const RefineryType type = _refinery->Data()->refineryType;
    switch (type) {
        case RefineryType::Axe:
        case RefineryType::Pickaxe:
        case RefineryType::Sword: SoundManager::I->ThrowProduct(type); break;
        case RefineryType::Trader:
            SoundManager::I->ConstructionAction(SoundManager::ConstructionSoundType::Trader, _refinery);
            break;
        case RefineryType::Tailor:
        case RefineryType::TailorChestplate:
        case RefineryType::TailorHelmet:
            SoundManager::I->ConstructionSpecial(SoundManager::ConstructionSoundType::Armorer);
            break;
        default: SoundManager::I->GibStackSingle(_refinery); break;
    }
}

// The tool type is tried first, and armor counts only if it gave no placement. Just the first
// armor type is looked at: a list starting with Helmet uses the helmet placement, any other the
// chestplate one.
void RefineryCore::CheckAd() const {
    const RefineryData& data = *_refinery->Data();
    std::string placement;
    switch (data.toolType) {
        case ToolType::Sword: placement = AdConfig::AD_INTERSTITIAL_SWORD_UPGRADE; break;
        case ToolType::Pickaxe: placement = AdConfig::AD_INTERSTITIAL_PICKAXE_UPGRADE; break;
        case ToolType::Axe: placement = AdConfig::AD_INTERSTITIAL_AXE_UPGRADE; break;
        default: break;
    }
    if (placement.empty() && !data.armorTypes.empty()) {
        placement = data.armorTypes.front() == ArmorType::Helmet ? AdConfig::AD_INTERSTITIAL_HELMET_UPGRADE
                                                                 : AdConfig::AD_INTERSTITIAL_CHESTPLATE_UPGRADE;
    }
    // A refinery with neither a listed tool nor armor ends here, before the remote side is asked
    // about an empty placement.
    if (placement.empty() || !Remotes::InterstitialAvailable(placement)) return;
    Remotes::ShowInterstitial(placement, GameManager::NoAdsOffer());
}
