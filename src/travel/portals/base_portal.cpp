/*
 * Carries a portal from level start to departure. Initialize looks up the destination and
 * activates the portal, at once or when the connected construction completes. The interaction
 * callbacks then either swap a manual portal's colliders and buttons, or start a use by distance.
 * A use is a routine that locks the controls, walks the character along the path, plays the
 * opening and travels. `_activated` keeps a second use from starting during the first, and Exit
 * undoes the effects of a use that stays in the level.
 */
#include "travel/portals/base_portal.h"

#include "audio_input/controls/controls_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "characters/pawn/pawn_state.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shop/core/shop_manager.h"
#include "travel/portals/portal_ui.h"
#include "world/construction/construction.h"
#include "world/level/billboard.h"
#include "world/level/level.h"

namespace {

// Covers the whole path, not each point. When it runs out, the use goes on from wherever the
// character stands.
constexpr float WALK_TIME_LIMIT = 2;
constexpr float POINT_REACHED_DISTANCE = 0.5f;
constexpr float SHORT_CUT_DISTANCE = 1;
constexpr int TELEPORT_EFFECT = 1;

// A null pawn gives false, so the callbacks may dereference the pawn after this test.
bool OfPlayerGang(const Ref<Pawn>& pawn) {
    return pawn && pawn->GetGang() == Data::Pawns::Gang::Player;
}

}  // namespace

REGISTER_BASE_COMPONENT(BasePortal);

void BasePortal::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("restartPortal", restartPortal);
    fields.Optional("levelRecord", levelRecord);
    fields("targetSpawnPointIndex", targetSpawnPointIndex);
    fields("forceTeleportDistEnterSqr", forceTeleportDistEnterSqr);
    fields("forceTeleportDistExitSqr", forceTeleportDistExitSqr);
    fields("teleportDelay", teleportDelay);
    fields("playPawnTeleportAnimation", playPawnTeleportAnimation);
    fields("disablePawnColliders", disablePawnColliders);
    fields("autoEnter", autoEnter);
    fields("manualPortal", manualPortal);
    fields("portalSound", portalSound);
    fields("ui", ui);
    fields("connectedConstruction", connectedConstruction);
    fields("billboard", billboard);
    fields("billboardLookAt", billboardLookAt);
    fields("interactable", interactable);
    // A manual portal must have both colliders, since its initialization uses them
    // unconditionally.
    fields.Optional("interactionInactiveCollider", interactionInactiveCollider);
    fields.Optional("interactionActiveCollider", interactionActiveCollider);
    fields.Optional("animator", animator);
    fields("pathMoveSpeedMultiplier", pathMoveSpeedMultiplier);
    fields("pathPoints", pathPoints);
    fields("onTeleportStarted", onTeleportStarted);
    fields.Inspect("active", _active);
    fields.Inspect("activated", _activated);
    fields.Method("Teleport", &BasePortal::TeleportWithoutPawn);
    fields.Method("Activate", &BasePortal::Activate);
}

void BasePortal::Initialize(Ref<Level> level, Action<> onInitialized) {
    // Must come before FollowConstruction, which may activate the portal at once, and UnlockLevel
    // then reads the entity.
    if (levelRecord) _levelEntity = AssetManager::Repositories().levelRepository->Get(levelRecord->id);
    if (ui.Enabled()) ui.Value()->InitializeFor(level, this);
    InitializeInteractionColliders();
    if (billboard.Enabled()) billboard.Value()->SetActive(true);
    LevelElement::Initialize(level, onInitialized);
    FollowConstruction();
}

// Without a construction, or with a completed one, the portal opens immediately. Otherwise its
// interactable object stays hidden until the completion event calls Activate.
void BasePortal::FollowConstruction() {
    if (!connectedConstruction.Enabled() || connectedConstruction.Value()->Completed()) return Activate();
    if (interactable.Enabled()) interactable.Value()->SetActive(false);
    connectedConstruction.Value()->onCompleted.Add(this, &BasePortal::Activate);
}

void BasePortal::Teardown() {
    // Keeps a construction that completes later from calling a portal already torn down.
    if (const Ref<Construction> site = connectedConstruction.Value()) site->onCompleted.RemoveOwner(this);
    LevelElement::Teardown();
}

void BasePortal::OnLateStep(float deltaTime, bool force) {
    if (billboard.Enabled()) TurnBillboard(*billboard.Value(), *GetTransform(), billboardLookAt);
}

std::string BasePortal::LevelId() const {
    return _levelEntity ? _levelEntity->id : std::string();
}

bool BasePortal::InChallengeLevel() const {
    return GetLevel()->GetLevelPlanetData()->type == PlanetType::Challenge;
}

bool BasePortal::HomeTutorialRunning() {
    return LevelManager::CurrentLevel->GetHomePlanet() && SaveManager::I->Home()->IsTutorial();
}

void BasePortal::Activate() {
    // Only the first call has an effect, so the destination is not unlocked again by a repeated
    // activation.
    if (std::exchange(_active, true)) return;
    UnlockLevel();
    if (interactable.Enabled()) interactable.Value()->SetActive(true);
}

// A destination in the level sequence is unlocked from any level outside the challenges. One
// outside the sequence is unlocked only if it is the home planet and this is the level that the
// remote configuration names.
void BasePortal::UnlockLevel() {
    if (InChallengeLevel() || !_levelEntity) return;
    if (LevelManager::I->PartOfLevelSequence(_levelEntity->id)) {
        SaveManager::I->Game()->UnlockLevel(_levelEntity->saveId);
        Shop::ShopManager::I->UpdateShopCategories();
        return;
    }
    const Asset<LevelPlanetData> destination = AssetManager::Assets().GetLevelPlanetData(_levelEntity->id);
    const bool leadsHome = destination && destination->type == PlanetType::Home;
    if (leadsHome && Remotes::Config().homeRocketAppearLevelId == GetLevel()->Id()) {
        SaveManager::I->Game()->UnlockLevel(_levelEntity->saveId);
    }
}

void BasePortal::InitializeInteractionColliders() {
    if (!manualPortal) return;
    interactionInactiveCollider->SetEnabled(true);
    interactionActiveCollider->SetEnabled(false);
}

BasePortal::TeleportDistances BasePortal::GetTeleportDistanceSqr() const {
    return {forceTeleportDistEnterSqr, forceTeleportDistExitSqr};
}

void BasePortal::ToggleInteractionState(bool enable, bool force) {
    // `force` applies the state again even if it is unchanged, for when the buttons or colliders
    // may be out of step with the flag.
    if (_interactionStateEnabled == enable && !force) return;
    _interactionStateEnabled = enable;
    if (ui.Enabled()) ui.Value()->ToggleButtons(enable);
    interactionInactiveCollider->SetEnabled(!enable);
    interactionActiveCollider->SetEnabled(enable);
}

void BasePortal::OnInteractionEnter(Ref<Pawn> pawn) {
    if (OfPlayerGang(pawn) && _active && interactable.Enabled() && manualPortal) ToggleInteractionState(true);
}

void BasePortal::OnInteractionExit(Ref<Pawn> pawn) {
    // Unlike entering, leaving does not ask for `_active`, so the buttons can be switched off in
    // either case.
    if (OfPlayerGang(pawn) && manualPortal) ToggleInteractionState(false);
}

// Two distances keep a character at the edge from triggering again and again. With the default
// limits of 3 and 5, entry fires below about 1.73 units and is armed again from about 2.24. At 2
// units the square is 4, so an armed portal does not fire and a disarmed one stays disarmed.
void BasePortal::OnInteractionStay(Ref<Pawn> pawn) {
    if (!autoEnter || !OfPlayerGang(pawn) || HomeTutorialRunning()) return;
    const TeleportDistances limits = GetTeleportDistanceSqr();
    const float distanceSqr = SqrMagnitude(pawn->GetTransform()->Position() - GetTransform()->Position());
    if (_forced) {
        _forced = distanceSqr < limits.exit;
    } else if (distanceSqr < limits.enter) {
        Teleport(pawn);
        _forced = true;
    }
}

void BasePortal::Teleport(Ref<Pawn> pawn) {
    if (std::exchange(_activated, true)) return;
    // Null when the use was started without a character; the sequence then skips the walk.
    _pawn = pawn;
    StartRoutine(TeleportActivationSequence());
}

// Does nothing unless a use is under way. The controls come back even without a pawn, because
// BeginTeleport takes them in both cases.
void BasePortal::Exit() {
    if (!std::exchange(_activated, false)) return;
    ControlsManager::I->Toggle(true);
    if (!_pawn) return;
    // The character still stands in the portal. Without this, the next OnInteractionStay could
    // start a new use straight away.
    if (autoEnter) _forced = true;
    ReleasePawn();
}

Routine BasePortal::TeleportActivationSequence() {
    BeginTeleport();
    if (_pawn) co_yield WalkIn(false);
    PlayOpening();
    Travel(LevelId());
}

void BasePortal::BeginTeleport() {
    RaiseGuarded(onTeleportStarted, "Portal's OnTeleportStarted");
    ControlsManager::I->Toggle(false);
}

void BasePortal::TakePawn() {
    _pawn->State()->SetTeleporting(true);
    if (disablePawnColliders) {
        // Read before the level's gravity is set to 0, as ReleasePawn needs the old value.
        _suspendedGravity = GetLevel()->LevelSurfaceGravity();
        GetLevel()->SetSurfaceGravity(0);
        TogglePawnColliders(false);
    }
    if (playPawnTeleportAnimation) _pawn->Skin()->GetAnimator()->SetInteger(AnimHash::EFFECT_TYPE, TELEPORT_EFFECT);
}

void BasePortal::ReleasePawn() {
    _pawn->State()->SetTeleporting(false);
    // The stored gravity also records that the colliders were switched off. Emptying it makes a
    // second release restore nothing, and a stored 0 still counts because the optional is tested,
    // not its number.
    if (const auto gravity = std::exchange(_suspendedGravity, std::nullopt)) {
        GetLevel()->SetSurfaceGravity(*gravity);
        TogglePawnColliders(true);
    }
    if (playPawnTeleportAnimation && _pawn->SkinSet()) {
        _pawn->Skin()->GetAnimator()->SetInteger(AnimHash::EFFECT_TYPE, 0);
    }
}

void BasePortal::TogglePawnColliders(bool enable) {
    _pawn->GetCollider()->SetEnabled(enable);
    if (_pawn->SkinSet()) _pawn->Skin()->ToggleAttackableColliders(enable);
}

// Steers the character anew each frame until the last point is reached or time is up. With no
// points the loop never runs, so `back()` is not called on an empty list, but the pawn is still
// taken.
Routine BasePortal::WalkIn(bool cutShort) {
    TakePawn();
    const float deadline = Time::Now() + WALK_TIME_LIMIT;
    for (std::size_t index = 0; index < pathPoints.size() && Time::Now() < deadline;) {
        const Vector3 position = _pawn->GetTransform()->Position();
        // With four points, a character heading for index 1 that comes within 1 unit of the last
        // jumps to index 3. The walk still ends only below 0.5 units from that point, or at the
        // deadline.
        if (cutShort && Distance(position, pathPoints.back()->Position()) <= SHORT_CUT_DISTANCE) {
            index = pathPoints.size() - 1;
        }
        const Vector3 target = pathPoints[index]->Position();
        _pawn->Movement()->MoveToPoint(target, pathMoveSpeedMultiplier);
        // Uses the position read at the start of this frame, so the move to the next point begins
        // a frame later.
        if (Distance(position, target) < POINT_REACHED_DISTANCE) ++index;
        co_yield Wait::NextFrame();
    }
}

void BasePortal::PlayOpening() {
    if (portalSound) SoundManager::I->ConstructionAction(SoundManager::ConstructionSoundType::Portal, this);
    if (animator && animator->ActiveInHierarchy()) animator->SetTrigger(AnimHash::OPEN);
}

// A restart portal ignores the key. An empty key ends the use through Exit, which gives back the
// controls and the pawn.
void BasePortal::Travel(const std::string& levelKey) {
    if (restartPortal) {
        GameManager::I->RestartScene();
    } else if (levelKey.empty()) {
        Log::Error("The portal {} leads nowhere", Name());
        Exit();
    } else {
        Analytics::AnalyticsTracker::TrackTravel(levelKey, LevelManager::CurrentLevelId());
        // -1 means that no spawn point was chosen.
        const int spawnIndex = targetSpawnPointIndex.Enabled() ? targetSpawnPointIndex.Value() : -1;
        GameManager::I->ChangeLevel(levelKey, spawnIndex, teleportDelay);
    }
    // After a departure, a later Exit finds no use to end and leaves the controls locked.
    _activated = false;
}
