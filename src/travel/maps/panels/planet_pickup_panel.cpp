/*
 * Fills the panel that counts found pickups and claimed secrets. PlanetPickupPanel takes a
 * collection of statuses, keeps a growing pool of ZonePickupSlot and hands each status to the slot
 * at the same index. On a level with a simple map it also makes one SimpleMapSecretSlot, which
 * then updates itself from the secret manager's events. Layouts are rebuilt at the end, after
 * texts and visibility have changed.
 */
#include "travel/maps/panels/planet_pickup_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "travel/maps/secrets/simple_map_secret_manager.h"
#include "travel/maps/simple_map/simple_map.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

REGISTER_COMPONENT(SimpleMapSecretSlot);

void SimpleMapSecretSlot::Describe(Fields& fields) {
    fields("secretAmount", secretAmount);
    fields("tutorial", tutorial);
    fields("animatorEventHandler", animatorEventHandler);
    fields("animator", animator);
    fields("tutorialDelay", tutorialDelay);
    fields.Method("ShowTutorial", &SimpleMapSecretSlot::ShowTutorial);
}

// Can be called again: the old manager's events are dropped before `_secretManager` is replaced,
// since Unsubscribe works on the manager held at that moment. Without a simple map the manager is
// null, the total is 0 and the slot hides.
void SimpleMapSecretSlot::Setup() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    const auto map = level ? level->GetSimpleMap() : nullptr;
    Unsubscribe();
    _secretManager = map ? map->SecretManager() : nullptr;
    _gameSave = SaveManager::I->Game();
    tutorial->SetActive(false);
    RefreshAmount();
    if (!_secretManager) return;
    _secretManager->OnSecretGenerated.Add(this, &SimpleMapSecretSlot::RefreshAmount);
    _secretManager->OnSecretClaimed.Add(this, &SimpleMapSecretSlot::RefreshAmount);
}

void SimpleMapSecretSlot::Unsubscribe() {
    if (!_secretManager) return;
    _secretManager->OnSecretGenerated.Remove(this, &SimpleMapSecretSlot::RefreshAmount);
    _secretManager->OnSecretClaimed.Remove(this, &SimpleMapSecretSlot::RefreshAmount);
}

void SimpleMapSecretSlot::Teardown() {
    Unsubscribe();
    Component::Teardown();
}

// Claimed secrets come from the game save and the total from the manager; whichever is missing
// counts as 0. With 3 claimed and 8 offered the text is 3/8.
void SimpleMapSecretSlot::RefreshAmount() {
    const int claimed = _gameSave ? static_cast<int>(_gameSave->SimpleMapSecretsClaimed().size()) : 0;
    const int total = _secretManager ? _secretManager->SecretAmount() : 0;
    secretAmount->SetText(Format("{0}/{1}", claimed, total));
    // A map without a kind that carries secrets has nothing to count. Offline none is hidden, and the slot still shows
    // what was claimed, over 0.
    GetObject()->SetActive(total > 0 || (_secretManager && _secretManager->HasSecretKinds()));
}

void SimpleMapSecretSlot::ShowTutorial() {
    // A second call while the wait runs neither restarts nor lengthens it.
    if (_delay.Running()) return;
    tutorial->SetActive(true);
    _delay.Run(HideTutorialLater());
}

// Waits in unscaled time, so a paused game does not hold the hint open. The object is switched off
// by the event of the `Disappear` state, not by the end of the wait, so the closing animation can
// play.
Routine SimpleMapSecretSlot::HideTutorialLater() {
    co_yield Wait::UnscaledSeconds(tutorialDelay);
    animator->SetTrigger("Disappear");
    animatorEventHandler->ResetEvents();
    animatorEventHandler->AddStateEvent("Disappear", {this, [this] { tutorial->SetActive(false); }});
}

// Deactivation can cut the hint off midway, so the wait, the pending event and the hint itself are
// all reset; the next ShowTutorial then starts afresh.
void SimpleMapSecretSlot::OnDeactivated() {
    _delay.Kill();
    animatorEventHandler->ResetEvents();
    tutorial->SetActive(false);
    Component::OnDeactivated();
}

namespace UI::Elements {

REGISTER_COMPONENT(ZonePickupSlot);
REGISTER_COMPONENT(PlanetPickupPanel);

void ZonePickupSlot::Describe(Fields& fields) {
    fields("resourceImage", resourceImage);
    fields("resourceAmountText", resourceAmountText);
    fields("layoutGroup", layoutGroup);
}

void ZonePickupSlot::Setup(const Data::Trackers::PickupTrackStatus& status) {
    _cachedPickupTrackStatus = status;
    GetObject()->SetActive(false);
    resourceAmountText->SetText(Format("{0}/{1}", status.CurrentAmount, status.TotalAmount));
    // The icon arrives through a callback, which may find the image gone.
    Icons::LoadResource(status.Resource, ResourcePicture::Icon, this, {this, [this](Asset<Sprite> sprite) {
                                                                           if (!resourceImage) return;
                                                                           resourceImage->SetSprite(sprite);
                                                                           GetObject()->SetActive(true);
                                                                       }});
}

void ZonePickupSlot::RebuildLayoutGroup() {
    Layout::Rebuild(layoutGroup);
}

void PlanetPickupPanel::Describe(Fields& fields) {
    fields("pickupSlotHolder", pickupSlotHolder);
    fields("pickupSlotTemplate", pickupSlotTemplate);
    fields.Optional("simpleMapSecretSlotTemplate", simpleMapSecretSlotTemplate);
    fields("layoutGroup", layoutGroup);
}

void PlanetPickupPanel::UpdatePickupSlots(
    const std::optional<Data::Trackers::PickupTrackStatusCollection>& collection) {
    // The holder is also the parent of the secret slot, so with no pickups to show that slot goes
    // out of sight too.
    if (!collection || collection->Pickups.empty()) return pickupSlotHolder->SetActive(false);
    pickupSlotHolder->SetActive(true);
    const auto& statuses = collection->Pickups;
    // The pool grows and never shrinks: after a call with 5 statuses, one with 3 fills slots 0 to
    // 2 and hides 3 and 4.
    while (_cachedPickupSlots.size() < statuses.size()) {
        _cachedPickupSlots.push_back(Instantiate(pickupSlotTemplate, pickupSlotHolder));
    }
    // The secrets live on the simple map; a level without one has none to count.
    const Ref<Level> level = LevelManager::CurrentLevel;
    // Made once, on the first call that gets here with a simple map; later calls keep it.
    if (simpleMapSecretSlotTemplate && !_cachedSimpleMapSecretSlot && level && level->GetSimpleMap()) {
        _cachedSimpleMapSecretSlot = Instantiate(simpleMapSecretSlotTemplate, pickupSlotHolder);
        _cachedSimpleMapSecretSlot->Setup();
    }
    for (std::size_t i = 0; i < _cachedPickupSlots.size(); ++i) {
        const bool used = i < statuses.size();
        if (used) _cachedPickupSlots[i]->Setup(statuses[i]);
        _cachedPickupSlots[i]->GetObject()->SetActive(used);
    }
    RebuildLayoutGroup();
}

// Slots come first, so that the outer layout works from their new sizes.
void PlanetPickupPanel::RebuildLayoutGroup() {
    for (const Ref<ZonePickupSlot>& slot : _cachedPickupSlots) slot->RebuildLayoutGroup();
    Layout::Rebuild(layoutGroup);
}

}  // namespace UI::Elements
