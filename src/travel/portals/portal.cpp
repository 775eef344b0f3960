/*
 * Extends the base portal with a configured redirect and with a screen that can open in place of
 * travel. The redirect replaces the destination before the base class looks it up. After the walk,
 * the sequence either leaves the level or opens the screen, and in the second case the use stays
 * under way until Exit is called.
 */
#include "travel/portals/portal.h"

#include "characters/pets/pet.h"
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "progression/challenges/challenge_level.h"
#include "progression/challenges/challenge_reward_screen.h"
#include "progression/challenges/challenge_screen.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "travel/portals/portal_screen.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"
#include "world/resources/resource_guide.h"

REGISTER_COMPONENT(Portal);

void Portal::Describe(Fields& fields) {
    BasePortal::Describe(fields);
    fields("elementIndex", elementIndex);
    fields("screenToShow", screenToShow);
    fields("screenDelay", screenDelay);
    fields("dynamicDungeonExit", dynamicDungeonExit);
}

void Portal::Initialize(Ref<Level> level, Action<> onInitialized) {
    // Must run first: the base class resolves `levelRecord` once, so a later change would not
    // reach the destination.
    CheckRemotes(*level);
    BasePortal::Initialize(level, onInitialized);
}

// Overrides are looked up by level, and the index picks the portal: an override with index 2
// leaves portal 1 alone. If the named level has no record, both the destination and the spawn
// point stay as authored.
void Portal::CheckRemotes(const Level& level) {
    const auto& overrides = AssetManager::I->PortalOverrides();
    const auto found = overrides.find(level.Id());
    if (found == overrides.end() || found->second.portalIndex != elementIndex) return;
    if (const Asset<LevelRecord> record = AssetManager::Assets().GetLevelRecord(found->second.overrideLevelKey)) {
        levelRecord = record;
        targetSpawnPointIndex = Optional<int>(found->second.spawnIndex);
    }
}

void Portal::OnInteractionEnter(Ref<Pawn> pawn) {
    // Holds back only the buttons and colliders; OnInteractionStay checks the tutorial itself.
    if (!HomeTutorialRunning()) BasePortal::OnInteractionEnter(pawn);
}

void Portal::OnInteractionExit(Ref<Pawn> pawn) {
    if (!HomeTutorialRunning()) BasePortal::OnInteractionExit(pawn);
}

Routine Portal::TeleportActivationSequence() {
    BeginTeleport();
    if (const Ref<Player> player = _pawn.As<Player>(); player && InChallengeLevel()) {
        player->GetResourceGuide()->Deactivate();
    }
    if (_pawn) co_yield WalkIn(true);
    PlayOpening();
    if (screenToShow.Enabled()) {
        co_yield ShowScreen();
    } else {
        Leave();
    }
}

void Portal::Leave() {
    if (const Ref<Pets::Pet> pet = GetLevel()->GetPet()) pet->Despawn(true);
    Travel(dynamicDungeonExit ? LevelManager::CurrentLevelId() : LevelId());
}

Routine Portal::ShowScreen() {
    if (screenDelay > 0) co_yield Wait::Seconds(screenDelay);
    // Another screen is loading, so this use is called off and the controls are returned.
    if (GameUI::I->ScreenLoading()) {
        Exit();
    } else {
        GameUI::I->OpenScreen(screenToShow.Value(), {}, {}, {this, &Portal::PortalPreSet});
    }
}

// Passes the opened screen what it needs. The hub keeps the portal so that closing it can end the
// use.
void Portal::PortalPreSet() {
    switch (screenToShow.Value()) {
        case GameScreenType::PortalHub: GameUI::I->GetPortalHubScreen()->SetPortal(this); break;
        case GameScreenType::Challenges:
            if (const auto screen = GameUI::I->FindScreen<ChallengeScreen>(GameScreenType::Challenges)) {
                screen->SetPortal(this);
            }
            break;
        case GameScreenType::ChallengeRewards: {
            const auto screen = GameUI::I->FindScreen<ChallengeRewardScreen>(GameScreenType::ChallengeRewards);
            const Ref<ChallengeLevel> challenge = ChallengeLevel::Current();
            if (screen && challenge) screen->Setup(challenge->GetChallengeEntity(), challenge->RewardBoost());
            break;
        }
        default: break;
    }
}
