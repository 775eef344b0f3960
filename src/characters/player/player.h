#pragma once

#include "characters/pawn/pawn.h"
#include "characters/player/reward_options.h"

class CharacterData;
class InteractableTeleport;
class PlayerActions;
class PlayerBoosterWheelModifier;
class PlayerInventory;
class PlayerMovement;
class PlayerPetFollowPoint;
class ResourceGuide;
namespace Pawns::Player {
class PlayerPrestige;
}

/// The character that the person playing steers. It wears the chosen `CharacterData`, and dozes off when left alone.
class Player : public Pawn {
public:
    /// The key of the worn character's attribute modifiers.
    static constexpr const char* SkinAttributeModifierKey = "Skin";

    /// The player of the current level; absent without one.
    static Ref<Player> Current();
    /// Whether any player that lives, in a level or a template, runs a pacifist effect.
    static bool AnyPacifist();

    Player();
    ~Player() override;

    using LevelElement::SetLevel;
    void Initialize(Ref<::Level> level, Action<> onInitialized = {}) override;
    void SetData(Asset<Data::Pawns::PawnData> data) override;
    void SetSkin(Template<PawnSkin> skinTemplate, bool change) override;
    void OnUpdate(float deltaTime, bool force) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnReturn() override;
    void Pickup(Ref<MovableObject> movableObject) override;
    void Drop(bool sync) override;
    void Death(AttackType attackType, Ref<Pawn> killer) override;

    /// Ignored, callback and all, while a respawn runs.
    void Respawn(float delay, Action<> callback = {});
    /// Behind a screen transition unless `instant`. Ignored, callback and all, while a teleport runs.
    void Teleport(Ref<Transform> destinationPoint, bool instant, Action<> onComplete = {});
    void MoveTo(Ref<Transform> destinationPoint);
    /// Remembers the way back, or forgets the one that is remembered.
    void SetBackTeleport(Ref<InteractableTeleport> backTeleport);

    /// Showers the player with resources: `Reward(resources, {.addResources = true, .showText = true})`.
    void Reward(std::vector<ResourceInfo> resources, RewardOptions options);

    Ref<PlayerActions> GetPlayerActions() const { return _playerActions; }
    Ref<PlayerMovement> GetPlayerMovement() const { return _playerMovement; }
    Ref<PlayerInventory> GetPlayerInventory() const { return _playerInventory; }
    Ref<ResourceGuide> GetResourceGuide() const { return resourceGuide; }
    /// The prestige skills applied to the current character.
    const Shared<Pawns::Player::PlayerPrestige>& Prestige() const { return _prestige; }
    Ref<PlayerPetFollowPoint> PetFollowPoint() const { return playerPetFollowPoint; }

    /// Puts on a character, unless it is locked or already worn and not forced. With `customPlayerData` the player
    /// takes the character's bonuses but wears that kind's skin. A failed change never calls back, except that a
    /// player without any skin then puts on its kind's own.
    void SetCharacter(const std::string& characterKey, bool save = true, bool force = false,
                      Asset<Data::Pawns::PawnData> customPlayerData = nullptr, Action<> callback = {});
    /// The current level's player puts on an unlocked character, saved, in the level's own look where it has one.
    static void WearInCurrentLevel(const std::string& characterKey);
    /// Absent until one has loaded, and while the kind's own skin is worn instead.
    const Asset<CharacterData>& Character() const { return _character; }
    bool CharacterSet() const { return _characterSet; }
    /// The glow of golden tools.
    void SetBoostedParticle(bool active);

    /// What the level labels of enemies compare against: the level of the sword, else of the axe, from 1.
    int PlayerLevel() const { return _playerLevel; }
    void RefreshLevel();

    bool IsAFK() const { return _isAFK; }
    void SetIsAFK(bool away) { _isAFK = away; }
    /// The short invincibility after a revive in a challenge.
    bool GodMode() const { return _godMode; }
    int RespawnUsed() const { return _respawnUsed; }
    void SetRespawnUsed(int count) { _respawnUsed = count; }

    void Describe(Fields& fields) override;

    SceneEvent<> OnSkinChange;  ///< A character has been put on.

private:
    /// Takes the skills off the current character and applies them afresh.
    void RenewPrestige();
    void Teardown() override;
    void Release();
    void CompleteInitialization();
    void UpdateIdleTime(float deltaTime);

    void SetStartingCharacter();
    void FinishSettingCharacter();
    void WearOwnSkin(Action<> callback);
    /// A player without a skin could neither be seen nor steered.
    void FailSetCharacter(Action<> callback);
    void UpdateSkin(const Asset<CharacterData>& character, bool save,
                    const Asset<Data::Pawns::PawnData>& customPlayerData, Action<> callback);
    void TakeBonusesOf(const Asset<CharacterData>& character);
    void RefreshSleepTimer();
    void FinishSetCharacter(bool save, const Action<>& callback);

    void TogglePet(bool present);
    void PlaceBody(const Vector3& position, const Quaternion& rotation);
    void HandleRespawning();
    void BaseRespawn();
    Routine RespawnSequence(float delay, Action<> callback);
    void PutCharacterBackOn(Action<> callback);
    void FinishRespawn(const Action<>& callback);
    Routine TemporaryInvincibility();
    Routine TeleportBehindTransition(Ref<Transform> destinationPoint, Action<> onComplete);
    Routine TeleportAtOnce(Ref<Transform> destinationPoint, Action<> onComplete);
    void FinishTeleport(const Action<>& onComplete);
    Routine ShowerWith(std::vector<ResourceInfo> resources, RewardOptions options);

    Ref<ResourceGuide> resourceGuide;
    Shared<Pawns::Player::PlayerPrestige> _prestige;
    Shared<PlayerBoosterWheelModifier> _boosterWheelModifier;
    Ref<PlayerPetFollowPoint> playerPetFollowPoint;

    Ref<PlayerActions> _playerActions;
    Ref<PlayerMovement> _playerMovement;
    Ref<PlayerInventory> _playerInventory;
    Asset<CharacterData> _character;
    bool _characterSet = false;
    int _playerLevel = 1;
    float _afkTime = 0;     ///< Seconds of standing still.
    float _afkTimer = 0;    ///< Idle seconds until the player counts as away.
    float _sleepTimer = 0;  ///< Idle seconds until it falls asleep.
    bool _sleepyHead = false;
    bool _isAFK = false;
    bool _godMode = false;
    int _respawnUsed = 0;
    bool _respawning = false;
    bool _secondLifeUsed = false;
    Ref<InteractableTeleport> _backTeleport;
};
