/*
 * Runs a boss fight against a head and its tentacles. Activate wakes them; from then on each
 * update turns the head to the player and starts an attack once the last one has ended, and the
 * attack routine sends the living legs out in turn. Damage ends in Death when no leg is left,
 * which clears the poison and records the kill. Whether it is activated and whether it is alive
 * are separate states, and the kill in the level's save outlasts both.
 */
#include "travel/kraken/kraken.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "progression/challenges/challenge_level.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_planet_data.h"
#include "travel/environment/shader_hash.h"
#include "travel/kraken/kraken_data.h"
#include "travel/kraken/kraken_leg.h"
#include "ui/transitions/transitions.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/level/level.h"
#include "world/tiles/ground_tile.h"

namespace {

constexpr float POISON_FADE_DURATION = 0.2f;

// Asks the save and not _alive, so it also holds for a kraken killed before this level was loaded.
bool KilledBefore() {
    return SaveManager::I->CurrentLevel()->KrakenKilled();
}

}  // namespace

REGISTER_COMPONENT(Kraken);

void Kraken::TargetTile::Describe(Fields& fields) {
    fields("groundTile", groundTile);
    fields("telegraphingEffect", telegraphingEffect);
}

void Kraken::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("krakenData", krakenData);
    fields("krakenHead", krakenHead);
    fields("headCollider", headCollider);
    fields("headSpeed", headSpeed);
    fields("activeOnce", activeOnce);
    fields("headAnimator", headAnimator);
    fields("headAnimatorEventHandler", headAnimatorEventHandler);
    fields("deactivateOnPlayerDeath", deactivateOnPlayerDeath);
    fields("krakenLegPivot", krakenLegPivot);
    fields("krakenLegs", krakenLegs);
    fields("targetTiles", targetTiles);
    fields("tileSkipAmount", tileSkipAmount);
    fields("biomeDataReferenceSafe", _biomeDataReferenceSafe);
    fields("biomeDataReferenceDangerous", _biomeDataReferenceDangerous);
    fields("poisonWaterColorSafe", poisonWaterColorSafe);
    fields("poisonWaterColorDangerous", poisonWaterColorDangerous);
    fields("poisonEffect", poisonEffect);
    fields("poisonTiles", poisonTiles);
    fields("rotateAfterAttack", rotateAfterAttack);
    fields("onActivate", onActivate);
    fields("onDeactivate", onDeactivate);
    fields("onDeath", onDeath);
    fields("onDied", onDied);
    fields.Inspect("activated", _activated);
    fields.Inspect("alive", _alive);
    fields.Method("Activate", &Kraken::Activate);
    fields.Method("Deactivate", &Kraken::Deactivate);
    fields.Method("ResetToInitialState", &Kraken::ResetToInitialState);
    fields.Method("PlayerDeath", &Kraken::PlayerDeath);
    fields.Method("TogglePoison", &Kraken::TogglePoison);
}

void Kraken::Validate(std::vector<std::string>& problems) {
    headAnimator->RequireParameters({"Active", "Attack", "Hit", "Death"}, problems);
    // TurnLegs divides by the number of legs, and Damage without any would lead straight to Death.
    if (krakenLegs.empty()) problems.emplace_back("a kraken needs a tentacle");
}

void Kraken::Initialize(Ref<Level> level, Action<> onInitialized) {
    // LevelElement::Initialize comes only near the end, so the level is set first for the steps
    // before it.
    SetLevel(level);
    _player = level->GetPlayer();
    SetSurfaceType(level->GetLevelSurfaceType());
    RegisterMultipleConditionEventObject();
    for (const Ref<KrakenLeg>& leg : krakenLegs) leg->Initialize(this);
    // Set at once, so that the fade TogglePoison may start begins and ends on the same colour and
    // nothing visibly changes.
    SetPoisonWaterColor(poisonWaterColorDangerous);
    TogglePoison(true);
    // The head's collider is on only during a fight: Activate enables it, Deactivate and Death
    // disable it.
    headCollider->SetEnabled(false);
    headAnimatorEventHandler->AddCustomEvent("EmergeSound", {this, [this] { SoundManager::I->KrakenEmerge(this); }});
    LevelElement::Initialize(level, onInitialized);
    EventManager::Events.OnSurfaceTypeChanged.Add(this, &Kraken::SetSurfaceType);
    // An earlier kill raises onDied alone. Death raises onDeath as well, so that event marks the
    // moment of dying and onDied the lasting state.
    if (KilledBefore()) RaiseGuarded(onDied, "Kraken's OnDied");
}

void Kraken::Teardown() {
    // The player is unset if Initialize hasn't run.
    if (_player) _player->OnDeathEvent.RemoveOwner(this);
    EventManager::Events.OnSurfaceTypeChanged.RemoveOwner(this);
    LevelElement::Teardown();
}

void Kraken::SetSurfaceType(LevelSurfaceType surfaceType) {
    // Away from flat ground, up is the direction from the world's origin to the head: a head at
    // (0, 0, 30) gives (0, 0, 1).
    _normal = surfaceType == LevelSurfaceType::Flat ? Vec3::UP : Normalized(krakenHead->Position());
}

void Kraken::RegisterMultipleConditionEventObject() {
    MultipleConditionEvent::Register(this, GetMultipleConditionEvents());
}

std::vector<Ref<MultipleConditionEvent>> Kraken::GetMultipleConditionEvents() const {
    return MultipleConditionEvent::WiredTo({&onActivate, &onDeactivate, &onDeath, &onDied});
}

void Kraken::Activate() {
    if (_activated || (activeOnce && KilledBefore())) return;
    _attackAvailable = true;
    // Only the first activation waits. At time 12 with a delay of 3 the first attack comes after
    // 15; a later activation gets 11, already past, and can attack at the next update.
    _attackAvailableTime = Time::Now() + (_wereActivated ? -1 : krakenData->activationDelay);
    for (const Ref<KrakenLeg>& leg : krakenLegs) leg->Activate();
    headCollider->SetEnabled(true);
    headAnimator->SetBool(AnimHash::ACTIVE, true);
    RaiseGuarded(onActivate, "Kraken's OnActivate");
    _player->OnDeathEvent.Add(this, &Kraken::PlayerDeath);
    EventManager::Events.OnSpecialBossFightStarted.Raise();
    _wereActivated = _activated = true;
}

void Kraken::Deactivate() {
    if (!_activated) return;
    StopAttacking();
    for (const Ref<KrakenLeg>& leg : krakenLegs) leg->Deactivate();
    headCollider->SetEnabled(false);
    headAnimator->SetBool(AnimHash::ACTIVE, false);
    // Held back once the kill is in the save.
    if (!KilledBefore()) RaiseGuarded(onDeactivate, "Kraken's OnDeactivate");
    _player->OnDeathEvent.RemoveOwner(this);
    EventManager::Events.OnSpecialBossFightEnded.Raise();
    _activated = false;
}

void Kraken::PlayerDeath() {
    if (deactivateOnPlayerDeath) Deactivate();
}

void Kraken::ResetToInitialState() {
    // Death leaves _activated set, so a kraken that was killed in this fight still passes and can
    // be reset.
    if (!_activated) return;
    _alive = true;
    // Cleared before Deactivate, which would otherwise find the kill and not raise onDeactivate.
    SaveManager::I->CurrentLevel()->SetKrakenKilled(false);
    Deactivate();
}

void Kraken::OnUpdate(float deltaTime, bool force) {
    if (!_activated || !_alive) return;
    FacePlayer(deltaTime);
    if (AttackAvailable()) Attack();
}

void Kraken::OnLateStep(float deltaTime, bool force) {
    if (!_activated || !_alive) return;
    // The legs are stepped from here, so they stand still with the kraken when it is inactive or
    // dead.
    for (const Ref<KrakenLeg>& leg : krakenLegs) leg->OnLateStep(deltaTime);
}

void Kraken::FacePlayer(float deltaTime) {
    const Quaternion facing = Quat::LookRotation(_player->GetTransform()->Position() - krakenHead->Position(), _normal);
    // Covers a share of the remaining turn each frame: a headSpeed of 5 at 0.02 s closes a tenth
    // of it, so the head slows as it nears the player. Using _normal as up keeps it upright on a
    // round planet.
    krakenHead->SetRotation(Quat::Lerp(krakenHead->Rotation(), facing, headSpeed * deltaTime));
}

bool Kraken::AttackAvailable() const {
    return _attackAvailable && Time::Now() > _attackAvailableTime;
}

bool Kraken::LegsAttacking() const {
    return std::ranges::any_of(krakenLegs, [](const Ref<KrakenLeg>& leg) { return leg->Attacking(); });
}

// Both steps are needed: a routine left running would set _attackAvailable again at its end.
void Kraken::StopAttacking() {
    _attackAvailable = false;
    _attackRoutine.Stop();
}

void Kraken::Attack() {
    // Closes the gate, so OnUpdate starts no second attack before StraightAttack opens it again in
    // its last line.
    StopAttacking();
    _attackRoutine = StartRoutine(StraightAttack());
}

Routine Kraken::StraightAttack() {
    if (rotateAfterAttack) co_yield TurnLegs();
    headAnimator->SetTrigger(AnimHash::ATTACK);
    for (const Ref<KrakenLeg>& leg : krakenLegs) {
        // Dead legs are passed over without their delay.
        if (!leg->Alive()) continue;
        for (const TargetTile& tile : GetClosestTargetTiles(leg->TileDetector()->Position(), 1)) {
            EffectManager::Play(tile.telegraphingEffect);
        }
        // The wait is inside the loop, so the legs strike in turn: three living legs with a delay
        // of 0.5 s start at 0.5, 1 and 1.5 s. With no delay they all start in the same frame.
        if (krakenData->straightAttackStartDelay > 0) co_yield Wait::Seconds(krakenData->straightAttackStartDelay);
        leg->StartAttack(false);
    }
    // The next attack has to wait for the slowest leg, not just for the last one sent.
    co_yield Wait::While([this] { return LegsAttacking(); });
    if (krakenData->straightAttackEndDelay > 0) co_yield Wait::Seconds(krakenData->straightAttackEndDelay);
    _attackAvailable = true;
}

Routine Kraken::TurnLegs() {
    const Quaternion start = krakenLegPivot->Rotation();
    // With six legs and a skip of 1 the pivot turns 30 degrees, half the 60 between evenly spread
    // legs. Multiplying on the right turns it about its own y axis.
    const Quaternion end = start * Quat::Euler(0, tileSkipAmount * 180.0f / krakenLegs.size(), 0);
    return TransitionRotation(krakenLegPivot, krakenData->legRotationDuration, start, end).GetTransition();
}

// Sorts a copy, so targetTiles keeps its order. Squared distances rank the tiles as true ones
// would, and the count is capped, so a short or empty list gives fewer tiles.
std::vector<Kraken::TargetTile> Kraken::GetClosestTargetTiles(Vector3 point, int count) const {
    std::vector<TargetTile> tiles = targetTiles;
    std::ranges::stable_sort(tiles, {}, [point](const TargetTile& tile) {
        return SqrMagnitude(tile.groundTile->GetTransform()->Position() - point);
    });
    tiles.resize(std::min<std::size_t>(count, tiles.size()));
    return tiles;
}

// Goes by living legs and not by hit points: as long as one is alive the head only flinches.
void Kraken::Damage() {
    if (std::ranges::any_of(krakenLegs, [](const Ref<KrakenLeg>& leg) { return leg->Alive(); })) {
        headAnimator->SetTrigger(AnimHash::HIT);
    } else {
        Death();
    }
}

void Kraken::Death() {
    // Stops OnUpdate and OnLateStep from now on; _activated stays set until Deactivate.
    _alive = false;
    StopAttacking();
    for (const Ref<KrakenLeg>& leg : krakenLegs) leg->Death();
    headCollider->SetEnabled(false);
    headAnimator->SetTrigger(AnimHash::DEATH);
    SoundManager::I->KrakenScream(this);
    TogglePoison(false);
    RaiseGuarded(onDeath, "Kraken's OnDeath");
    RaiseGuarded(onDied, "Kraken's OnDied");
    // Comes after both events, so their listeners still find the save as it was before this kill.
    RecordKill();
    _player->OnDeathEvent.RemoveOwner(this);
}

void Kraken::RecordKill() const {
    // In a challenge the kill counts for the challenge alone and the level's save is left
    // untouched, so KilledBefore doesn't change there.
    if (GetLevel()->GetLevelPlanetData()->type == PlanetType::Challenge) {
        if (const Ref<ChallengeLevel> challenge = ChallengeLevel::Current()) challenge->EnemyKilled(true);
        return;
    }
    SaveManager::I->CurrentLevel()->SetKrakenKilled(true);
    SaveManager::I->CurrentLevel()->Save(true);
}

void Kraken::TogglePoison(bool enable) {
    if (enable) {
        poisonEffect->Play();
    } else {
        poisonEffect->Stop();
    }
    const Color color = enable ? poisonWaterColorDangerous : poisonWaterColorSafe;
    // Two fades at once would both write the colour each frame.
    _poisonFade.Stop();
    // An inactive object gets its colour at once instead of through a routine.
    if (ActiveInHierarchy()) {
        _poisonFade = StartRoutine(FadePoisonWater(color));
    } else {
        SetPoisonWaterColor(color);
    }
    for (const Ref<GroundTile>& tile : poisonTiles) {
        // The biome changes immediately, while the colour still takes 0.2 s to follow.
        tile->SetBiome(enable ? _biomeDataReferenceDangerous : _biomeDataReferenceSafe);
    }
}

Routine Kraken::FadePoisonWater(Color target) {
    // Starts from the colour shown now, so a fade that replaces an unfinished one goes on without
    // a jump.
    const Color start = _poisonWaterColor;
    for (float t = 0; t < 1;) {
        // At 0.05 s a frame t runs 0.25, 0.5, 0.75, 1, so the fade takes four steps.
        t += Time::Delta() / POISON_FADE_DURATION;
        SetPoisonWaterColor(Lerp(start, target, Curves::smooth.Evaluate(t)));
        co_yield Wait::NextFrame();
    }
}

void Kraken::SetPoisonWaterColor(Color color) {
    // Remembered as the starting point of the next fade.
    _poisonWaterColor = color;
    for (const Ref<GroundTile>& tile : poisonTiles) {
        tile->SurfaceMeshRenderer()->Properties().SetColor(ShaderHash::COLOR, color);
    }
}
