/*
 * Puts a copy of the player's skin under playerPawnSkinPoint. Initialize takes the template from
 * the player's pawn data or, when a current character is saved, from that character's loaded
 * asset. Both ways end in ShowCopy, perhaps in a later frame. Sleep and WakeUp pose the copy only
 * once it exists, and Clear gives it back to the pool.
 */
#include "characters/equipment/accessory_spawner.h"

#include "characters/config/character_data.h"
#include "characters/config/pawn_data.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(AccessorySpawner);

void AccessorySpawner::Describe(Fields& fields) {
    fields("spawnPlayerPawnSkin", spawnPlayerPawnSkin);
    fields("playSitingAnimation", playSitingAnimation);
    fields("playerPawnSkinPoint", playerPawnSkinPoint);
}

void AccessorySpawner::Initialize(Ref<Level> level) {
    _level = level;
    if (!spawnPlayerPawnSkin) return;

    const Action<Template<PawnSkin>> show{this, &AccessorySpawner::ShowCopy};
    const std::string key = SaveManager::I->Skins()->CharacterCurrent();
    if (key.empty()) {
        level->GetPlayer()->PawnData()->GetPawnSkinTemplate(show);
        return;
    }
    const auto loaded = [show, key](Asset<CharacterData> character) {
        if (character) {
            character->GetPawnSkinTemplate(show);
        } else {
            Log::Error("Can't load asset: Characters/Character" + key + ".asset");
        }
    };
    AssetManager::LoadAsset<CharacterData>(AssetManager::CurrentCharacterAddress(), {this, loaded}, false);
}

void AccessorySpawner::ShowCopy(Template<PawnSkin> skinTemplate) {
    // Besides a template that arrives after Clear, this turns away a second one while a copy
    // stands, so no copy is lost to the pool.
    if (!skinTemplate || !_level || _playerPawnSkinInstance) return;
    _playerPawnSkinTemplate = skinTemplate;
    _playerPawnSkinInstance = PoolManager::Spawn(skinTemplate);
    _playerPawnSkinInstance->ToggleAttackableColliders(false);

    const Ref<Transform> copy = _playerPawnSkinInstance->GetTransform();
    // The scale comes from the template, while position and rotation are zeroed to seat the copy
    // exactly on the point.
    copy->SetLocalScale(skinTemplate->GetTransform()->LocalScale());
    copy->SetParent(playerPawnSkinPoint);
    copy->SetLocalPosition(Vec3::ZERO);
    copy->SetLocalRotation(Quat::IDENTITY);
    if (playSitingAnimation) _playerPawnSkinInstance->GetAnimator()->SetBool(AnimHash::SITING, true);
}

void AccessorySpawner::Clear() {
    _level = nullptr;
    if (!_playerPawnSkinInstance) return;
    // The exchanges empty both fields, so a second Clear returns nothing twice and a later
    // Initialize can show a copy again.
    PoolManager::Return(std::exchange(_playerPawnSkinTemplate, {}), std::exchange(_playerPawnSkinInstance, {}));
}

void AccessorySpawner::Sleep() {
    Pose(true);
}

void AccessorySpawner::WakeUp() {
    Pose(false);
}

void AccessorySpawner::Pose(bool asleep) {
    if (!_playerPawnSkinInstance) return;
    const Ref<Animator> animator = _playerPawnSkinInstance->GetAnimator();
    const MovementType movementType = asleep ? MovementType::Sleeping : MovementType::Grounded;
    animator->SetInteger(AnimHash::MOVEMENT_TYPE, static_cast<int>(movementType));
    // The sitting flag is the opposite of asleep, so waking sits the copy down again.
    animator->SetBool(AnimHash::SITING, !asleep);
}
