/*
 * Plays the sounds of the game world: construction, gathering, pickups, puzzles, ships and the
 * player thrower. Requests are resolved through the lookup methods, then filtered by the current
 * screen, by mute or by a cooldown before they reach PlaySound. Sounds with a position use coords;
 * those without one go to an output from settings or are played plainly. Cooldowns shared by
 * related events keep bursts down to single sounds.
 */
#include "audio_input/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "refining/refineries/refinery_type.h"
#include "shell/config/resource_data.h"
#include "ui/core/game_screen_type.h"
#include "ui/core/game_ui.h"

using Sound::PlaySound;

namespace {

// Empty when there is no interface or no open screen, so callers can compare the result without
// touching a null pointer.
std::optional<GameScreenType> CurrentScreenType() {
    if (!GameUI::I || !GameUI::I->CurrentScreen()) return std::nullopt;
    return GameUI::I->CurrentScreen()->Type();
}

}  // namespace

void SoundManager::ConstructionTick() {
    PlaySound(settings.counterOut, sounds.construction, VARIED);
}

void SoundManager::ConstructionTickSlave(const Vector3& coords) {
    // Limits worker ticks as a group, not per worker, as the cooldown belongs to the manager.
    if (cooldowns.slaveDropAlt.TryStart(Time::Now(), WORKER_GAP)) PlaySound(sounds.constructionSlave, coords, VARIED);
}

void SoundManager::ConstructionBuild(ConstructionSoundType soundType) {
    // An empty optional never equals Gameplay, so building is silent with no screen open as well
    // as on other screens.
    if (CurrentScreenType() == GameScreenType::Gameplay) PlaySound(GetSoundDataSet(soundType)->buildSound);
}

void SoundManager::ConstructionCompleted(ConstructionSoundType soundType, Coords coords) {
    // Custom is rejected before TryStart, so it does not use up the limiter. Tiles completed
    // within 0.2 seconds of each other give one sound.
    if (soundType == ConstructionSoundType::Custom || !_tileBuildLimiter.TryStart(Time::Now(), 0.2f)) return;
    const std::optional<GameScreenType> screen = CurrentScreenType();
    // Looser than ConstructionBuild: any open screen but the main menu will do. The explicit test
    // is needed because an empty optional also compares unequal to MainMenu.
    if (screen && screen != GameScreenType::MainMenu) PlaySound(GetSoundDataSet(soundType)->unlockSound, coords);
}

void SoundManager::ConstructionAction(ConstructionSoundType soundType, Coords coords) {
    if (_generalPurposeCooldown.TryStart(Time::Now(), 0.5f)) PlaySound(GetSoundDataSet(soundType)->actionSound, coords);
}

void SoundManager::ConstructionSpecial(ConstructionSoundType soundType) {
    PlaySound(GetSoundDataSet(soundType)->specialSound);
}

void SoundManager::ConstructionSpecialAlt(ConstructionSoundType soundType) {
    PlaySound(GetSoundDataSet(soundType)->specialSoundAlt);
}

void SoundManager::TrophySound() {
    PlaySound(puzzleSounds.trophy);
}

void SoundManager::QuickTech() {
    // The finished site of a refinery is heard through its own unlock sound; the refinery's call adds nothing to it.
}

void SoundManager::CageDoor() {
    PlaySound(sounds.cageDoor);
}

void SoundManager::TraderAction() {
    PlaySound(settings.counter2Out, constructionSounds.trader->actionSound, VARIED);
}

// Axe maps to AxeRefinery and plays that set's special sound. A Trader stays silent here, and the
// remaining refineries play the single stack sound without a position.
void SoundManager::ThrowProduct(RefineryType type) {
    if (const std::optional<ConstructionSoundType> crafter = EquipmentCrafter(type)) {
        ConstructionSpecial(*crafter);
    } else if (type != RefineryType::Trader) {
        GibStackSingle(nullptr);
    }
}

void SoundManager::BreakResource(Coords coords, const Asset<ResourceData>& data, bool isLastHit) {
    // Limits just this overload; calls that pass a ResourceType or a sound set directly are not
    // held back.
    if (!_resourceGatheredCooldown.TryStart(Time::Unscaled(), 0.05f)) return;
    const bool overridden = data->soundOverride != ResourceSoundOverride::None;
    // One branch gives a value and the other a reference, so the result is a temporary Asset that
    // lives until the call returns. That is long enough for the reference parameter.
    BreakResource(coords, overridden ? GetResourceSound(data->soundOverride, data) : GetResourceSound(data->type),
                  isLastHit);
}

void SoundManager::BreakResource(Coords coords, ResourceType type, bool isLastHit) {
    BreakResource(coords, GetResourceSound(type), isLastHit);
}

void SoundManager::BreakResource(Coords coords, const Asset<ResourceSound>& set, bool isLastHit) {
    if (!set) return;
    // Ordinary hits vary in pitch by sounds.pitchRange, while the last hit keeps its exact pitch.
    PlaySound(isLastHit ? set->lastBreakSound : set->breakSound, coords,
              {.pitchDeviation = isLastHit ? 0 : sounds.pitchRange});
}

void SoundManager::GibDrop(Coords coords, ResourceType type, int amount) {
    // Three pieces still sound like a single pickup; four or more use the stack sound, which has
    // its own cooldown.
    if (amount > 3) {
        GibStackCollected(type, coords);
    } else {
        GibCollected(type, coords);
    }
}

void SoundManager::QuestGibDrop(ResourceType type, int amount) {
    // A quest reward has no place in the world, so it is played at the listener's position.
    GibDrop(Sound::Hearer(), type, amount);
}

void SoundManager::GibCollected(ResourceType type, Coords coords) {
    // Mute is tested first, so a muted pickup does not start the cooldown that ParticleLand also
    // uses.
    if (Sound::Muted() || !cooldowns.gibCollected.TryStart()) return;
    const Asset<SoundData>& own = GetResourceSound(type)->gibSound;
    // The resource's own clip wins; the general one fills in where none is assigned.
    PlaySound(own ? own : sounds.collectGib, coords, VARIED);
}

void SoundManager::GibStackCollected(ResourceType type, Coords coords) {
    if (!cooldowns.gibStackCollected.TryStart()) return;
    const Asset<SoundData>& own = GetResourceSound(type)->gibStackSound;
    PlaySound(own ? own : sounds.collectGibStack, coords, VARIED);
}

// Callers without a position pass nullptr, as ThrowProduct does, and are heard through gibsOut
// instead.
void SoundManager::GibStackSingle(Coords coords) {
    if (coords) {
        PlaySound(sounds.stackGibSingle, coords, VARIED);
    } else {
        PlaySound(settings.gibsOut, sounds.stackGibSingle, VARIED);
    }
}

void SoundManager::PickupSpecial(int id) {
    PlaySound(SpecialPickUpSound(static_cast<SpecialPickUpSoundType>(id)));
}

void SoundManager::TriggerSound(TriggerSoundType soundType, Coords coords, int id) {
    switch (soundType) {
        case TriggerSoundType::Plate: return PressurePlateDown(coords, id);
        case TriggerSoundType::Button: return TriggerSoundPlay(puzzleSounds.button, coords, id);
        case TriggerSoundType::Lever: return TriggerSoundPlay(puzzleSounds.lever, coords, id);
        default: return;
    }
}

void SoundManager::TriggerSoundPlay(const Asset<SoundData>& selected, Coords coords, int id) {
    // Plates, buttons and levers share this cooldown with RoatationTick, so puzzle parts moving
    // together do not all sound at once.
    if (cooldowns.puzzleElementTime.TryStart(Time::Now(), 0.1f)) PlaySound(selected, coords, {.clip = id});
}

void SoundManager::PressurePlateDown(Coords coords, int id) {
    TriggerSoundPlay(puzzleSounds.pressurePlate, coords, id);
}

void SoundManager::SpikePitBreak(Coords coords) {
    PlaySound(puzzleSounds.spikePit, coords);
}

void SoundManager::TipTheScale(int id) {
    // The scale has no coordinates in this call, so the manager itself supplies the position.
    PlaySound(puzzleSounds.tipTheScale, Coords(this), {.clip = id});
}

void SoundManager::ScaleTipTick() {
    PlaySound(settings.counterOut, puzzleSounds.impact);
}

void SoundManager::RoatationTick() {
    // Checks mute before the cooldown, so silent ticks do not use it up. Audible ones are spaced
    // at least 0.05 seconds apart, about 20 a second.
    if (!Sound::Muted() && cooldowns.puzzleElementTime.TryStart(Time::Now(), 0.05f)) ScaleTipTick();
}

void SoundManager::PlayerThrower(bool land) {
    // The flight sound occupies pawnOut itself, so the landing call can cut it short.
    if (!land) return Sound::DedicatedSourcePlay(settings.pawnOut, puzzleSounds.playerThrower);
    // Stop and clear the flight clip before the landing sound, or the flight would run on beneath
    // it. Each throw therefore needs a matching call with land set to true.
    settings.pawnOut->Stop();
    settings.pawnOut->SetClip(nullptr);
    PlaySound(puzzleSounds.playerThrowerEnd);
}

void SoundManager::ShipDepart(VehicleSoundType soundType, Coords coords, int id) {
    PlaySound(soundType == VehicleSoundType::FlyingShip ? sounds.zeppelinDepart : sounds.shipDepart, coords,
              {.clip = id});
}

void SoundManager::ShipTurn(Coords coords) {
    PlaySound(sounds.shipTurn, coords);
}

void SoundManager::LightningStrike() {
    PlaySound(sounds.LightningStrike);
}
