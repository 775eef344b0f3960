/*
 * Turns the planet's content, decides whether the home rocket stands here and plays the boarding
 * scene. Initialize settles the rocket question once from the save and the remote configuration,
 * and OnUpdate then only rotates. EnterRocket starts a routine that takes control from the player,
 * walks the skin along the way points into the seat and finally teleports through the given
 * portal.
 */
#include "world/planet/planet.h"

#include "audio_input/controls/controls_manager.h"
#include "characters/pets/pet.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/curves.h"
#include "foundation/utilities/object_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "travel/portals/portal.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(Planet);

namespace {

constexpr float BOARDING_SPEED = 2.7f;
constexpr float BOARDING_TURN_DURATION = 0.2f;
constexpr float SEATING_DURATION = 0.1f;
constexpr int SEATED_CUTSCENE = 1;

// Moves at 2.7 units a second, so 5.4 units take 2 s, while the turn towards the target is done
// after 0.2 s.
Routine WalkTo(Ref<Transform> skin, Vector3 target) {
    const Vector3 start = skin->Position();
    // A zero distance would give no direction to look in and a division by zero below.
    if (start == target) co_return;
    const Quaternion startRotation = skin->Rotation();
    const Quaternion facing = Quat::LookRotation(target - start, skin->Up());
    const float duration = Distance(start, target) / BOARDING_SPEED;
    // The longer of the two times counts, so a short walk still completes its turn: 0.27 units are
    // covered in 0.1 s, but the loop runs for 0.2 s.
    for (float time = 0; time < std::max(duration, BOARDING_TURN_DURATION);) {
        time += Time::Delta();
        skin->SetPose(Lerp(start, target, time / duration),
                      Quat::Slerp(startRotation, facing, time / BOARDING_TURN_DURATION));
        co_yield Wait::NextFrame();
    }
}

// Works in local space, so the skin must already be a child of the seat's holder; its offset
// shrinks to zero there. From a start of (2, 0, 0), an eased value of 0.5 puts it at (1, 0, 0).
Routine SettleIntoSeat(Ref<Transform> skin) {
    const Vector3 start = skin->LocalPosition();
    const Quaternion startRotation = skin->LocalRotation();
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / SEATING_DURATION;
        const float eased = Curves::smooth.Evaluate(progress);
        skin->SetLocalPosition((1 - eased) * start);
        skin->SetLocalRotation(Quat::Lerp(startRotation, Quat::IDENTITY, eased));
        co_yield Wait::NextFrame();
    }
}

}  // namespace

void Planet::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("orbitingContent", orbitingContent);
    fields("rotatingContent", rotatingContent);
    fields("orbitingTorque", orbitingTorque);
    fields("rotatingTorque", rotatingTorque);
    fields.Optional("rocketPlayerHolder", rocketPlayerHolder);
    fields("rocketLaunchDelay", rocketLaunchDelay);
    fields("rocketWayPoints", rocketWayPoints);
    fields.Optional("rocketBase", rocketBase);
    fields.Optional("rocketConstruction", rocketConstruction);
    fields.Optional("coreBase", coreBase);
    fields.Optional("homeRocketObject", homeRocketObject);
    fields("unsupportedRocketObjects", unsupportedRocketObjects);
    fields.Method("EnterRocket", &Planet::EnterRocket);
}

// Home and challenge levels stand for the last unlocked level. Any other level gives its own id if
// it belongs to the level sequence, or else its parent's.
std::string Planet::GetLevelId() {
    const LevelType type = LevelManager::CurrentLevelData()->Type();
    if (type == LevelType::Home || type == LevelType::Challenge) return LevelManager::I->GetLastUnlockedLevelId();
    const std::string id = LevelManager::CurrentLevelId();
    return LevelManager::I->PartOfLevelSequence(id) ? id : AssetManager::Assets().GetParentLevelId(id);
}

void Planet::Initialize(Ref<Level> level, Action<> onInitialized) {
    _homeRocketAppearLevelSaveId = GetHomeRocketLevel();
    LevelElement::Initialize(level, onInitialized);
    // Follows the base initialization because the decision needs GetLevel.
    OverrideHomeRocket();
}

// Both torques act as constant turning rates: a value of 10 about one axis turns the content by 5
// in half a second. Zero vectors skip the work.
void Planet::OnUpdate(float deltaTime, bool) {
    if (rotatingTorque != Vec3::ZERO) rotatingContent->RotateInWorld(Quat::Euler(rotatingTorque * deltaTime));
    if (orbitingTorque != Vec3::ZERO) orbitingContent->RotateInWorld(Quat::Euler(orbitingTorque * deltaTime));
}

// Loads nothing here and finishes a frame later.
Routine Planet::LoadPlanetAssets() {
    co_yield Wait::NextFrame();
}

// A save that names ZoriLevelSaveId wins over the remote configuration; any other saved level is
// ignored here.
std::string Planet::GetHomeRocketLevel() const {
    const bool onFirstPlanet = SaveManager::I->Game()->HomeRocketLevel() == ZoriLevelSaveId;
    return onFirstPlanet ? ZoriLevelSaveId : Remotes::Config().homeRocketAppearLevelId;
}

// Asks the save directly and not the id kept by Initialize. Once the home is activated the answer
// is false for every level.
bool Planet::GetHomeRocketStatus() const {
    return !SaveManager::I->Home()->Activated() && SaveManager::I->Game()->HomeRocketLevel() == GetLevel()->Id();
}

// Planets without a home rocket object are left untouched. On the others the rocket and the core
// appear together, and the unsupported objects only when the rocket is absent.
void Planet::OverrideHomeRocket() {
    if (!homeRocketObject) return;
    const bool here = GetHomeRocketStatus();
    if (!here && rocketConstruction) rocketConstruction->ForceDisable();
    homeRocketObject->SetActive(here);
    SceneObjectExt::TrySetActive(coreBase, here);
    ObjectExt::SetActive(!here, unsupportedRocketObjects);
}

void Planet::EnterRocket(Ref<Portal> portal) {
    StartRoutine(EnterRocketSequence(portal));
}

Routine Planet::EnterRocketSequence(Ref<Portal> portal) {
    if (const Ref<Pets::Pet> pet = GetLevel()->GetPet()) pet->Despawn(true);
    GetLevel()->TogglePawnPause(true);
    ControlsManager::I->Toggle(false);
    GameUI::I->CloseCurrentScreen(false);
    GameUI::I->resourcePanel->Hide(true);
    // Comes before the walk, so that physics is off while WalkTo sets the pose and the skin
    // already hangs under the holder for SettleIntoSeat.
    TakePlayerAboard();

    const Ref<PawnSkin> skin = GetLevel()->GetPlayer()->Skin();
    // Each walk ends before the next begins; with no way points the skin goes straight to the
    // seat.
    for (const Ref<Transform>& wayPoint : rocketWayPoints) co_yield WalkTo(skin->GetTransform(), wayPoint->Position());
    skin->GetAnimator()->SetInteger(AnimHash::CUTSCENE_TYPE, SEATED_CUTSCENE);
    co_yield SettleIntoSeat(skin->GetTransform());
    co_yield Wait::Seconds(rocketLaunchDelay);
    // Last, so that the seating and the launch delay are over before the player leaves.
    portal->Teleport();
}

void Planet::TakePlayerAboard() {
    Player& player = *GetLevel()->GetPlayer();
    player.TogglePhysics(false);
    player.Skin()->ToggleManualMovement(true);
    player.Skin()->ToggleAttackableColliders(false);
    player.GetTransform()->SetParent(rocketPlayerHolder);
    player.GetTransform()->SetLocalPosition(Vec3::ZERO);
    player.GetTransform()->SetLocalRotation(Quat::IDENTITY);
    // The player's root jumps to the holder at once, but the skin's pose is not reset here; the
    // walk and the seating bring it in.
    player.SkinTransform()->SetParent(rocketPlayerHolder);
}
