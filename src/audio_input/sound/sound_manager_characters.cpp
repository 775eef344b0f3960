/*
 * Turns character, pet, vehicle and boss events into sound requests, reading each clip set through
 * GetPawnSound or straight from the sound tables. Calls with coords play at a position, while the
 * player's own tools and the raft go through settings.pawnOut. Cooldowns drop a request that comes
 * too soon rather than queue it. Two flags track the boss fight: one for whether its music is
 * loaded, one for whether it is playing, and the second also makes player steps and swings reach
 * the sequencer.
 */
#include "audio_input/music/music_sequencer.h"
#include "audio_input/music/music_system.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/config/pawn_types.h"

using Sound::PlaySound;

namespace {

// Shared by enemy and player hurt sounds, so repeated hits do not sound identical; death sounds
// play without it.
constexpr SoundOptions HURT{.pitchDeviation = 0.1f};

}  // namespace

void SoundManager::Footstep(PawnSoundSet pawnSound, Coords coords) {
    PlaySound(GetPawnSound(pawnSound)->footsteps, coords);
    // The result is not used: the call is made for its effect on the sequencer, and just for the
    // player's steps during a boss fight.
    if (pawnSound == PawnSoundSet::Player && _bossFightMusicMode) Sequencer()->GetMovementModifier();
}

void SoundManager::Swim(PawnSoundSet pawnSound, Coords coords) {
    PlaySound(GetPawnSound(pawnSound)->swim, coords);
}

void SoundManager::UniquePawnSound(PawnSoundSet pawnSound, Coords coords) {
    PlaySound(GetPawnSound(pawnSound)->special, coords);
}

void SoundManager::CustomAttackSound(PawnSoundSet pawnSound, Coords coords) {
    PlaySound(GetPawnSound(pawnSound)->attackSpecial, coords);
}

void SoundManager::PlayerSwingTool() {
    PlaySound(settings.pawnOut, sounds.swingTool, VARIED);
    if (_bossFightMusicMode) Sequencer()->GetCombatModifier();
}

void SoundManager::SlaveSwingTool(Coords coords) {
    PlaySound(sounds.swingTool, coords, VARIED);
}

void SoundManager::BossSwingTool(Coords coords) {
    PlaySound(sounds.bossSwingTool, coords, VARIED);
}

void SoundManager::EnemyTakeDamage(bool isAlive, PawnSoundSet pawnSound, Coords coords) {
    // One cooldown covers hurt and death for all enemies, so several struck in the same moment
    // give a single sound.
    if (!cooldowns.enemyTakeDamage.TryStart()) return;
    if (isAlive) {
        PlaySound(GetPawnSound(pawnSound)->hurt, coords, HURT);
    } else {
        PlaySound(GetPawnSound(pawnSound)->death, coords);
    }
}

void SoundManager::PlayerDamage(PawnSoundSet pawnSound) {
    if (cooldowns.playerDamage.TryStart()) PlaySound(GetPawnSound(pawnSound)->hurt, HURT);
}

void SoundManager::TrainingDummyHit(Coords coords) {
    PlaySound(characterSounds.trainingDummyHits, coords);
}

void SoundManager::SkinSwapSound(bool skinChanged) {
    if (skinChanged) PlaySound(characterSounds.skinSwapSound);
}

void SoundManager::RaftGo() {
    PlaySound(settings.pawnOut, sounds.raftGo);
}

void SoundManager::RaftStop() {
    PlaySound(settings.pawnOut, sounds.raftStop);
}

void SoundManager::PetHealAbility() {
    PlaySound(sounds.petHealEffect);
}

void SoundManager::PetAbilityCast() {
    PlaySound(sounds.petCastAbility);
}

void SoundManager::PetProjectileImpact(const Vector3& coords) {
    PlaySound(sounds.petProjectile, coords);
}

void SoundManager::PetProjectileSpawn(const Vector3& coords) {
    PlaySound(sounds.petProjectileSpawn, coords);
}

void SoundManager::SharksAppear(int id, bool playJaws) {
    if (!playJaws) return;
    PlaySound(characterSounds.sharksAppear, {.clip = id});
    // The music fade belongs to id 0 alone; id 1, for example, plays its clip and leaves the music
    // as it is.
    if (id == 0) MusicSystem::I->SharkAttackMusicFade(true);
}

void SoundManager::WaterSplash() {
    PlaySound(sounds.waterSplash);
}

void SoundManager::SoundManagerOnDeath() {
    MusicSystem::I->StopSharksRoutine();
}

void SoundManager::KrakenEmerge(Coords coords) {
    PlaySound(characterSounds.krakenAppear, coords);
}

void SoundManager::KrakenSlamAttack(Coords coords, bool slam) {
    // GroundImpact uses this cooldown too, so a slam and the impact that closely follows it do not
    // stack.
    if (!cooldowns.krakenAttackTime.TryStart()) return;
    PlaySound(slam ? characterSounds.krakenAttack : characterSounds.krakenAttack2, coords);
}

void SoundManager::GroundImpact(Coords coords) {
    if (cooldowns.krakenAttackTime.TryStart()) PlaySound(characterSounds.krakenHitGround, coords);
}

void SoundManager::KrakenScream(Coords coords) {
    if (cooldowns.krakenScreamTime.TryStart()) PlaySound(characterSounds.krakenScream, coords);
}

// The hurt clip comes from the set GetPawnSound returns for BigSpider and plays on each call,
// while the scream is held back by its own cooldown.
void SoundManager::KrakenTakeDamage(Coords coords) {
    PlaySound(characterSounds.bossSpider->hurt, coords);
    KrakenScream(coords);
}

void SoundManager::LoadBossFightMusic() {
    // std::exchange returns the old flag, so a repeated load does nothing. Loads are not counted:
    // after two loads, one UnLoadBossFight unloads the music.
    if (!std::exchange(_bossFightMusicLoaded, true)) Sequencer()->LoadSequencerMusic();
}

void SoundManager::UnLoadBossFight() {
    if (std::exchange(_bossFightMusicLoaded, false)) Sequencer()->UnLoadSequencerMusic();
}

void SoundManager::BossFight(bool enabled) {
    // Compares the previous mode with the requested one, so enabling twice neither replays the
    // entry sound nor restarts playback. The loaded flag is not consulted here, which leaves the
    // order of loading and starting to the caller.
    if (std::exchange(_bossFightMusicMode, enabled) == enabled) return;
    if (enabled) {
        PlaySound(puzzleSounds.bossEnter);
        Sequencer()->StartPlayback();
    } else {
        Sequencer()->StopPlayback();
    }
}

void SoundManager::BossDown() {
    PlaySound(puzzleSounds.bossDown);
}
