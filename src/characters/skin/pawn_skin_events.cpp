// What a skin does for the events of its clips.

#include "audio_input/sound/sound_manager.h"
#include "characters/actions/pawn_actions.h"
#include "characters/bosses/boss.h"
#include "characters/config/pawn_data.h"
#include "characters/equipment/tool.h"
#include "characters/npc/npc_data.h"
#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "foundation/animation/animator_event_handler.h"

namespace {

// Compared with the speed that OnLateStep last stored; footsteps at or below it are not heard.
constexpr float SILENT_SPEED = 0.08f;

}  // namespace

// Ties the event names in the clips to this skin's handlers, so a name changed here must change in
// the clips too. The handlers use the pawn unchecked, which holds because Initialize sets the pawn
// before calling this, and OnReturn resets the events before it lets the pawn go.
void PawnSkin::RegisterAnimationEvents() {
    const std::pair<const char*, Action<>> events[] = {
        {"StartInteraction", {this, &PawnSkin::StartInteraction}},
        {"StopInteraction", {this, &PawnSkin::StopInteraction}},
        {"FinishAction", {this, &PawnSkin::FinishAction}},
        {"BossSpecialStarted", {this, &PawnSkin::BossSpecialStarted}},
        {"BossSpecialEnded", {this, &PawnSkin::BossSpecialEnded}},
        {"DizzyEnded", {this, &PawnSkin::EndDizzy}},
        {"NormalizeScale", {this, [this] { NormalizeScale(true); }}},
        {"ScaleToDefault", {this, &PawnSkin::ScaleToDefault}},
        {"SoundDisable", {this, [this] { _soundDisabled = true; }}},
        {"SoundEnable", {this, [this] { _soundDisabled = false; }}},
        {"Footstep", {this, &PawnSkin::Footstep}},
        {"WingFlap", {this, &PawnSkin::WingFlap}},
        {"Swim", {this, &PawnSkin::Swim}},
        {"BossMeleeWeaponSwing", {this, &PawnSkin::BossMelee}},
        {"SpecialSound", {this, &PawnSkin::PawnSpecial}},
        {"Attack", {this, &PawnSkin::PawnSpecialAttack}},
    };
    animatorEventHandler->ResetEvents();
    for (const auto& [name, action] : events) animatorEventHandler->AddCustomEvent(name, action);
}

void PawnSkin::StartInteraction() {
    // The tool is looked up anew at each event, so one that was put away in the middle of a clip
    // is simply passed over.
    if (const Ref<Tool> tool = _pawn->ToolInHand()) tool->StartInteraction();
}

void PawnSkin::StopInteraction() {
    if (const Ref<Tool> tool = _pawn->ToolInHand()) tool->StopInteraction();
}

void PawnSkin::FinishAction() {
    _pawn->Actions()->FinishCurrentAction();
}

void PawnSkin::BossSpecialStarted() {
    const Ref<Boss> boss = _pawn.As<Boss>();
    if (!boss) return;
    boss->SetSpecialAttackRunning(true);
    // Assigned either way, so a special attack of another type also clears a charge left over from
    // before.
    boss->SetCharging(boss->GetNPCData()->BehaviourData()->specialAttackType == SpecialAttackType::Charge);
}

void PawnSkin::BossSpecialEnded() {
    // Both flags are cleared whatever the type of the attack was; a pawn that is not a boss
    // ignores the event.
    if (const Ref<Boss> boss = _pawn.As<Boss>()) {
        boss->SetSpecialAttackRunning(false);
        boss->SetCharging(false);
    }
}

void PawnSkin::EndDizzy() {
    if (const Ref<Boss> boss = _pawn.As<Boss>()) boss->SetDizzy(false);
}

void PawnSkin::Footstep() {
    // Muting and the speed check apply to footsteps alone. A clip that raises WingFlap itself
    // plays the same sound without either, so wings are heard even when hovering in place.
    if (!_soundDisabled && _velocity > SILENT_SPEED) WingFlap();
}

void PawnSkin::WingFlap() {
    SoundManager::I->Footstep(_pawn->PawnData()->soundType, this);
}

void PawnSkin::Swim() {
    // Other characters swim silently, though their clips may raise the same event.
    if (_pawn->IsPlayerKind()) SoundManager::I->Swim(_pawn->PawnData()->soundType, this);
}

void PawnSkin::BossMelee() {
    SoundManager::I->BossSwingTool(this);
}

void PawnSkin::PawnSpecial() {
    SoundManager::I->UniquePawnSound(_pawn->PawnData()->soundType, this);
}

void PawnSkin::PawnSpecialAttack() {
    SoundManager::I->CustomAttackSound(_pawn->PawnData()->soundType, this);
}
