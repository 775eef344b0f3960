/*
 * Keeps a part's look in step with its refinery's entity and passes the player's presence on to
 * its labels. Initialize stores the entity, catches up with its state and then listens for
 * changes. Each change and each activation runs through Follow, which unlocks the part when it
 * finds the entity newly unlocked. Unlock and UnlockInstantly are virtual, so a subclass's
 * override can already run inside Initialize here.
 */
#include "refining/limited/limited_refinery_part.h"

#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "refining/limited/limited_refinery_entity.h"
#include "refining/limited/ui/limited_refinery_part_ui.h"

namespace Qivra::World::LimitedRefineries {

void LimitedRefineryPart::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("uis", uis);
    fields.Optional("lockedTransforms", lockedTransforms);
    fields.Optional("unlockedTransforms", unlockedTransforms);
    fields("showDuration", showDuration);
    fields("showEase", showEase);
    fields("hideDuration", hideDuration);
    fields("hideEase", hideEase);
    fields("onUnlocked", OnUnlocked);
}

void LimitedRefineryPart::Initialize(Shared<LimitedRefineryEntity> entity) {
    _entity = entity;
    InitializeState();
    _entity->OnStateChanged.Add(this, &LimitedRefineryPart::FollowState);
    for (const auto& ui : uis) ui->Initialize(entity);
}

void LimitedRefineryPart::OnActivated() {
    Component::OnActivated();
    InitializeState();
}

void LimitedRefineryPart::Teardown() {
    if (_entity) _entity->OnStateChanged.Remove(this, &LimitedRefineryPart::FollowState);
    Component::Teardown();
}

void LimitedRefineryPart::InitializeState() {
    Follow(true);
}

void LimitedRefineryPart::FollowState() {
    Follow(false);
}

void LimitedRefineryPart::Follow(bool instantly) {
    // An inactive part ignores changes and leaves _state as it was, so OnActivated can still find
    // an unlock that came in the meantime.
    if (!_entity || !ActiveInHierarchy()) return;
    const int unlocked = static_cast<int>(LimitedRefineryState::Unlocked);
    if (_entity->Unlocked() && (_state & unlocked) == 0) {
        // The state is recorded before the unlock runs, so a state change raised from an
        // OnUnlocked listener does not unlock the part a second time.
        _state = _entity->State();
        instantly ? UnlockInstantly() : Unlock();
    }
    _state = _entity->State();
}

void LimitedRefineryPart::OnEnter() {
    for (const auto& ui : uis) ui->OnEnter();
}

void LimitedRefineryPart::OnStay() {
    for (const auto& ui : uis) ui->OnStay();
}

void LimitedRefineryPart::OnExit() {
    for (const auto& ui : uis) ui->OnExit();
}

void LimitedRefineryPart::Unlock() {
    ToggleLockables(false);
    OnUnlocked.Raise();
}

void LimitedRefineryPart::UnlockInstantly() {
    ToggleLockables(false);
    OnUnlocked.Raise();
}

void LimitedRefineryPart::ToggleLockables(bool locked) {
    // With locked false these shrink to 0 over hideDuration, while the unlocked ones below grow to
    // 1 over showDuration.
    for (const auto& part : lockedTransforms) {
        Tween::Scale(part, locked ? 1.0f : 0.0f, locked ? showDuration : hideDuration)
            .SetEase(locked ? showEase : hideEase);
    }
    for (const auto& part : unlockedTransforms) {
        Tween::Scale(part, locked ? 0.0f : 1.0f, locked ? hideDuration : showDuration)
            .SetEase(locked ? hideEase : showEase);
    }
}

}  // namespace Qivra::World::LimitedRefineries
