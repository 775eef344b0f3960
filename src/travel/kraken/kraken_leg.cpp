/*
 * Runs a tentacle through raising, striking, being cut and being made whole again. StartAttack
 * waits a random delay and then triggers the animator; from there the named events of the clip
 * switch the colliders and trails, forget old hits and end the strike. A detector's hit goes
 * through OnDetected to Attack, which deals knockback and damage. Damage taken lowers the health
 * and leads to Cut at zero, and the kraken is told of it. Initialize has to run first, because it
 * links the kraken and the bar and records the tip's pose that Deactivate restores.
 */
#include "travel/kraken/kraken_leg.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/camera_shake.h"
#include "audio_input/camera/camera_shaker.h"
#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/math_ext.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "travel/gibs/gib.h"
#include "travel/kraken/kraken.h"
#include "travel/kraken/kraken_data.h"
#include "travel/kraken/kraken_leg_ui.h"
#include "world/level/guarded_event.h"
#include "world/level/level.h"

namespace {

// Written to the animator's ACTION_TYPE, so the transitions there have to test for the same
// numbers.
constexpr int SLAM_ACTION = 1;
constexpr int SWIPE_ACTION = 2;
constexpr float FIXED_DAMAGE = 25;
constexpr float POPUP_DROP = 1.25f;
constexpr float TIP_DISSOLVE_DELAY = 3;
constexpr float TIP_DISSOLVE_DURATION = 0.5f;

}  // namespace

REGISTER_COMPONENT(KrakenLeg);

// The optional references are tested before use: without shakeData the camera does not shake, and
// without billboard nothing turns to the camera and no damage numbers appear.
void KrakenLeg::Describe(Fields& fields) {
    fields.Optional("shakeData", shakeData);
    fields("krakenLegData", krakenLegData);
    fields("ui", ui);
    fields("legTipGib", legTipGib);
    fields.Optional("billboard", billboard);
    fields.Optional("billboardPoint", billboardPoint);
    fields("tileDetector", tileDetector);
    fields("krakenLegFull", krakenLegFull);
    fields("krakenLegCut", krakenLegCut);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("trails", trails);
    fields("interactionDetectors", interactionDetectors);
    fields("delay", delay);
    fields("baseCollider", baseCollider);
    fields("attackableColliders", attackableColliders);
    fields("attackEffectPoint", attackEffectPoint);
    fields("attackEffects", attackEffects);
    fields("onActivate", onActivate);
    fields("onDeactivate", onDeactivate);
    fields("onCut", onCut);
    fields("onDeath", onDeath);
    fields.Inspect("healthCurrent", _healthCurrent);
    fields.Inspect("attacking", _attacking);
    fields.Method("Damage", &KrakenLeg::TakeFixedDamage);
}

// A strike depends on these events to hurt, to be open to hits, to forget old hits and to end.
// Trails, sounds, shake and the impact effect are left out, since the strike works without them.
void KrakenLeg::Validate(std::vector<std::string>& problems) {
    animator->RequireEvents({"InteractionsEnable", "InteractionsDisable", "AttackableEnable", "AttackableDisable",
                             "ResetDetectedColliders", "FinishAttack"},
                            problems);
}

void KrakenLeg::Initialize(Ref<Kraken> kraken) {
    _kraken = kraken;
    // The tip's parent and local pose are recorded while it still hangs on the tentacle. This must
    // come before the Deactivate below, which writes them back through RestoreTip.
    const Transform& tip = *legTipGib->GetTransform();
    _tipParent = tip.Parent();
    _tipLocalPosition = tip.LocalPosition();
    _tipLocalRotation = tip.LocalRotation();
    // The bar needs its tentacle before Deactivate runs, because RestoreHealth sets the bar, and
    // the bar asks the tentacle for its full health.
    ui->Initialize(this);
    ListenToClips();
    for (const InteractionDetector& detector : interactionDetectors) {
        detector.redirector->Event().Add(this, &KrakenLeg::OnDetected);
    }
    // Forced, because _activated is still false and a plain call would return before switching off
    // the colliders.
    Deactivate(true);
}

void KrakenLeg::ListenToClips() {
    const auto on = [this](const std::string& name, auto function) {
        animatorEventHandler->AddCustomEvent(name, {this, function});
    };
    // The strike clip of a tentacle that is cut in mid-air plays on, but must not arm the stump.
    const auto onSwitch = [&](const std::string& name, void (KrakenLeg::*toggle)(bool)) {
        // _attacking is read when the event fires, not when it is registered. Switching off does
        // not depend on it.
        on(name + "Enable", [this, toggle] { (this->*toggle)(_attacking); });
        on(name + "Disable", [this, toggle] { (this->*toggle)(false); });
    };
    onSwitch("Trails", &KrakenLeg::ToggleTrails);
    onSwitch("Interactions", &KrakenLeg::ToggleInteractionDetectors);
    onSwitch("Attackable", &KrakenLeg::ToggleAttackableColliders);
    on("ResetDetectedColliders", [this] { _detectedColliders.clear(); });
    // Apart from Disarm, this is the one place that ends a strike; without the event Attacking()
    // would stay true.
    on("FinishAttack", [this] { _attacking = false; });
    on("AttackEffect", &KrakenLeg::AttackEffect);
    on("Shake", [this] {
        if (shakeData) CameraManager::I->Shaker()->Shake(shakeData);
    });
    on("SlamAttack", [this] { SoundManager::I->KrakenSlamAttack(this, true); });
    on("SwipeAttack", [this] { SoundManager::I->KrakenSlamAttack(this, false); });
}

// Read through the kraken, so it needs Initialize to have run.
Data::Pawns::Gang KrakenLeg::GetGang() const {
    return _kraken->GetKrakenData()->gang;
}

// A second call while active does nothing, so it cannot refill the health in the middle of a
// fight. It does not undo a cut: Deactivate does that.
void KrakenLeg::Activate() {
    if (std::exchange(_activated, true)) return;
    RestoreHealth();
    baseCollider->SetEnabled(true);
    animator->SetBool(AnimHash::ACTIVE, true);
    RaiseInLevel(onActivate, "KrakenLeg's OnActivate", *this);
}

void KrakenLeg::Deactivate(bool force) {
    // Cut and Death leave _activated set, so a plain call after either still gets past this check
    // and makes the tentacle whole.
    if (!std::exchange(_activated, false) && !force) return;
    krakenLegFull->SetActive(true);
    krakenLegCut->SetActive(false);
    _alive = true;
    // Brings the real and the shown health to the same value before the bar is hidden. If they
    // differed, the bar's next late step would show it again.
    RestoreHealth();
    ui->ToggleHealthBar(false, {});
    RestoreTip();
    Disarm();
    baseCollider->SetEnabled(false);
    animator->SetBool(AnimHash::ACTIVE, false);
    RaiseInLevel(onDeactivate, "KrakenLeg's OnDeactivate", *this);
}

void KrakenLeg::RestoreHealth() {
    // Both values are set before the bar is, since the bar clamps to HealthFull() and divides by
    // it.
    _healthCurrent = _healthFull = krakenLegData->health;
    ui->SetHealth(_healthFull);
}

// Undoes the reparenting done by Cut. The parent is set first, because the recorded position and
// rotation are relative to it.
void KrakenLeg::RestoreTip() {
    legTipGib->Deactivate();
    Transform& tip = *legTipGib->GetTransform();
    tip.SetParent(_tipParent);
    tip.SetLocalPosition(_tipLocalPosition);
    tip.SetLocalRotation(_tipLocalRotation);
}

// Ends a strike at whatever stage it is in. Stopping the routine keeps a strike that is still in
// its delay from triggering the animator later. A clip already playing is not stopped, but with
// _attacking false its Enable events switch things off.
void KrakenLeg::Disarm() {
    _attacking = false;
    _strike.Stop();
    ToggleTrails(false);
    ToggleInteractionDetectors(false);
    ToggleAttackableColliders(false);
}

void KrakenLeg::OnLateStep(float deltaTime) {
    ui->OnLateStep(deltaTime);
    if (!billboard) return;
    // Without a billboardPoint the billboard keeps its own position and only turns to the camera.
    billboard->SetPose((billboardPoint ? billboardPoint : billboard)->Position(),
                       CameraManager::I->WorldCameraRotation());
}

void KrakenLeg::StartAttack(bool swipe) {
    if (!_alive) return;
    // Set before the delay, so Attacking() already holds while the tentacle is waiting to strike.
    _attacking = true;
    _strike = StartRoutine(StrikeAfterDelay(swipe));
}

Routine KrakenLeg::StrikeAfterDelay(bool swipe) {
    co_yield Wait::Seconds(delay.GetRandom());
    // The action is chosen before the trigger is set, so that the transition finds the right
    // number.
    animator->SetInteger(AnimHash::ACTION_TYPE, swipe ? SWIPE_ACTION : SLAM_ACTION);
    animator->SetTrigger(AnimHash::ATTACK);
}

void KrakenLeg::AttackEffect() {
    if (attackEffects.Enabled()) {
        EffectManager::Spawn(attackEffects.Value(), {attackEffectPoint->Position(), attackEffectPoint->Rotation()},
                             true);
    }
    SoundManager::I->GroundImpact(attackEffectPoint);
}

// Runs for each collider a detector reports. A new one is remembered even if the layer or gang
// test then rejects it, so touching it again costs only the lookup. Only the clip's
// ResetDetectedColliders empties the list; without that event a later strike would pass over
// whatever an earlier one had touched.
void KrakenLeg::OnDetected(Ref<Collider> collider) {
    if (CollectionExt::Contains(_detectedColliders, collider)) return;
    _detectedColliders.push_back(collider);
    if (!AssetManager::Assets().layers.attackable.Contains(collider->GetObject()->Layer())) return;
    const auto attackable = collider->GetComponentInParents<Interfaces::IAttackable>();
    // Tentacles take their gang from their kraken, so those of one kraken do not hurt each other.
    if (attackable && attackable->GetGang() != GetGang()) Attack(attackable);
}

void KrakenLeg::Attack(Ref<Interfaces::IAttackable> attackable) {
    const Ref<Pawn> target = attackable->GetPawn();
    if (target) HandleKnockback(target);
    // No attacker is passed, since a tentacle is not a pawn.
    attackable->Damage(krakenLegData->damage.GetRandom(), AttackType::Kraken, nullptr);
    // Comes after the damage, because only then is it known whether the hit killed the player.
    if (target.Is<Player>() && !target->Alive()) _kraken->PlayerDeath();
}

// Scales the push by what the target's resistance leaves. A resistance of 0.25 leaves 0.75, so
// rolls of 5 back and 1 up push 3.75 away from the tentacle and 0.75 along its up axis. At a
// resistance of 1 or more there is no push.
void KrakenLeg::HandleKnockback(Ref<Pawn> target) const {
    const float share = 1 - target->Attributes()->KnockbackResistance().Value();
    if (share <= 0) return;
    const Vector3 away = Normalized(target->GetTransform()->Position() - GetTransform()->Position());
    const float back = krakenLegData->knockbackBack.GetRandom();
    const float up = krakenLegData->knockbackUp.GetRandom();
    target->Movement()->AddForce((away * back + GetTransform()->Up() * up) * share);
}

// Names the player as the attacker, so the hit takes the same path as one dealt by the player.
void KrakenLeg::TakeFixedDamage() {
    Damage(FIXED_DAMAGE, AttackType::None, _kraken->GetLevel()->GetPlayer());
}

void KrakenLeg::Damage(float damage, AttackType attackType, Ref<Pawn> attacker) {
    // Zero or negative damage is dropped, so this can never heal, and a cut tentacle takes no more
    // hits.
    if (damage <= 0 || !_alive) return;
    if (attacker && attacker->IsPlayerKind()) {
        Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::HeavyImpact);
        SoundManager::I->KrakenTakeDamage(this);
    }
    // The loss is capped at what is left: a hit of 25 on 10 health leaves 0, not -15. The popup
    // still shows the full 25.
    _healthCurrent -= std::min(damage, _healthCurrent);
    if (billboard) ShowDamage(damage);
    if (_healthCurrent <= 0) Cut();
    // Comes after Cut, so the kraken already sees Alive() as false when this hit was the last.
    _kraken->Damage();
}

// Needs a billboard, which the caller tests for. The number is parented to it and so moves along
// with it.
void KrakenLeg::ShowDamage(float damage) const {
    _kraken->GetLevel()->SpawnWorldPopup("-" + MathExt::FormatNumber(Math::RoundToInt(damage)),
                                         billboard->Position() - billboard->Up() * POPUP_DROP,
                                         {.popupTemplate = AssetManager::Assets().infoPopupWorldDamageDefault,
                                          .rotation = CameraManager::I->WorldCameraRotation(),
                                          .scale = Vec3::ONE,
                                          .parent = billboard});
}

// Both callers bring _healthCurrent to zero first. Otherwise the emptied bar would differ from it
// and be shown again at the next late step.
void KrakenLeg::Cut() {
    _alive = false;
    krakenLegFull->SetActive(false);
    krakenLegCut->SetActive(true);
    // Moved out to the kraken's own parent, so the severed tip no longer follows the tentacle.
    legTipGib->GetTransform()->SetParent(_kraken->GetTransform()->Parent());
    legTipGib->Activate(TIP_DISSOLVE_DELAY, TIP_DISSOLVE_DURATION);
    // The cut can fall in the middle of a strike or in the delay before one.
    Disarm();
    ui->OnCut();
    RaiseInLevel(onCut, "KrakenLeg's OnCut", *this);
}

// A tentacle with health left is cut on the way; one already at zero is not cut a second time, so
// onCut is not raised again.
void KrakenLeg::Death() {
    baseCollider->SetEnabled(false);
    if (std::exchange(_healthCurrent, 0) > 0) Cut();
    animator->SetTrigger(AnimHash::DEATH);
    RaiseInLevel(onDeath, "KrakenLeg's OnDeath", *this);
}

void KrakenLeg::ToggleTrails(bool enable) {
    for (const Ref<TrailRenderer>& trail : trails) trail->SetEmitting(enable);
}

// Only the colliders are switched; the listeners added in Initialize stay in place.
void KrakenLeg::ToggleInteractionDetectors(bool enable) {
    for (const InteractionDetector& detector : interactionDetectors) {
        for (const Ref<Collider>& collider : detector.colliders) collider->SetEnabled(enable);
    }
}

void KrakenLeg::ToggleAttackableColliders(bool enable) {
    for (const Ref<Collider>& collider : attackableColliders) collider->SetEnabled(enable);
}
