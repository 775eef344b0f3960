/*
 * Turns flags to the level's wind, opens and closes the base flag's label as the player comes and
 * goes, and loads the cloth of country flags. The shared base sets the rotation on initialisation
 * and activation, and listens to its home tile so that turning the tile does not leave the flag
 * pointing the wrong way. The base flag adds a label that faces the camera and a trigger that
 * drives it; the country flag derives a mesh address from its decoration's item name.
 */
#include "home/items/flag.h"

#include <cmath>

#include "audio_input/camera/camera_manager.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/items/home_base_flag_ui.h"
#include "home/items/home_decoration.h"
#include "home/items/home_decoration_data.h"
#include "home/tiles/home_ground_tile.h"
#include "shell/assets/asset_manager.h"
#include "world/level/level.h"

REGISTER_BASE_COMPONENT(Flag, LevelElement);
REGISTER_COMPONENT(HomeBaseFlag, Flag);
REGISTER_COMPONENT(HomeCountryFlag, Flag);

void Flag::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("decoration", decoration);
    fields("pivot", pivot);
    fields("globalDirection", globalDirection);
}

void Flag::Initialize(Ref<Level> level, Action<> onInitialized) {
    // The base goes first because UpdateRotation does nothing without a level.
    LevelElement::Initialize(level, onInitialized);
    UpdateRotation();
    ToggleRotationUpdate(true);
}

void Flag::UpdateRotation() {
    // A flag without a global direction keeps the rotation it has relative to its parent.
    if (!globalDirection || !GetLevel()) return;
    // The wind is applied in world space first, and then only the turn about the local up axis is
    // kept, so the pole does not tilt against its tile.
    pivot->SetRotation(Quat::LookRotation(GetLevel()->WindDirection(), Vec3::UP));
    // The remainder keeps the sign of the angle: -450 becomes -90 here and 270 after the
    // correction.
    float turn = std::fmod(Quat::EulerAngles(pivot->LocalRotation()).y, 360.0f);
    if (turn < 0) turn += 360;
    pivot->SetLocalRotation(Quat::Euler(0, turn, 0));
}

void Flag::ToggleRotationUpdate(bool enable) {
    if (!decoration || !decoration->GetHomeGroundTile()) return;
    SceneEvent<>& rotated = decoration->GetHomeGroundTile()->OnContentRotated();
    // Initialize and OnActivated can both enable this, so the handler is removed first and never
    // stands twice.
    rotated.Remove(this, &Flag::UpdateRotation);
    if (enable) rotated.Add(this, &Flag::UpdateRotation);
}

void Flag::OnActivated() {
    // Before initialisation there is no wind to read; Initialize then does these two steps itself.
    if (Initialized()) {
        UpdateRotation();
        ToggleRotationUpdate(true);
    }
    LevelElement::OnActivated();
}

void Flag::OnDeactivated() {
    if (Initialized()) ToggleRotationUpdate(false);
    LevelElement::OnDeactivated();
}

// The tile can outlive the flag, so its event must not keep a handler to a flag that is torn down.
void Flag::Teardown() {
    if (Initialized()) ToggleRotationUpdate(false);
    LevelElement::Teardown();
}

void HomeBaseFlag::Describe(Fields& fields) {
    Flag::Describe(fields);
    fields("ui", ui);
    fields("billboard", billboard);
    fields("collider", collider);
}

void HomeBaseFlag::Initialize(Ref<Level> level, Action<> onInitialized) {
    ui->Initialize(level);
    Flag::Initialize(level, onInitialized);
}

void HomeBaseFlag::OnUpdate(float deltaTime, bool force) {
    // Taking over the camera's rotation keeps the label parallel to the screen from every side.
    if (CameraManager::I) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}

void HomeBaseFlag::Touched(Ref<Collider> other) {
    // Both entering and staying lead here, and the flag lets only the first touch through; without
    // it the radius would grow on each further call.
    if (_active || !other || !other->GetComponentInParents<Player>()) return;
    _active = true;
    // The wider exit radius keeps the label from flickering when the player stands on the edge: a
    // radius of 2 lets him in at 2 and out at 2.4.
    collider->SetRadius(collider->Radius() * EXIT_RADIUS_MULTIPLIER);
    ui->Expand();
}

void HomeBaseFlag::OnTriggerExit(Ref<Collider> other) {
    if (!_active || !other || !other->GetComponentInParents<Player>()) return;
    _active = false;
    // Dividing by the same factor brings back the entry radius; the check of the active flag
    // ensures that each shrinking follows one growth.
    collider->SetRadius(collider->Radius() / EXIT_RADIUS_MULTIPLIER);
    ui->Collapse();
}

// A country's flag

void HomeCountryFlag::Describe(Fields& fields) {
    Flag::Describe(fields);
    fields("flagMeshFilter", flagMeshFilter);
    fields.Inspect("currentFlagName", currentFlagName);
}

std::string HomeCountryFlag::CountryOf(const std::string& itemName) {
    static constexpr std::string_view FLAG = "Flag";
    const std::size_t first = itemName.find(FLAG);
    if (first == std::string::npos) return "";
    const std::size_t start = first + FLAG.size();
    const std::size_t next = itemName.find(FLAG, start);
    // The country ends at the next "Flag", if there is one: "FlagItalyFlagSmall" gives "Italy". A
    // name that ends right after the first "Flag" gives an empty string.
    return itemName.substr(start, next == std::string::npos ? std::string::npos : next - start);
}

void HomeCountryFlag::Initialize(Ref<Level> level, Action<> onInitialized) {
    Flag::Initialize(level, onInitialized);
    if (decoration && decoration->Data()) UpdateFlagMesh(CountryOf(decoration->Data()->Name()));
}

void HomeCountryFlag::UpdateFlagMesh(const std::string& flagName) {
    // Set before the load starts, because the callback compares against it.
    currentFlagName = flagName;
    // "France" gives "CountryFlags/FranceFlag.fbx[FranceFlag]".
    const std::string address = "CountryFlags/" + flagName + "Flag.fbx[" + flagName + "Flag]";
    AssetManager::LoadAsset<Mesh>(
        address,
        {this,
         [this, flagName](Asset<Mesh> mesh) {
             if (!mesh) {
                 const std::string item = decoration && decoration->Data() ? decoration->Data()->Name() : "";
                 return Log::Error("Failed loading country flag mesh {} for: {}", flagName, item);
             }
             // Loads may finish out of order, so a mesh asked for under an earlier name is
             // ignored. After a failed load the flag keeps the mesh it had.
             if (flagName == currentFlagName) flagMeshFilter->SetMesh(mesh);
         }},
        true);
}
