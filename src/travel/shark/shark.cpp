/*
 * Moves the shark with the player, sends its fins after their points and runs the attack. Toggle
 * starts or ends the approach, OnUpdate keeps the chase going while the shark is shown and not
 * attacking, and Attack locks the player and triggers the body animation, whose "Kill" event leads
 * to KillPlayer. Respawn clears the attack so that another can start.
 */
#include "travel/shark/shark.h"

#include "audio_input/controls/controls_manager.h"
#include "audio_input/music/music_system.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/combat/pawn_combat.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "shell/pools/pool_manager.h"
#include "travel/shark/shark_fin.h"
#include "world/level/level.h"

REGISTER_COMPONENT(Shark);

void Shark::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("animator", animator);
    fields("sharkBodyAnimator", sharkBodyAnimator);
    fields("sharkBodyAnimatorEventHandler", sharkBodyAnimatorEventHandler);
    fields("sharkFinTemplate", sharkFinTemplate);
    fields("sharkFinPoints", sharkFinPoints);
    fields("playJaws", playJaws);
    fields.Inspect("shown", _shown);
    fields.Inspect("attacking", _attacking);
    fields.Method("Attack", &Shark::Attack);
    fields.Method("AppearSound", &Shark::AppearSound);
    fields.Method("CloseinSound", &Shark::CloseinSound);
    fields.Method("ChangeFins", &Shark::ChangeFins);
}

void Shark::Validate(std::vector<std::string>& problems) {
    animator->RequireParameters({"Approach"}, problems);
    sharkBodyAnimator->RequireEvents({"Splash", "Kill"}, problems);
}

void Shark::Initialize(Ref<Level> level, Action<> onInitialized) {
    // Fins and event handlers are in place before the base class receives onInitialized.
    SpawnFins();
    sharkBodyAnimatorEventHandler->AddCustomEvent("Splash", {this, &Shark::WaterSound});
    sharkBodyAnimatorEventHandler->AddCustomEvent("Kill", {this, &Shark::KillPlayer});
    LevelElement::Initialize(level, onInitialized);
}

void Shark::SpawnFins() {
    _sharkFins.clear();
    // One fin for each point, at the same index; Toggle and OnUpdate walk both lists together and
    // rely on it.
    for (std::size_t i = 0; i < sharkFinPoints.size(); ++i) {
        _sharkFins.push_back(PoolManager::Spawn<SharkFin>(sharkFinTemplate));
    }
    HideFins(false, true);
}

void Shark::ChangeFins() {
    // The pool is emptied first, so that SpawnFins does not get the old copies back.
    PoolManager::CleanPool(sharkFinTemplate, true);
    SpawnFins();
}

void Shark::HideFins(bool animate, bool force) {
    for (const Ref<SharkFin>& fin : _sharkFins) fin->Toggle(false, {.animate = animate, .force = force});
}

void Shark::FollowPlayer() {
    const Ref<Player> player = GetLevel()->GetPlayer();
    // Until the player has a skin there is no centre point to follow, so its own transform serves.
    const Transform& centre = player->SkinSet() ? *player->Skin()->CenterPoint() : *player->GetTransform();
    GetTransform()->SetPosition(centre.Position());
    GetTransform()->SetUp(centre.Up());
}

void Shark::Toggle(bool enable, Toggling how) {
    if (_shown == enable && !how.force) return;
    _shown = enable;
    if (enable) {
        FollowPlayer();
        for (std::size_t i = 0; i < _sharkFins.size(); ++i) {
            // Starts each fin one unit under its point. Showing the shark does not show the fins:
            // they surface in Chase, once they find water below them.
            _sharkFins[i]->GetTransform()->SetPosition(sharkFinPoints[i]->Position() - GetTransform()->Up());
        }
    } else {
        MusicSystem::I->SharkAttackMusicFade(false);
        HideFins(how.animate, how.force);
    }
    animator->SetBool(AnimHash::APPROACH, enable);
}

void Shark::OnUpdate(float deltaTime, bool force) {
    // During an attack the shark stays where Attack put it.
    if (!_shown || _attacking) return;
    const Ref<Player> player = GetLevel()->GetPlayer();
    if (!player->Alive() || !player->SkinSet()) return;
    FollowPlayer();
    for (std::size_t i = 0; i < _sharkFins.size(); ++i) {
        _sharkFins[i]->Chase(sharkFinPoints[i]->Position(), GetTransform()->Up(), deltaTime);
    }
}

void Shark::Attack() {
    // The flag is tested and set in one step, so further calls do nothing until Respawn clears it.
    if (std::exchange(_attacking, true)) return;
    FollowPlayer();
    HideFins(true, false);
    ControlsManager::I->Toggle(false);
    GetLevel()->GetPlayer()->TogglePhysics(false);
    sharkBodyAnimator->SetTrigger(AnimHash::ATTACK);
}

void Shark::KillPlayer() {
    GetLevel()->GetPlayer()->Combat()->Kill(AttackType::Shark, nullptr);
}

void Shark::Respawn() {
    _attacking = false;
    // Forced, because _shown may already be false while the fins or the animator still need the
    // reset.
    Toggle(false, {.force = true});
}

void Shark::AppearSound() {
    SoundManager::I->SharksAppear(0, playJaws);
}

void Shark::CloseinSound() {
    SoundManager::I->SharksAppear(1, playJaws);
}

void Shark::WaterSound() {
    SoundManager::I->WaterSplash();
}
