/*
 * Keeps a level pickup in step with its save record: Initialize hides one already taken, and a
 * player who enters a free one runs ExecutePickup, which collects it and raises the events.
 */
#include "daily/daily_pickup.h"

#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/game/game_manager.h"

REGISTER_BASE_COMPONENT(DailyPickup);

void DailyPickup::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("elementIndex", elementIndex);
    fields("onComplete", onComplete);
    fields("onCompleted", onCompleted);
}

void DailyPickup::Initialize(Ref<Level> level, Action<> onInitialized) {
    _collected = SaveManager::I->CurrentLevel()->GetPickupSaveData(elementIndex)->completed;
    if (_collected) {
        // Set ahead of the event, because on this path the base Initialize runs only after it.
        SetLevel(level);
        RaiseGuarded(onCompleted, "Pickup's OnCompleted");
        GetObject()->SetActive(false);
        LevelElement::Initialize(level, onInitialized);
        return;
    }
    LevelElement::Initialize(level, onInitialized);
    if (!FeatureEnabled()) GetObject()->SetActive(false);
}

void DailyPickup::OnActivated() {
    LevelElement::OnActivated();
    // An activation after loading would otherwise show a taken pickup again.
    if (Initialized() && _collected) GetObject()->SetActive(false);
}

void DailyPickup::OnInteractionEnter(Ref<Pawn> pawn) {
    if (!_collected && pawn && pawn.Is<Player>()) ExecutePickup(pawn);
}

void DailyPickup::ExecutePickup(Ref<Pawn> pawn) {
    if (!GameManager::I->InternetIsOn()) return;
    // Comes before the events, so that their handlers already find the pickup collected and a new
    // entry is ignored.
    Collect();
    RaiseGuarded(onComplete, "Pickup's OnComplete");
    RaiseGuarded(onCompleted, "Pickup's OnCompleted");
}

void DailyPickup::Collect() {
    _collected = true;
    MarkTaken();
}

void DailyPickup::MarkTaken() {
    SaveManager::I->CurrentLevel()->SetPickupSaveData(elementIndex, true, 0);
}
