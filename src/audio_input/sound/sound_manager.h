#pragma once

#include <optional>

#include "audio_input/sound/cooldown_timer.h"
#include "audio_input/sound/sound.h"
#include "audio_input/sound/sound_manager_settings.h"
#include "audio_input/sound/sound_sets.h"
#include "audio_input/sound/sound_types.h"
#include "engine/core/scene_event.h"
#include "engine/scene/component.h"

class AudioClip;
class ResourceData;
class SaveManager;
enum class HomeEditorTabType : int;
enum class PawnSoundSet : int;
enum class RefineryType : int;
enum class ResourceSoundOverride : int;
enum class ResourceType : int;

/// The sound effects of the game, one operation for each thing that can happen. Operations that come in bursts limit
/// their own rate. It lives across scene loads.
class SoundManager : public Component {
public:
    NESTED_ENUM(ButtonType, Default, TapToStart, Select, Back, Settings, Suspend, Purchase, Claim, PopUp,
                VipClaim = 10);
    NESTED_ENUM(AudioStates, MainMenu, Gameplay, GameOver, LevelComplete, Pause, Inventory, InAppPurchacePage,
                DailyRewards, PopUps);
    NESTED_ENUM(ConstructionSoundType, Tile, Rocket, WoodRefinery, RockRefinery, AxeRefinery, PickRefinery,
                WeaponRefinery, Trader, Excalibur, Portal, Bridge, StoneBridge, WoolRefinery, Armorer, Cage, RopeBridge,
                Harbour, Ship, LightBridge, Custom);
    NESTED_ENUM(SpecialPickUpSoundType, excalibur, dragonStone, energyCrystal);
    NESTED_ENUM(VehicleSoundType, Ship, FlyingShip);

    /// The object or component at which a sound is placed.
    using Coords = Ref<SceneEntity>;

    static inline Ref<SoundManager> I;

    const SoundManagerSettings& Settings() const { return settings; }
    const ShopModuleSounds& ShopModules() const { return shopModules; }
    const EventPassSounds& EventPass() const { return eventPass; }
    /// Applies the saved music and sound volumes.
    void OnAudioConfigChange(Ref<SaveManager> saveManager);
    void PlayCutscene(const Asset<AudioClip>& clip);
    void TerminateCutsceneAudio();
    /// Replaces the home planet's sounds, or silences them when not `connect`.
    void GetHomePlanetSounds(const HomePlanetSounds& data, bool connect);

    const Asset<SoundDataSet>& GetSoundDataSet(ConstructionSoundType soundType) const;
    const Asset<ResourceSound>& GetResourceSound(ResourceType type) const;
    /// Absent for `None`.
    Asset<ResourceSound> GetResourceSound(ResourceSoundOverride overrideSound, const Asset<ResourceData>& data) const;
    const Asset<SoundData>& SpecialPickUpSound(SpecialPickUpSoundType type) const;
    const Asset<PawnSound>& GetPawnSound(PawnSoundSet pawnSound) const;
    /// The index of a button type's clip.
    int SelectButtonSound(ButtonType type) const;

    // Buttons, screens and popups
    void ButtonClick(ButtonType type);
    void PopUpHide();
    void SpecialOfferPop(int id);
    void PopUp();
    void ShutterTransition(bool show);
    void BackpackOpen(bool open);
    void BackpackPage(int id);
    void PanelExpand(bool open);
    void RefineryPopUp(RefineryType type, bool max, bool open);
    void DailyPop();
    void DailyCardFlip();
    void GoldenTools();
    void GoldenToolsActivate();
    void UseTicket();
    void EventPassScreen();

    // Currencies, reward particles and the shop
    void ThrowTickets();
    void ParticleSpawn();
    void ParticleLand();
    void ThrowResource(bool throwMax);
    void ResourceStream();
    void ResourceStreamSlave(const Vector3& coords);
    void GibCollect();
    void GibStack();
    /// Also silences `ShopModuleItem` for a second.
    void EnterShop();
    void ShopModuleItem();
    void ShopModuleReroll();
    void ConfirmedPurchace();
    void ClaimShopItem();
    void ComboOffer();
    void OfferClaim(int rewardType);

    // Events, quests, chests and challenges
    void OnResourcesGathered();
    void ClaimAchievement();
    void ClaimActivity();
    void ActivityPointsBuy();
    void ActivityPoints();
    void ShowChestReward();
    void RewardChestSequence();
    void EventPassProgressStart(bool start);
    /// `ease` is the fill's eased progress, 0..1.
    void EventPassProgressTick(float ease);
    void EventPassProgressTickOver();
    void BoostedTick();
    void BoostedItem();
    void Boost();
    void ChallengeCompleteStar(int index);
    void QuestCardClick();
    void AcceptQuest();
    void QuestComplete();
    void QuestClaim();
    void ObjectiveComplete(int index);
    void EnterCasino();
    void AdBreakSpinButton(int index);
    void AdBreakProgressBarPop();
    void AdBreakRewardPop(int index);
    void AdBreakArrowHit();

    // The home planet and prestige
    void PrestigeUp();
    void ClaimPrestigeReward();
    void TabNavigate(HomeEditorTabType tabType);
    /// A ground tile was selected.
    void TabNavigate();
    void EditModeToggle(bool enter);
    void DemolishMode();
    void BuildDecoration(bool build);
    void BuildResource(bool build);
    void BuildWorker(bool build);
    void PlaceTile();
    void DemolishTile();
    void TileHeight(bool raise);

    // Construction and refineries
    void ConstructionTick();
    void ConstructionTickSlave(const Vector3& coords);
    /// Only while the HUD is the current screen.
    void ConstructionBuild(ConstructionSoundType soundType);
    void ConstructionCompleted(ConstructionSoundType soundType, Coords coords);
    void ConstructionAction(ConstructionSoundType soundType, Coords coords);
    void ConstructionSpecial(ConstructionSoundType soundType);
    void ConstructionSpecialAlt(ConstructionSoundType soundType);
    void TrophySound();
    /// When a refinery's site is finished. It plays nothing: the site sounds its unlock.
    void QuickTech();
    void CageDoor();
    void TraderAction();
    void ThrowProduct(RefineryType type);

    // Resources and drops
    /// A hit on a node; of these three, only this one is rate-limited.
    void BreakResource(Coords coords, const Asset<ResourceData>& data, bool isLastHit);
    void BreakResource(Coords coords, ResourceType type, bool isLastHit);
    void BreakResource(Coords coords, const Asset<ResourceSound>& set, bool isLastHit);
    void GibDrop(Coords coords, ResourceType type, int amount);
    void QuestGibDrop(ResourceType type, int amount);
    void GibCollected(ResourceType type, Coords coords);
    void GibStackCollected(ResourceType type, Coords coords);
    /// Heard everywhere when `coords` is absent.
    void GibStackSingle(Coords coords);
    void PickupSpecial(int id);

    // Mechanisms and vehicles
    void TriggerSound(TriggerSoundType soundType, Coords coords, int id);
    void TriggerSoundPlay(const Asset<SoundData>& selected, Coords coords, int id);
    void PressurePlateDown(Coords coords, int id);
    void SpikePitBreak(Coords coords);
    void TipTheScale(int id);
    void ScaleTipTick();
    void RoatationTick();
    void PlayerThrower(bool land);
    void ShipDepart(VehicleSoundType soundType, Coords coords, int id);
    void ShipTurn(Coords coords);
    void LightningStrike();

    // Characters, combat and pets
    void Footstep(PawnSoundSet pawnSound, Coords coords);
    void Swim(PawnSoundSet pawnSound, Coords coords);
    void UniquePawnSound(PawnSoundSet pawnSound, Coords coords);
    void CustomAttackSound(PawnSoundSet pawnSound, Coords coords);
    void PlayerSwingTool();
    void SlaveSwingTool(Coords coords);
    void BossSwingTool(Coords coords);
    void EnemyTakeDamage(bool isAlive, PawnSoundSet pawnSound, Coords coords);
    void PlayerDamage(PawnSoundSet pawnSound);
    void TrainingDummyHit(Coords coords);
    void SkinSwapSound(bool skinChanged);
    void RaftGo();
    void RaftStop();
    void PetHealAbility();
    void PetAbilityCast();
    void PetProjectileImpact(const Vector3& coords);
    void PetProjectileSpawn(const Vector3& coords);

    // Sharks and the kraken
    /// `id` 0 is the appearance, which also fades the music out; 1 is the closing in.
    void SharksAppear(int id, bool playJaws);
    void WaterSplash();
    void SoundManagerOnDeath();
    void KrakenEmerge(Coords coords);
    void KrakenSlamAttack(Coords coords, bool slam);
    void GroundImpact(Coords coords);
    void KrakenScream(Coords coords);
    void KrakenTakeDamage(Coords coords);

    // Boss fights
    void LoadBossFightMusic();
    void UnLoadBossFight();
    void BossFight(bool enabled);
    void BossDown();

    void Describe(Fields& fields) override;

    SceneEvent<bool> OnCutscene;  ///< True when a cutscene's soundtrack starts, false when it is ended.
    SceneEvent<> OnAudioReset;    ///< The output device has changed, and all that was playing has stopped.

private:
    static constexpr SoundOptions VARIED{.pitchDeviation = 0.2f};
    static constexpr float WORKER_GAP = 0.1f;

    int HookOrder() const override { return -100; }
    void OnCreated() override;
    void OnAudioConfigurationChanged();
    void DescribeMethods(Fields& fields);
    Routine BlockShopSounds();
    Ref<MusicSequencer> Sequencer() const { return settings.musicSequencers.at(0); }
    /// The construction kind of a refinery that makes tools or armor.
    static std::optional<ConstructionSoundType> EquipmentCrafter(RefineryType type);

    SoundManagerSettings settings;
    CooldownTimerGroup cooldowns;
    ConstructionSoundSets constructionSounds;
    EventPassSounds eventPass;
    ShopModuleSounds shopModules;
    HomePlanetSounds homePlanetSounds;
    ResourceSoundSets resourceSounds;
    PuzzleSounds puzzleSounds;
    GameSounds sounds;
    CharacterSounds characterSounds;

    CooldownTimer _generalPurposeCooldown;  ///< Shared by operations on the game clock and on the real one.
    CooldownTimer _resourceGatheredCooldown;
    CooldownTimer _eventPassUICooldown;
    CooldownTimer _tileBuildLimiter;
    bool _shopSoundBlocker = false;
    bool _bossFightMusicMode = false;
    bool _bossFightMusicLoaded = false;
    bool _cutscene = false;
};
