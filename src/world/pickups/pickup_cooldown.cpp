/*
 * Keeps a taken pile away for its cooldown and brings it back. `BeginCooldown` stores the end as
 * clock time and `StartCooldown` runs `TimerSequence`, which waits for the items to land, counts
 * down and calls `ComeBack`. `RestoreCooldown` continues from a given end time instead. Several
 * routines may run side by side in `_cooldowns`, and the pile counts as cooling down while one of
 * them does.
 */
#include <algorithm>

#include "engine/scene/scene_object.h"
#include "foundation/utilities/date_ext.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "ui/transitions/transitions.h"
#include "world/pickups/pickup.h"
#include "world/pickups/pickup_object.h"
#include "world/pickups/pickup_ui.h"

namespace {

constexpr float GROW_SECONDS = 0.3f;

}  // namespace

bool Pickup::CoolingDown() const {
    return std::ranges::any_of(_cooldowns, &RoutineToken::Running);
}

void Pickup::BeginCooldown(bool ticketUsed) {
    if (Label() && ticketUsed) Label()->SetRepeatAmount(repeatAmount);
    if (Label() && !ticketUsed) Label()->ToggleTimer(true, false, repeatAmount);
    if (fadedObject) fadedObject->SetActive(true);
    SaveCooldownEnd(DateTimeExt::LocalSeconds() + timerDuration);
    StartCooldown(timerDuration, ticketUsed);
}

void Pickup::RestoreCooldown(double endTime) {
    if (Label()) {
        Label()->ToggleTimer(true, false, repeatAmount);
        Label()->ToggleProducts(false, false);
        Label()->SetVisibleTimer(false);
    }
    if (fadedObject) fadedObject->SetActive(true);
    ResumeCooldown(endTime);
}

// An end of 1060 read at 1045 leaves 15 seconds; read at 1100 it gives -40, which `TimerSequence`
// raises to 0. No items are in flight here, so the flag is set by hand, or the routine would never
// pass its first wait.
void Pickup::ResumeCooldown(double endTime) {
    for (const Ref<PickupObject>& item : pickupObj) item->SetActive(false);
    _pickupAnimationDone = true;
    if (ActiveInHierarchy()) StartCooldown(static_cast<float>(endTime - DateTimeExt::LocalSeconds()), false);
}

void Pickup::StartCooldown(float duration, bool ticketUsed) {
    std::erase_if(_cooldowns, [](const RoutineToken& cooldown) { return !cooldown.Running(); });
    const RoutineToken started = StartRoutine(TimerSequence(duration, ticketUsed));
    _cooldowns.push_back(started);
}

// Without a running cooldown, label and save stay untouched.
void Pickup::StopCooldown() {
    if (!CoolingDown()) return;
    for (RoutineToken& cooldown : _cooldowns) cooldown.Stop();
    if (fadedObject) fadedObject->SetActive(false);
    if (Label()) Label()->ToggleTimer(false, false, repeatAmount);
    SaveCooldownEnd(0);
}

// A ticket waits only for the landing. Otherwise time goes in whole seconds, so 2.5 takes three
// waits: 1.5, 0.5, 0.
Routine Pickup::TimerSequence(float duration, bool ticketUsed) {
    const Ref<PickupUI> label = timerEnabled && !ticketUsed ? Label() : nullptr;
    float remaining = ticketUsed ? 0 : Math::Max(duration, 0.0f);
    if (label) label->UpdateTimer(remaining);

    co_yield Wait::Until([this] { return _pickupAnimationDone; });
    while (remaining > 0) {
        co_yield Wait::Seconds(1);
        remaining = Math::Max(remaining - 1, 0.0f);
        if (label) label->UpdateTimer(remaining);
    }
    ComeBack(ticketUsed);
}

void Pickup::ComeBack(bool ticketUsed) {
    opaqueObject->GetTransform()->SetLocalPosition(Vec3::ZERO);
    if (fadedObject) {
        fadedObject->SetActive(false);
        opaqueObject->GetTransform()->SetLocalRotation(fadedObject->GetTransform()->LocalRotation());
    }
    for (const Ref<PickupObject>& item : pickupObj) {
        item->SetActive(true);
        item->GetTransform()->SetLocalScale(Vec3::ONE);
    }
    // After a ticket a longer cooldown may still be running, so its timer display is left alone.
    if (!ticketUsed) {
        if (Label()) Label()->ToggleTimer(false, false, repeatAmount);
        if (Label()) Label()->EnableProducts();
        Grow();
    }
    SaveCooldownEnd(0);
    _collected = false;
}

// An `endTime` of 0 marks that no cooldown is pending.
void Pickup::SaveCooldownEnd(double endTime) {
    const auto save = SaveManager::I->CurrentLevel();
    save->GetPickupSaveData(elementIndex)->endTime = endTime;
    save->Save(true);
}

void Pickup::Grow() {
    const TransitionLocalScale grow(GetTransform(), GROW_SECONDS, Vec3::ZERO, Vec3::ONE, appearCurve);
    _animationProcess.Run(grow.GetTransition());
}
