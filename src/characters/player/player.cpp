/*
 * Adds to Pawn what only the player needs: a list of living players, prestige and booster
 * modifiers, a pet follow point that moves with the skin, and idle tracking. Initialize sets up
 * the typed component references, lets Pawn initialize, and finishes in a callback. Updates feed
 * the idle clock, which leads to the away flag and to sleep. OnReturn and Teardown both end in
 * Release, which undoes the modifiers.
 */
#include "characters/player/player.h"

#include <algorithm>

#include "characters/effects/effect_records.h"
#include "characters/effects/pawn_effects.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/tool.h"
#include "characters/inventory/player_inventory.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player_actions.h"
#include "characters/player/player_movement.h"
#include "characters/player/player_pet_follow_point.h"
#include "characters/skin/pawn_skin.h"
#include "daily/booster_wheel/player_booster_wheel_modifier.h"
#include "engine/data/fields.h"
#include "progression/prestige/player_prestige.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/resources/resource_guide.h"

REGISTER_COMPONENT(Player, Pawn);

namespace {

std::vector<const Player*>& Living() {
    // A function-local static is built at first use, so the list exists even for a player
    // constructed during static initialization.
    static std::vector<const Player*> living;
    return living;
}

}  // namespace

Player::Player() {
    Living().push_back(this);
}

Player::~Player() {
    // Must mirror the constructor, or AnyPacifist would follow a dangling pointer.
    std::erase(Living(), this);
}

bool Player::AnyPacifist() {
    return std::ranges::any_of(Living(), [](const Player* player) {
        const Ref<Pawns::PawnEffects> effects = player->Effects();
        // A listed player may have no effects component, and then counts as not pacifist.
        return effects && effects->Has<EffectRecords::PacifistEffectRecord>();
    });
}

void Player::Describe(Fields& fields) {
    Pawn::Describe(fields);
    fields.Optional("resourceGuide", resourceGuide);
    fields("playerPetFollowPoint", playerPetFollowPoint);
    fields.Inspect("playerLevel", _playerLevel);
    fields.Inspect("isAFK", _isAFK);
    fields.Inspect("characterSet", _characterSet);
}

void Player::SetData(Asset<Data::Pawns::PawnData> data) {
    Pawn::SetData(data);
    if (GameUI::I && GameUI::I->GetGameplayScreen()) GameUI::I->GetGameplayScreen()->PlayerDataUpdated(data);
}

void Player::Initialize(Ref<::Level> level, Action<> onInitialized) {
    BindToPlanet(level);
    if (components.empty()) ForceSetup();
    // Typed views of the pawn's own components; each is null if the component is of another type.
    _playerInventory = inventory.As<PlayerInventory>();
    _playerMovement = movement.As<PlayerMovement>();
    _playerActions = actions.As<PlayerActions>();
    _afkTimer = static_cast<float>(Remotes::Config().puzzleDropAFKTime);

    // The caller's callback runs first, so it must not count on the prestige, the booster modifier
    // or the starting character of this initialization.
    Pawn::Initialize(level, {this, [this, onInitialized] {
                                 onInitialized();
                                 CompleteInitialization();
                             }});
}

void Player::CompleteInitialization() {
    TogglePhysics(true);
    RenewPrestige();
    // A repeated initialization first removes the old modifier, so that two are not active at
    // once.
    if (_boosterWheelModifier) _boosterWheelModifier->Destoy();
    _boosterWheelModifier = MakeShared<PlayerBoosterWheelModifier>();
    _boosterWheelModifier->Initialize(this);
    SetStartingCharacter();
}

void Player::SetSkin(Template<PawnSkin> skinTemplate, bool change) {
    // The point rides on the skin, and must not go to the pool with the old one.
    playerPetFollowPoint->SetParent(GetTransform());
    Pawn::SetSkin(skinTemplate, change);
    // Has to follow the base call, since only then does SkinTransform belong to the new skin.
    playerPetFollowPoint->SetParent(SkinTransform());
    // The glow belongs to the skin, so a change while golden tools are active has to start it
    // again. This also plays the activation sound again.
    if (_playerInventory && _playerInventory->GoldenToolsActivated()) SetBoostedParticle(true);
}

void Player::SetBoostedParticle(bool active) {
    if (!SkinSet()) return;
    if (!active) return Skin()->StopBoost();
    SoundManager::I->GoldenToolsActivate();
    Skin()->StartBoost();
}

void Player::RefreshLevel() {
    const Ref<Tool> weapon =
        inventory->OwnedTool(inventory->HasTool(ToolType::Sword) ? ToolType::Sword : ToolType::Axe);
    // Stored levels count from 0: a weapon of level 4 gives player level 5, and no weapon gives 0.
    _playerLevel = weapon ? weapon->Entity()->level + 1 : 0;
    EventManager::Events.OnPlayerLevelSet.Raise();
}

void Player::OnUpdate(float deltaTime, bool force) {
    if (!UpdateAvailable()) return;
    UpdateIdleTime(deltaTime);
    // Pawn is told to force the update whatever the caller passed, availability having been tested
    // above.
    Pawn::OnUpdate(deltaTime, true);
}

void Player::UpdateIdleTime(float deltaTime) {
    // Only an exactly zero move velocity counts as standing still; the slightest movement restarts
    // the clock.
    if (movement->MoveVelocity() == Vec3::ZERO) {
        _afkTime += deltaTime;
    } else {
        WakeUp();
        _isAFK = false;
        _afkTime = 0;
    }
    // The limit is inclusive, and the flag is set anew at each update past it, so clearing it
    // through SetIsAFK lasts only until the next update unless the player moves.
    if (_afkTime >= _afkTimer) _isAFK = true;
    // Sleep has its own limit and also needs the character's trait or the remote switch. It is
    // requested at each update while both hold.
    if (_afkTime >= _sleepTimer && (_sleepyHead || Remotes::Config().sleepEnabled == 1)) Sleep();
}

void Player::OnLateStep(float deltaTime, bool force) {
    if (!UpdateAvailable()) return;
    Pawn::OnLateStep(deltaTime, true);
    if (resourceGuide) resourceGuide->OnLateStep(deltaTime);
}

void Player::Pickup(Ref<MovableObject> movableObject) {
    Pawn::Pickup(movableObject);
    // Raised after the base call, so listeners find the carried object already changed.
    EventManager::Events.OnPlayerMovableObjectChanged.Raise();
}

void Player::Drop(bool sync) {
    // Water asks for a drop in every physics step.
    if (!MovingObject()) return;
    Pawn::Drop(sync);
    EventManager::Events.OnPlayerMovableObjectChanged.Raise();
}

void Player::OnReturn() {
    Pawn::OnReturn();
    // Runs after the pawn's own return, as it does in Teardown.
    Release();
}

void Player::Teardown() {
    Pawn::Teardown();
    Release();
}

void Player::Release() {
    EventManager::Events.OnGoldenToolsActivated.Remove(this, &Player::SetBoostedParticle);
    // Each modifier is cleared once torn down, so a Teardown that follows OnReturn finds nothing
    // left to undo.
    if (_prestige) {
        _prestige->Teardown();
        _prestige = nullptr;
    }
    if (_boosterWheelModifier) {
        _boosterWheelModifier->Destoy();
        _boosterWheelModifier = nullptr;
    }
}
