/*
 * Deals and takes a pawn's blows and keeps the timers around them. Attack works out the damage,
 * with a golden tool's bonus, and passes it to the target; Damage runs the receiving side in a
 * fixed order: health, OnDamaged, armor and sound, then flinch and number. The health step can end
 * the pawn's life or lead to a new one, so the later steps compare against the life from before
 * the blow.
 */
#include "characters/combat/pawn_combat.h"
#include "foundation/utilities/developer_hook.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_health.h"
#include "characters/config/pawn_data.h"
#include "characters/effects/effect_utils.h"
#include "characters/effects/pawn_effects.h"
#include "characters/equipment/tool.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "foundation/utilities/math_ext.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/tool_repository.h"
#include "world/level/attackable.h"
#include "world/level/level.h"

REGISTER_COMPONENT(PawnCombat);

namespace {

constexpr float COMBAT_SECONDS = 2;
constexpr float DAMAGE_NUMBER_DROP = 1.25f;
/// What a golden tool deals to whatever has no full health to go by.
constexpr float INSTANT_KILL_DAMAGE = 4071505;

float GoldenDamage(float damage, Ref<Pawn> targetPawn) {
    const RemoteGameConfig& config = Remotes::Config();
    // With the setting at 1 the blow equals the target's full health; otherwise 20 damage and a
    // multiplier of 3 give 60.
    if (config.goldenToolEnemyInstaKill != 1) return damage * config.goldenToolDamageMultiplier;
    return targetPawn ? static_cast<float>(targetPawn->Health()->HealthFull()) : INSTANT_KILL_DAMAGE;
}

}  // namespace

void PawnCombat::Describe(Fields& fields) {
    fields.Inspect("active", _active);
    fields.Method("Damage", &PawnCombat::TakeBlow);
}

void PawnCombat::OnUpdate(float deltaTime) {
    if (_active && Time::Now() > _entTime) _active = false;
    _attackCooldown -= deltaTime;
    _gatherCooldown -= deltaTime;
}

void PawnCombat::ActivateCombat(float duration) {
    // A new call replaces the window instead of adding to it: 2 s at time 10 end at 12, and
    // another 2 s at time 11 move the end to 13.
    _active = true;
    _startTime = Time::Now();
    _entTime = _startTime + duration;
}

bool PawnCombat::AttackHasCooldown(ToolType toolType) const {
    // Axe and pickaxe share one timer, sword and universal tool the other; a tool outside these is
    // never held back.
    switch (toolType) {
        case ToolType::Axe:
        case ToolType::Pickaxe: return _gatherCooldown > 0;
        case ToolType::Sword:
        case ToolType::Universal: return _attackCooldown > 0;
        default: return false;
    }
}

void PawnCombat::Attack(Ref<Interfaces::IAttackable> target, AttackType attackType) {
    if (!_pawn->Alive()) return;
    const Ref<Pawn> targetPawn = target->GetPawn();
    // Pushed before the damage, since that may kill the target and send it back to its pool.
    if (targetPawn && targetPawn->Alive()) HandleKnockback(targetPawn);
    target->Damage(AttackDamage(targetPawn), attackType, _pawn);
}

float PawnCombat::AttackDamage(Ref<Pawn> targetPawn) const {
    const auto damage = static_cast<float>(_pawn->Attributes()->Damage().Value());
    const Ref<Tool> tool = _pawn->ToolInHand();
    return tool && tool->Entity()->isGolden ? GoldenDamage(damage, targetPawn) : damage;
}

void PawnCombat::HandleKnockback(Ref<Pawn> targetPawn) {
    const float share = 1 - targetPawn->Attributes()->KnockbackResistance().Value();
    if (share <= 0) return;
    const Ref<Transform> skin = _pawn->SkinTransform();
    const Vector3 away = Normalized(targetPawn->SkinTransform()->Position() - skin->Position());
    const float back = _pawn->Attributes()->KnockbackBack().Value() * share;
    const float up = _pawn->Attributes()->KnockbackUp().Value() * share;
    targetPawn->Movement()->AddForce(away * back + skin->Up() * up);
}

void PawnCombat::Kill(AttackType attackType, Ref<Pawn> attacker) {
    // Takes the ordinary path, so invincibility and god mode turn even this into 0.
    Damage(std::numeric_limits<float>::max(), attackType, attacker);
}

bool PawnCombat::Invincible() const {
    const Ref<Player> player = _pawn.As<Player>();
    return _pawn->State()->Invincible() || (player && player->GodMode());
}

void PawnCombat::Damage(float damage, AttackType attackType, Ref<Pawn> attacker) {
    // Written as a negation so that NaN is turned away along with 0 and negative damage.
    if (!(damage > 0) || !_pawn || !_pawn->Initialized()) return;
    if (!_pawn->Alive()) {
        // A worker that waits to respawn can still be removed for good.
        const bool dismissed = attackType == AttackType::Permanent && PawnData()->Is(Data::Pawns::PawnType::Slave);
        if (dismissed) _pawn->Death(attackType, attacker);
        return;
    }
    if (attacker && attacker->IsPlayerKind()) Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::HeavyImpact);
    // A blocked blow isn't dropped: with 0 damage it still goes on to OnDamaged, a player's spikes
    // and the flinch.
    if (Invincible()) damage = 0;

    // Read before the health changes: the pawn may die and be given a new life inside AddHealth,
    // and its sound set may then differ.
    const int life = _pawn->Life();
    const PawnSoundSet soundSet = PawnData()->soundType;
    const auto survived = [&] { return _pawn->Life() == life && _pawn->Alive(); };
    const int amount = Math::RoundToInt(damage);
    _pawn->Health()->AddHealth(-amount, attackType, attacker);
    // A killed pawn still reports the blow, as long as it hasn't moved on to another life.
    if (_pawn->Life() == life) OnDamaged.Raise(attacker);

    if (attacker && _pawn.Is<Player>()) {
        ApplySpikedArmorEffect(damage, attacker);
        SoundManager::I->PlayerDamage(soundSet);
    } else if (attackType != AttackType::Permanent) {
        SoundManager::I->EnemyTakeDamage(survived(), soundSet, _pawn);
    }
    // Listeners and reflected damage may also have ended this life; a flinch must not land on the
    // next one.
    if (!survived()) return;

    // Debuff damage costs health without breaking off the pawn's actions or stunning it.
    if (attackType != AttackType::Debuff) Flinch();
    ShowDamageNumber(amount);
}

void PawnCombat::ApplySpikedArmorEffect(float damage, Ref<Pawn> attacker) {
    const auto spikes = _pawn->Effects()->ValuesOf<EffectRecords::SpikedArmorEffectRecord>();
    if (spikes.empty()) return;
    const float reflected = Pawns::Effects::EffectUtils::GetModifierValue(spikes, damage);
    // At least 1, because Damage rounds: a reflected 0.4 would otherwise take no health.
    attacker->Combat()->Damage(std::max(reflected, 1.0f), AttackType::Melee, _pawn);
}

void PawnCombat::Flinch() {
    ActivateCombat(COMBAT_SECONDS);
    const Ref<PawnActions> actions = _pawn->Actions();
    actions->ClearInteractions();

    const float stun = PawnData()->combatStunDuration;
    // A pawn without a stun time still enters combat and loses its interactions, but keeps its
    // current action.
    if (stun <= 0) return;
    actions->FinishCurrentAction();
    actions->ExecuteAction(PawnActions::State::Stunned, stun, STUN_ANIMATION_ID, stun);
    _pawn->Movement()->SetMovementCooldown(stun);
}

void PawnCombat::ShowDamageNumber(int amount) {
    const Ref<Transform> billboard = _pawn->Billboard();
    if (!billboard) return;
    if (_pawn->IsPlayerKind() && DeveloperSwitches::godModeEnabled) {
        const Ref<Player> player = _pawn.As<Player>();
        if (!player || !player->GodMode()) return;
    }
    const AssetData& catalogue = AssetManager::Assets();
    const auto& popup =
        _pawn->IsPlayerKind() ? catalogue.infoPopupWorldDamagePlayer : catalogue.infoPopupWorldDamageDefault;
    // The number starts 1.25 units below the billboard, along the billboard's own up axis, and is
    // parented to it.
    _pawn->GetLevel()->SpawnWorldPopup("-" + MathExt::FormatNumber(amount),
                                       billboard->Position() - billboard->Up() * DAMAGE_NUMBER_DROP,
                                       {.popupTemplate = popup,
                                        .rotation = CameraManager::I->WorldCameraRotation(),
                                        .scale = Vec3::ONE,
                                        .parent = billboard});
}
