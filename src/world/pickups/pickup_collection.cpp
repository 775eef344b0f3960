/*
 * Carries out one taking of a pile, from the first check to the save entry that says whether it
 * comes back. `ExecutePickup` spends a repeat and asks for the product; its callback runs
 * `Collect`, which grants the goods, launches the items, shows the reward and then starts a
 * cooldown or shrinks the pile away. The goods go to the save at once, while equipping, events and
 * effects wait until `LandItem` runs for an item. One shared `Collection` links these steps, and
 * `_pickupAnimationDone` tells the cooldown routine that the items have landed.
 */
#include "audio_input/camera/camera_manager.h"
#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/combat/pawn_health.h"
#include "characters/equipment/armor.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/collect_pop_up.h"
#include "characters/equipment/tool.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/sprite_asset.h"
#include "foundation/processes/routine_ext.h"
#include "persistence/records/item_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"
#include "world/pickups/pickup.h"
#include "world/pickups/pickup_object.h"
#include "world/pickups/pickup_ui.h"

using Analytics::AnalyticsTracker;
using Platform::ItemSource;

namespace {

constexpr float SINK_SECONDS = 0.25f;

/// Every resource that lands from a pile counts towards the achievements that list the pickups.
void CountPickedUpResource() {
    Qivra::Achievements::AchievementManager::Execute({"ResourcePickupPickedUp", 1});
}
// A tossed item flies for 0.6 seconds and homes in for 0.25, so the shrinking starts at about the
// moment it lands, 0.85 seconds after the collection.
constexpr float SHRINK_DELAY = 0.85f;
constexpr float SHRINK_SECONDS = 0.15f;
constexpr float REWARD_THROW_FORCE = 10;

/// Queues the popup that compares what the player had with what `load` delivers.
template <class Entity, class Load>
void QueueCollectPopUp(Shared<Entity> current, Load load) {
    if (!GameUI::I->CurrentScreenIs(GameScreenType::Gameplay)) return;
    // `current` is captured when the pile is taken, so the popup shows the former item even if the
    // new one has been unlocked by then. It is null when the player had none.
    const auto onLoaded = [current, load](Ref<PopUp> popUp) {
        const auto compare = [popUp, current](Shared<Entity> found) {
            popUp.As<CollectPopUp>()->SetUp(current, found);
        };
        load(Action<Shared<Entity>>(popUp, compare));
    };
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::CollectPopUp, 0.1f, {GameUI::I, onLoaded}, 30);
}

void EquipTool(Ref<Pawn> pawn, const Asset<ToolData>& tool) {
    // Equal levels pass, so a tool of level 4 replaces a highest of 4 but not one of 5; with no
    // highest found it is equipped too.
    const auto equip = [pawn, tool](Asset<ToolData> highest) {
        if (highest && tool->level < highest->level) return;
        pawn->Inventory()->SetTool(tool, {pawn, [pawn] { pawn->Health()->SetFullHealth(); }});
    };
    SaveManager::I->Items()->GetToolHighestLevel(tool->type, {pawn, equip});
    if (Remotes::Config().useUniversalTool == 1 && pawn.Is<Player>()) {
        SaveManager::I->Items()->UnlockTools(tool->level, {.equip = true, .save = true, .spawn = true});
    }
}

void EquipArmor(Ref<Pawn> pawn, const Asset<ArmorData>& armor) {
    const auto equip = [pawn, armor](Asset<ArmorData> highest) {
        if (highest && armor->level < highest->level) return;
        pawn->Inventory()->SetArmor(armor);
        pawn->Health()->SetFullHealth();
    };
    SaveManager::I->Items()->GetArmorHighestLevel(armor->type, {pawn, equip});
}

}  // namespace

// Payment lifts the wait but not the limit: with 2 repeats left during a cooldown, a free call
// gets false and a ticket gets true, while 0 repeats refuse both. `CoolingDown` is asked as well
// because `ResumeCooldown` does not set `_collected`, and a ticket's short cooldown clears it
// while a longer one may still run.
bool Pickup::CanCollect(bool ticketUsed) const {
    const bool paid = ticketUsed || forAd;
    return repeatAmount > 0 && (paid || !(_collected || CoolingDown()));
}

void Pickup::ExecutePickup(Ref<Pawn> pawn, bool ticketUsed) {
    if (!CanCollect(ticketUsed)) return;
    // Set before the product is requested, so a second free call is refused while the data loads.
    _collected = true;
    _pickupAnimationDone = false;
    SoundManager::I->GibStack();
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::MediumImpact);

    const Ref<Transform> target = pawn->SkinSet() ? pawn->Skin()->CenterPoint() : pawn->GetTransform();
    const auto collection = MakeShared<Collection>(Collection{pawn, target, product.amount, ticketUsed});
    // Spent before the callback, as `FinishCollection` and the label read the number that is left:
    // a pile with 1 repeat reaches them with 0 and is saved as gone.
    --repeatAmount;

    const auto onLoaded = [this, collection](Asset<ProductData> data) {
        collection->product = data;
        if (data) Collect(collection);
    };
    AssetManager::Assets().GetProductData(product.productKey, {this, onLoaded});
    EventManager::Events.OnPickUpExecuted.Raise(this);
}

// An amount of 0 or less grants nothing, yet the items still fly and the pile still finishes. The
// three grants are independent of each other, whereas `LaunchItems` and `Announce` pick a single
// behaviour and let a resource win.
void Pickup::Collect(const Shared<Collection>& collection) {
    const ProductData& data = *collection->product;
    if (collection->amount > 0) {
        if (data.resourceData) GrantResource(*collection);
        if (data.toolData) GrantTool(data.toolData);
        if (data.armorData) GrantArmor(data.armorData);
    }
    LaunchItems(collection);
    Announce(*collection);
    FinishCollection(collection->ticketUsed);
}

void Pickup::GrantResource(const Collection& collection) {
    const ResourceType type = collection.product->resourceData->type;
    AnalyticsTracker::TrackItem(AnalyticsName(),
                                collection.ticketUsed ? ItemSource::HardCurrency : ItemSource::Advertisement);
    AnalyticsTracker::TrackSoftIncome(type, collection.amount, "Resource Pile");
    AnalyticsTracker::TrackResourceMovement(type, collection.amount, "GameplayScreen_pickup", false);
    SaveManager::I->Resources()->AddResource(type, collection.amount, {.save = true, .refresh = true});
    SaveManager::I->Resources()->Save(true);
}

// Reads the owned tool before `UnlockTool` changes the save, so the comparison is with what the
// player had. Finding level 3 while owning 4 only unlocks the tool; an equal or higher level also
// equips it and queues the popup.
void Pickup::GrantTool(const Asset<ToolData>& tool) {
    const Ref<Tool> owned = GetLevel()->GetPlayer()->Inventory()->OwnedTool(tool->type);
    const bool equip = !owned || tool->level >= owned->Entity()->level;
    if (equip) {
        QueueCollectPopUp(owned ? owned->Entity() : nullptr, [tool](auto deliver) {
            AssetManager::Repositories().tool->Get(tool->Id(), tool->type, deliver);
        });
    }
    AnalyticsTracker::TrackToolUpgrade(tool);
    AnalyticsTracker::TrackItem(tool->Name(), tool->type, ItemSource::Free);
    SaveManager::I->Items()->UnlockTool(tool->Name(), tool->type, {.equip = equip, .save = true});
}

void Pickup::GrantArmor(const Asset<ArmorData>& armor) {
    const Ref<Armor> worn = GetLevel()->GetPlayer()->Inventory()->WornArmor(armor->type);
    const bool equip = !worn || armor->level >= worn->Entity()->level;
    if (equip) {
        QueueCollectPopUp(worn ? worn->Entity() : nullptr,
                          [armor](auto deliver) { AssetManager::Repositories().armor->Get(armor->Id(), deliver); });
    }
    AnalyticsTracker::TrackArmorUpgrade(armor);
    AnalyticsTracker::TrackItem(armor->Name(), armor->type, ItemSource::Free);
    SaveManager::I->Items()->UnlockArmor(armor->Name(), armor->type, {.equip = equip, .save = true});
}

// Puts the items back to their rest pose and full size first, as sinking ends at a scale of zero.
// Each `land` callback holds the shared `Collection`, which keeps it alive until the last item is
// done.
void Pickup::LaunchItems(const Shared<Collection>& collection) {
    for (std::size_t index = pickupObj.size(); index-- > 0;) {
        const Ref<PickupObject> item = pickupObj[index];
        ResetItem(index);
        item->Initialize(nullptr);
        // The items are switched off during a cooldown, and would then never land.
        item->GetTransform()->SetLocalScale(Vec3::ONE);
        item->SetActive(true);

        const Action<> land{this, [this, collection, index] { LandItem(*collection, index); }};
        if (collection->product->resourceData) {
            item->Animate(GetTransform(), item->GetTransform()->Rotation(), Vec3::ZERO, SINK_SECONDS, {}, {}, land);
        } else {
            item->Toss(*GetTransform(), 1.5f, collection->target, land);
        }
    }
    // With no items `LandItem` never runs, and `TimerSequence` would wait for this flag for ever.
    if (pickupObj.empty()) _pickupAnimationDone = true;
}

void Pickup::Announce(const Collection& collection) {
    const ProductData& data = *collection.product;
    // Captured by value in the icon callback below, since that may run after this method has
    // returned.
    const auto show = [this](const std::string& text) {
        GetLevel()->SpawnWorldPopup(text, GetTransform()->Position() + Vec3::UP,
                                    {.rotation = CameraManager::I->WorldCameraRotation()});
    };
    if (data.resourceData) {
        GetLevel()->GetPlayer()->Reward({{data.resourceData->type, collection.amount}},
                                        {.position = GetTransform()->Position(),
                                         .direction = GetTransform()->Up() * REWARD_THROW_FORCE,
                                         .showText = true});
    } else if (data.toolData) {
        data.toolData->GetToolSpriteAsset({this, [show](Asset<SpriteAsset> icon) {
                                               if (icon) show("+" + Labels::SpriteTag(icon->Name()));
                                           }});
    } else {
        show(Format("+{0}", collection.amount));
    }
}

void Pickup::LandItem(Collection& collection, std::size_t index) {
    const ProductData& data = *collection.product;
    if (data.resourceData) SoundManager::I->GibDrop(this, data.resourceData->type, collection.amount);
    EquipLanded(collection);

    RaiseGuarded(onPickup, "Pickup's OnPickup");
    if (completeEffects.Enabled()) {
        EffectManager::Spawn(completeEffects.Value(), {GetTransform()->Position(), GetTransform()->Rotation()},
                             static_cast<bool>(GetTransform()->Parent()));
    }
    RaiseGuarded(onComplete, "Pickup's OnComplete");
    RaiseGuarded(onCompleted, "Pickup's OnCompleted");
    if (data.resourceData) CountPickedUpResource();

    pickupObj[index]->SetActive(false);
    // `ComeBack` restores only scale and activity, so the rest pose has to be set here for the
    // next appearance.
    ResetItem(index);
    // Counted last and for each `Collection`, so the flag turns true only after the final item is
    // hidden and back in place; with 3 items that is when `landed` goes from 2 to 3.
    if (++collection.landed == pickupObj.size()) _pickupAnimationDone = true;
}

void Pickup::EquipLanded(const Collection& collection) {
    if (!collection.pawn) return;
    if (collection.product->toolData) EquipTool(collection.pawn, collection.product->toolData);
    if (collection.product->armorData) EquipArmor(collection.pawn, collection.product->armorData);
}

void Pickup::ResetItem(std::size_t index) {
    const Ref<Transform> item = pickupObj[index]->GetTransform();
    item->SetLocalPosition(_itemPoses[index].position);
    item->SetLocalRotation(_itemPoses[index].rotation);
}

void Pickup::FinishCollection(bool ticketUsed) {
    const auto save = SaveManager::I->CurrentLevel();
    save->SetPickupSaveData(elementIndex, repeatAmount < 1, repeatAmount);
    save->SetProgressPercentage(GetLevel()->GetCurrentProgressPercentage());

    const bool comesBack = timerEnabled && repeatAmount > 0;
    // A last collection paid for during a cooldown must not leave that routine running, or
    // `ComeBack` would show the spent pile again.
    if (!comesBack) StopCooldown();
    if (const Ref<PickupUI> label = Label()) {
        if (!ticketUsed || repeatAmount < 1) {
            label->ToggleProducts(false, false);
            label->ToggleButtons(false, false);
        }
        if (enableUiForFree) label->ToggleFreeGet(false);
    }

    if (comesBack) {
        BeginCooldown(ticketUsed);
    } else {
        RoutineExt::StartDelayed(LevelManager::I, {this, &Pickup::ShrinkAway}, SHRINK_DELAY);
        // Without a timer the remaining repeats are dropped: a pile of 3 first stores 2 and not
        // gone, and this call then stores gone with 0.
        save->SetPickupSaveData(elementIndex, true, 0);
    }
}

void Pickup::ShrinkAway() {
    const TransitionLocalScale shrink(GetTransform(), SHRINK_SECONDS, Vec3::ONE, Vec3::ZERO, Curves::linear);
    _animationProcess.Run(shrink.GetTransition());
}
