/*
 * Runs a pile of items that the player collects by stepping into its zone, at once or through
 * buttons on a label. `Initialize` merges the scene's settings with the saved state, found by
 * `elementIndex`, and decides whether the pile still stands. After that, activation resumes a
 * cooldown or switches off a spent pile, and the interaction calls open and close the label.
 * `_collected`, `repeatAmount` and `timerEnabled` together tell whether there is more to take.
 */
#include "world/pickups/pickup.h"

#include <algorithm>
#include <ranges>

#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "world/construction/construction.h"
#include "world/level/billboard.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"
#include "world/pickups/pickup_ui.h"
#include "world/pickups/remote_pickups.h"

REGISTER_COMPONENT(Pickup);

void Pickup::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("elementIndex", elementIndex);
    fields("product", product);
    fields("pickupUI", pickupUI);
    fields("forAd", forAd);
    fields("enableUiForFree", enableUiForFree);
    fields("timerEnabled", timerEnabled);
    fields("opaqueObject", opaqueObject);
    fields.Optional("fadedObject", fadedObject);
    fields("repeatAmount", repeatAmount);
    fields("timerDuration", timerDuration);
    fields("pickupObj", pickupObj);
    fields("billboard", billboard);
    fields("billboardLookAt", billboardLookAt);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields("completeEffects", completeEffects);
    fields("appearCurve", appearCurve);
    fields("onPickup", onPickup);
    fields("onComplete", onComplete);
    fields("onCompleted", onCompleted);
    fields("minimalHierarchy", minimalHierarchy);
    fields.Optional("pickupObjectForMinimalHierarchy", pickupObjectForMinimalHierarchy);
    fields.Inspect("collected", _collected);
    fields.Method("Disable", &Pickup::Disable);
}

void Pickup::Validate(std::vector<std::string>& problems) {
    if (minimalHierarchy ? !pickupObjectForMinimalHierarchy : pickupObj.empty()) {
        problems.emplace_back("the pile has no item, so its events would never fire");
    }
    if ((forAd || enableUiForFree) && !pickupUI.Enabled()) problems.emplace_back("the pile's buttons need a label");
}

// Amount and timing are always replaced, but the mesh is changed only when the product differs. A
// repeat count set here gives way to a saved one in `Initialize`, so a call after that would undo
// the saved progress.
void Pickup::SetRemotes(const ResourcePickupData& remoteData) {
    product.amount = remoteData.amount;
    repeatAmount = remoteData.repeatCount;
    timerEnabled = remoteData.repeat;
    timerDuration = remoteData.timer;
    if (remoteData.productKey == product.productKey) return;
    product.productKey = remoteData.productKey;
    ChangeMesh();
}

void Pickup::SetPickUpObjects(Asset<ResourceData> resourceData) {
    product.productKey = resourceData->key;
}

void Pickup::ChangeMesh() {
    const auto& meshes = AssetManager::Assets().pickupMeshes;
    const auto record = std::ranges::find(meshes, product.productKey, &PickupMeshData::pickupProductKey);
    // Without a record or an address the pile keeps the mesh it has.
    if (record == meshes.end() || Trim(record->pickupMeshAddress).empty()) return;

    const auto show = [this](Asset<Mesh> mesh) {
        for (const Ref<SceneObject>& model : {opaqueObject, fadedObject}) {
            if (mesh && model) model->GetComponentInChildren<MeshRenderer>(true)->SetMesh(mesh);
        }
    };
    AssetManager::LoadAsset<Mesh>(record->pickupMeshAddress, {this, show}, true);
}

void Pickup::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetLevel(level);
    // Comes first, so that the item list is final and free of nulls.
    RecordItems();
    const auto saved = SaveManager::I->CurrentLevel()->GetPickupSaveData(elementIndex);
    _collected = saved->completed;
    if (fadedObject) fadedObject->SetActive(false);
    if (Label()) {
        // A saved count of 2 wins over a configured 5, while a saved 0 means nothing was stored
        // and shows the 5.
        Label()->Initialize(level, this, timerEnabled, saved->repeatAmount < 1 ? repeatAmount : saved->repeatAmount);
    }

    if (_collected) {
        // Raised on each load of a collected pile, so that what depends on it is brought to its
        // finished state again. `onComplete` is not raised here.
        RaiseGuarded(onCompleted, "Pickup's OnCompleted");
        SetActive(false);
    } else {
        if (saved->repeatAmount > 0) repeatAmount = saved->repeatAmount;
        if (saved->repeatAmount > 0 && saved->endTime > 0) RestoreCooldown(saved->endTime);
        SetZoneActive(false);
    }
    LevelElement::Initialize(level, onInitialized);
}

void Pickup::RecordItems() {
    if (minimalHierarchy) pickupObj = {pickupObjectForMinimalHierarchy};
    // Has to precede the recording of poses: entry i of `_itemPoses` belongs to entry i of
    // `pickupObj`. Clearing the poses keeps that true on a second call.
    std::erase(pickupObj, nullptr);
    _itemPoses.clear();
    for (const Ref<PickupObject>& item : pickupObj) {
        _itemPoses.push_back({item->GetTransform()->LocalPosition(), item->GetTransform()->LocalRotation()});
    }
}

void Pickup::OnActivated() {
    // Activation can come before the set-up, when there is no saved state to act on.
    if (!Initialized()) return;
    // A collected pile stays only if its timer is on and repeats are left. Anything that switches
    // on a spent one finds it switched off again here.
    if (_collected && (!timerEnabled || repeatAmount <= 0)) {
        SetActive(false);
        return;
    }
    const double endTime = SaveManager::I->CurrentLevel()->GetPickupSaveData(elementIndex)->endTime;
    if (timerEnabled && repeatAmount > 0 && endTime > 0) ResumeCooldown(endTime);
    Grow();
    LevelElement::OnActivated();
}

void Pickup::OnDeactivated() {
    // Ends a waiting `Disable` as well, so it cannot switch the pile off after it has been
    // activated anew.
    _animationProcess.Kill();
    _disableProcess.Kill();
    LevelElement::OnDeactivated();
}

void Pickup::Teardown() {
    pickupUI = {};
    LevelElement::Teardown();
}

// Repairs a save in which the pile was collected but the site that it opens is still locked.
void Pickup::ValidateCompletion() {
    if (!_collected) return;
    const auto targets = onComplete.WiredTargets();
    for (const auto& [object, method] : targets | std::views::reverse) {
        const Ref<Construction> site = object && method == "Unlock" ? object->GetComponent<Construction>() : nullptr;
        if (!site || site->Unlocked()) continue;
        Log::Info(Format("Called OnComplete event event on {0} ({1})", Name(), site->Unlocked()));
        // Raises the whole event, so its other listeners run again too. Returning afterwards keeps
        // it to one raise even if several sites are still locked.
        onComplete.Raise();
        return;
    }
}

void Pickup::OnLateStep(float deltaTime, bool force) {
    if (billboard.Enabled()) TurnBillboard(*billboard.Value(), *GetTransform(), billboardLookAt);
}

// Swaps the two colliders together, so that exactly one of them is enabled.
void Pickup::SetZoneActive(bool active) {
    interactionInactiveCollider->SetEnabled(!active);
    interactionActiveCollider->SetEnabled(active);
}

void Pickup::OnInteractionEnter(Ref<Pawn> pawn) {
    if (_collected && !timerEnabled) return;
    // Any pawn switches the zone, but only the player gets further.
    SetZoneActive(true);
    if (!pawn.Is<Player>()) return;

    if (!forAd && !enableUiForFree) {
        // A free pile without buttons is taken on contact. With `enableUiForFree` the label offers
        // it first, and a pile for an ad shows its buttons and timer.
        ExecutePickup(pawn, false);
    } else if (!forAd) {
        SoundManager::I->PopUp();
        Label()->ToggleFreeGet(true);
    } else if (Label()) {
        SoundManager::I->PopUp();
        Label()->ToggleButtons(true, false);
        Label()->SetVisibleTimer(true);
    }
}

void Pickup::OnInteractionExit(Ref<Pawn> pawn) {
    // Done before the tests, so that the zone is reset for pawns that never had a label opened.
    SetZoneActive(false);
    if (!pawn->IsPlayerKind() || !(forAd || enableUiForFree) || !Label()) return;

    SoundManager::I->PopUpHide();
    // Leaving a pile with buttons uncollected counts as a lost item.
    if (!_collected) ReportItemLoss();
    Label()->ToggleFreeGet(false);
    if (forAd) {
        Label()->ToggleButtons(false, false);
        Label()->SetVisibleTimer(false);
    }
}

std::string Pickup::AnalyticsName() const {
    return GetLevel()->Id() + "_" + Name();
}

void Pickup::ReportItemLoss() {
    const auto report = [this](Asset<ProductData> data) {
        // Later matches overwrite earlier ones: armor wins over a tool, and a tool over a
        // resource. The element index appears only in the fallback, such as "L3_Wood_7" where a
        // resource gives "L3_Wood".
        std::string name = Format("{0}_{1}_{2}", GetLevel()->Id(), Name(), elementIndex);
        if (data && data->resourceData) name = AnalyticsName();
        if (data && data->toolData) name = data->toolData->Name();
        if (data && data->armorData) name = data->armorData->Name();
        Analytics::AnalyticsTracker::TrackItemLoss(name, forAd);
    };
    AssetManager::Assets().GetProductData(product.productKey, {this, report});
}

void Pickup::Disable() {
    _disableProcess.Run(DisableSequence());
}

Routine Pickup::DisableSequence() {
    // Switching off earlier would cut the pickup animation short, since `OnDeactivated` kills its
    // process.
    co_yield Wait::Until([this] { return _pickupAnimationDone; });
    SetActive(false);
}
