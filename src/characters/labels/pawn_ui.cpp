/*
 * Drives the label above a character: a health bar that follows the real health with easing, and a
 * level worked out from the full health. The late step compares the displayed health with the real
 * one, moves it closer, and decides whether the bar shows. Requests to show or hide go through
 * `ToggleHealthBar`, which records the state, and `ShowPart`, which carries it out on the object.
 * The level is refreshed when the player's level is set, since its color depends on the gap
 * between the two.
 */
#include "characters/labels/pawn_ui.h"
#include "foundation/utilities/developer_hook.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "characters/combat/pawn_combat.h"
#include "characters/combat/pawn_health.h"
#include "characters/player/player.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/pawn_repository.h"
#include "ui/transitions/transitions.h"
#include "world/level/level.h"

REGISTER_COMPONENT(PawnUI);

using Data::Pawns::PawnType;

namespace {

constexpr std::array FRIENDLY_TYPES{PawnType::Player, PawnType::Friend, PawnType::FriendLarge, PawnType::Slave};
// Multiplies the frame's time before the easing curve: a frame of 0.02 seconds evaluates the curve
// at 0.2.
constexpr float FOLLOW_SPEED = 10;
constexpr float CAUGHT_UP = 0.01f;
constexpr int HARMLESS_LEVEL_GAP = 5;

}  // namespace

void PawnUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("healthBar", healthBar);
    fields("healthBarFill", healthBarFill);
    fields("levelText", levelText);
    fields("bossLevelText", bossLevelText);
    fields("levelUI", levelUI);
    fields("bossSkull", bossSkull);
    fields("levelLessColor", levelLessColor);
    fields("levelAverageColor", levelAverageColor);
    fields("showCurve", showCurve);
    fields("hideCurve", hideCurve);
    fields.Inspect("healthBarEnabled", _healthBarEnabled);
    fields.Inspect("pawnLevel", _pawnLevel);
}

void PawnUI::Initialize(Ref<Pawn> pawn) {
    PawnComponent::Initialize(pawn);
    _isPlayerOrFriendly = CollectionExt::Contains(FRIENDLY_TYPES, PawnData()->type);
    // Keeps a repeated `Initialize` from subscribing twice. The call is virtual, so a subclass
    // drops its own handlers here too and must add them after this method.
    StopListening();
    EventManager::Events.OnPlayerLevelSet.Add(this, &PawnUI::SetLevelIndex);
    EventManager::Events.OnCutsceneStarted.Add(this, &PawnUI::DisableUI);
    EventManager::Events.OnCutsceneEnded.Add(this, &PawnUI::DisableUI);
    canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    // Forced, because the recorded state may already be hidden while the object is still shown.
    ToggleHealthBar(false, {.force = true});
}

void PawnUI::StopListening() {
    EventManager::Events.OnPlayerLevelSet.RemoveOwner(this);
    EventManager::Events.OnCutsceneStarted.RemoveOwner(this);
    EventManager::Events.OnCutsceneEnded.RemoveOwner(this);
}

void PawnUI::Teardown() {
    StopListening();
    PawnComponent::Teardown();
}

void PawnUI::OnLateStep(float deltaTime) {
    if (!Enabled()) return;
    const auto health = static_cast<float>(_pawn->Health()->HealthCurrent());
    const bool regenerates = Entity()->healthRegenerationRate > 0;
    const bool inCombat = Time::Now() < _pawn->Combat()->StartTime() + Entity()->healthBarDisappearDelay;
    const bool sticky = Remotes::Config().enableHealthbarActive != 0 && !_isPlayerOrFriendly;

    // An exact comparison works only because the displayed value is set to the goal itself once it
    // is close enough.
    const bool changing = _healthCurrent != health;
    if (changing) {
        const float shown = Math::Lerp(_healthCurrent, health, Curves::easeOut.Evaluate(deltaTime * FOLLOW_SPEED));
        // Easing alone comes to rest a rounding error short of the goal.
        SetHealth(std::abs(health - shown) < CAUGHT_UP ? health : shown);
    }
    // A change brings the bar up only during regeneration or combat. While either lasts, a bar
    // already shown stays, even when the health stands still. Afterwards a hostile character's bar
    // may remain if the configuration says so.
    if (regenerates || inCombat) {
        if (changing) ToggleHealthBar(true);
    } else if (!sticky) {
        ToggleHealthBar(false);
    }
}

void PawnUI::OnDeath(AttackType attackType, Ref<Pawn> killer) {
    ToggleHealthBar(false);
    SetHealth(0);
}

void PawnUI::SetHealth(float amount) {
    const auto full = static_cast<float>(_pawn->Health()->HealthFull());
    _healthCurrent = Math::Clamp(amount, 0.0f, full);
    // 30 of 120 fills a quarter. A full health of 0 gives an empty bar instead of a division by
    // zero.
    healthBarFill->SetFillAmount(full > 0 ? _healthCurrent / full : 0);
}

bool PawnUI::WorldUIDisabled() {
    return DeveloperSwitches::worldUIDisabled;
}

void PawnUI::ToggleHealthBar(bool enable, Toggling how) {
    // `force` overrides only the test for an unchanged state. With world labels disabled or the
    // game restarting, nothing happens and the recorded state stays.
    if (WorldUIDisabled() || GameManager::I->Restarting() || (enable == _healthBarEnabled && !how.force)) return;
    _healthBarEnabled = enable;
    ShowPart(healthBar, enable, how.animate);
}

void PawnUI::ShowPart(Ref<Transform> part, bool enable, bool animate) {
    // An inactive label leaves the part untouched, although `ToggleHealthBar` has recorded the new
    // state by then. `ToggleUI` applies that state later.
    if (!ActiveInHierarchy()) return;
    if (!animate) {
        _visibilityProcess.Kill();
        part->SetActive(enable);
        // Takes the end of the growing curve, since an earlier shrink may have left the part
        // small. The curve therefore needs at least one key.
        if (enable) part->SetLocalScale(Vec3::ONE * showCurve.keys.back().value);
    } else if (enable) {
        part->SetActive(true);
        _visibilityProcess.Run(TransitionLocalScale(part, showCurve).GetTransition());
    } else {
        // The part is switched off only when the shrinking ends; doing it at once would hide the
        // animation.
        const Action<> hide{this, [part] { part->SetActive(false); }};
        _visibilityProcess.Run(TransitionLocalScale(part, hideCurve, hide).GetTransition());
    }
}

void PawnUI::EnableUI() {
    healthBar->SetActive(true);
}

void PawnUI::DisableUI() {
    healthBar->SetActive(false);
}

void PawnUI::ToggleUI() {
    SetActive(!WorldUIDisabled());
    // Forced, because the state asked for is the recorded one and would otherwise be ignored.
    if (IsActive()) ToggleHealthBar(_healthBarEnabled, {.animate = true, .force = true});
}

void PawnUI::SetLevelIndex() {
    if (!_pawn || !PawnData()) return;
    const bool isPlayer = _pawn.Is<Player>();
    levelUI->SetActive(!isPlayer && Remotes::Config().enemyLevelUIEnabled == 1);
    // The player's own label shows no level, and `_pawnLevel` is not worked out for it.
    if (isPlayer) return;

    const bool boss = PawnData()->Boss();
    levelText->SetActive(!boss);
    bossSkull->SetActive(boss);
    bossLevelText->SetActive(boss);
    const int level = SetLevel(boss ? bossLevelText : levelText);
    if (boss) return;
    const Ref<Player> player = Player::Current();
    // With a gap of 5, a character of level 20 counts as harmless from player level 25 on, and not
    // yet at 24. Without a player it gets the average color.
    const bool harmless = player && player->PlayerLevel() - HARMLESS_LEVEL_GAP >= level;
    levelText->SetColor(harmless ? levelLessColor : levelAverageColor);
}

int PawnUI::LevelFor(int fullHealth, int levelDamage) {
    // The division is between whole numbers and drops the fraction first: 250 health and 100
    // damage give 2, and so level 20. A damage of 0 gives level 0.
    return levelDamage == 0 ? 0 : Math::ToInt(10.0 * (fullHealth / levelDamage));
}

int PawnUI::SetLevel(Ref<Text> text) {
    _pawnLevel = LevelFor(_pawn->Health()->HealthFull(), _pawn->GetLevel()->GetLevelPlanetData()->levelDamage);
    text->SetText(std::to_string(_pawnLevel));
    return _pawnLevel;
}
