// The panel's actions on play, the features and the accounts.

#include "characters/combat/attack_type.h"
#include "characters/combat/pawn_health.h"
#include "characters/config/character_data.h"
#include "characters/config/pawn_types.h"
#include "characters/inventory/player_inventory.h"
#include "characters/pets/pet_records.h"
#include "characters/player/player.h"
#include "daily/bonus/offline_resource_manager.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "debug/debug_manager.h"
#include "debug/debug_panel.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/text_field.h"
#include "home/level/home_level.h"
#include "online/notifications/notification.h"
#include "online/notifications/notification_manager.h"
#include "persistence/preference_keys.h"
#include "persistence/records/challenge_save.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "platform/device/preferences.h"
#include "platform/publisher/advertisements.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/objectives/objective_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_screen_type.h"
#include "ui/core/game_ui.h"
#include "ui/core/pop_up_type.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

namespace {

// LocalTimeButton treats the presence of this key as the switch, not the number stored under it.
constexpr char LOCAL_TIME_PREFERENCE[] = "debugLocalTime";
constexpr float GOLDEN_TOOLS_SECONDS = 60;
// A squared distance, so the range is 6 units. Comparing squares avoids a square root for each
// pawn.
constexpr float KILL_RANGE_SQR = 36;
constexpr float PLAYER_SPEED_STEP = 0.1f;
constexpr float DUMP_SPEED_STEP = 1;
constexpr float POPUP_DELAY = 0.1f;
constexpr int POPUP_ORDER = 30;

// Needs an existing save manager, since the pointer is dereferenced without a check.
SaveManager& Hub() {
    return *SaveManager::I;
}

}  // namespace

// Turning it off sets the scale to 1 and does not bring back whatever scale was in force before.
void DebugPanel::ToggleFastForward() {
    fastForwardEnabled = !fastForwardEnabled;
    Time::SetScale(fastForwardEnabled ? DebugManager::Profile().fastForwardTimeScale : 1);
}

// Leaves the panel and returns to the gameplay screen before switching the speed, so the change is
// seen in play. As it ends in a toggle, a second press goes back to normal speed.
void DebugPanel::FastForward() {
    ClosePanel();
    if (GameUI::I && !GameUI::I->CurrentScreenIs(GameScreenType::Gameplay)) {
        GameUI::I->OpenScreen(GameScreenType::Gameplay, {.forced = true});
    }
    ToggleFastForward();
}

void DebugPanel::LocalTimeButton() {
    Platform::PreferenceStore& preferences = Platform::Preferences();
    // Having the key means on and lacking it means off, so switching off deletes the key instead
    // of storing 0. The button color is changed in the same branch to stay in step.
    if (preferences.HasKey(LOCAL_TIME_PREFERENCE)) {
        preferences.DeleteKey(LOCAL_TIME_PREFERENCE);
        localTimeButton->SetColor(SWITCH_OFF);
    } else {
        preferences.SetInt(LOCAL_TIME_PREFERENCE, 1);
        localTimeButton->SetColor(SWITCH_ON);
    }
    preferences.Save();
}

void DebugPanel::GiveGoldenTools() {
    if (PlayerInventory::Current()) PlayerInventory::Current()->EnableGoldenTools(GOLDEN_TOOLS_SECONDS, true);
}

// The unlock is stored and saved before the event is raised, so listeners that consult the save
// find the tools already unlocked.
void DebugPanel::ActivateGoldenToolPopup() {
    Hub().Game()->SetGoldenToolsUnlocked(true);
    Hub().Game()->Save(true);
    EventManager::Events.OnGoldenToolsUnlocked.Raise();
}

// Only queues the pop-up; it gives no tools and does not touch the save, unlike GiveGoldenTools
// and ActivateGoldenToolPopup.
void DebugPanel::GoldenToolsPopUp() {
    if (GameUI::I) GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::GoldenTools, POPUP_DELAY, {}, POPUP_ORDER);
}

// Prepares the offline bonus again first and queues the pop-up only if that leaves a current
// resource, so it does not open with nothing to offer.
void DebugPanel::OfflineResourcesPopUp() {
    const Ref<OfflineResourceManager> offline = OfflineResourceManager::I;
    if (!offline) return;
    offline->Initialize(true);
    if (offline->CurrentResource() && GameUI::I) {
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::OfflineBonus, POPUP_DELAY, {}, POPUP_ORDER);
    }
}

void DebugPanel::DebugCompleteCurrentPuzzle() {
    DailyPuzzleSave& puzzle = *Hub().GetDailyPuzzleSave();
    // Read once, so the pieces, the completion and the unlocked entry all carry the same time.
    const std::int64_t now = GameManager::I->CurrentServerTime();
    // Taken by reference so that the times are written into the save's own progress and not into
    // copies.
    for (std::int64_t& placed : puzzle.PuzzleProgress()) placed = now;
    puzzle.SetCompleted(now);
    puzzle.AddUnlockedPuzzle(puzzle.CurrentPuzzleKey(), now);
    puzzle.Save(true);
    // The restart comes after the save, so the level starts again with the completed puzzle on
    // record.
    RestartLevel();
}

void DebugPanel::DebugRegeneratePuzzle() {
    if (DailyPuzzle::DailyPuzzleManager::I) DailyPuzzle::DailyPuzzleManager::I->DebugRegenerate();
    RestartLevel();
}

// Ends with the current puzzle's own completion, which also does the saving and the restart. That
// part runs even without a puzzle manager.
void DebugPanel::DebugCompleteAllPuzzles() {
    if (DailyPuzzle::DailyPuzzleManager::I) DailyPuzzle::DailyPuzzleManager::I->DebugCompleteAll();
    DebugCompleteCurrentPuzzle();
}

void DebugPanel::ToggleGodMode() {
    // The flag flips even when there is no level or player, and before the health is touched, so
    // the health change below already happens under the new mode.
    godModeEnabled = !godModeEnabled;
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level || !level->GetPlayer()) return;
    const Ref<PawnHealth> health = level->GetPlayer()->Health();
    if (!health) return;
    // In god mode the player's health holds at its largest on every change, so the one point does not stay.
    if (godModeEnabled) {
        health->SetHealth(1, AttackType::None, nullptr, false);
    } else {
        health->SetFullHealth();
    }
}

// Kills the active pawns near the player, apart from neutral ones and those on the player's side.
// Nothing happens without a level.
void DebugPanel::KillNearby() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level) return;
    // Held in a local list, so a kill that changes the level's own list cannot disturb the loop.
    const std::vector<Ref<Pawn>> pawns = level->ActivePawns();
    const Vector3 player = level->PlayerPosition();
    for (auto pawn = pawns.rbegin(); pawn != pawns.rend(); ++pawn) {
        // Entries can be null or switched off in the scene; both are skipped before their gang or
        // position is read.
        if (!*pawn || !(*pawn)->GetObject()->ActiveInHierarchy()) continue;
        const Data::Pawns::Gang gang = (*pawn)->GetGang();
        if (gang == Data::Pawns::Gang::Neutral || gang == Data::Pawns::Gang::Player) continue;
        // A pawn 3 units away on one axis and 4 on another has a squared distance of 25 and is
        // killed. At exactly 6 units the value is 36 and the pawn is spared.
        if (SqrMagnitude((*pawn)->GetTransform()->Position() - player) >= KILL_RANGE_SQR) continue;
        (*pawn)->Kill(AttackType::None);
    }
}

// Goes through the setter and then redraws the label from the stored multiplier, so the label
// shows the value that was actually kept. The other three speed actions work the same way.
void DebugPanel::IncreasePlayerSpeed() {
    SetPlayerSpeedMultiplier(PlayerSpeedMultiplier + PLAYER_SPEED_STEP);
    ShowFactors();
}

void DebugPanel::DecreasePlayerSpeed() {
    SetPlayerSpeedMultiplier(PlayerSpeedMultiplier - PLAYER_SPEED_STEP);
    ShowFactors();
}

void DebugPanel::IncreaseDumpSpeed() {
    SetResourceDumpSpeed(ResourceDumpSpeed + DUMP_SPEED_STEP);
    ShowFactors();
}

void DebugPanel::DecreaseDumpSpeed() {
    SetResourceDumpSpeed(ResourceDumpSpeed - DUMP_SPEED_STEP);
    ShowFactors();
}

// Both factors are shown with one decimal, so a multiplier of 1.1 reads "X1.1" and a dump speed of
// 3 reads "X3.0".
void DebugPanel::ShowFactors() {
    playerSpeedLabel->SetText(Format("X{0:F1}", PlayerSpeedMultiplier));
    dumpSpeedLabel->SetText(Format("X{0:F1}", ResourceDumpSpeed));
}

// Only moves the selection and its label; the character changes when SetSkin is called.
void DebugPanel::SwitchSkinIndex(bool next) {
    const Asset<CharacterCollectionData>& collection = AssetManager::Assets().characterCollectionData;
    // An empty collection has to leave here, because the remainder below would otherwise divide by
    // zero.
    if (!collection || collection->characterData.empty()) return;
    const int count = static_cast<int>(collection->characterData.size());
    // Adding count - 1 steps back without going negative: with 5 characters, going back from 0
    // gives (0 + 4) % 5 = 4.
    _skinIndex = (_skinIndex + (next ? 1 : count - 1)) % count;
    const Asset<CharacterData> character = collection->GetCharacterByIndex(_skinIndex);
    skinLabel->SetText(character ? character->key : "");
}

void DebugPanel::SetSkin() {
    const Asset<CharacterCollectionData>& collection = AssetManager::Assets().characterCollectionData;
    // The index is checked against the collection's present size, which also covers an empty
    // collection: 0 >= 0 returns.
    if (!collection || _skinIndex >= static_cast<int>(collection->characterData.size())) return;
    if (const Asset<CharacterData> character = collection->GetCharacterByIndex(_skinIndex)) character->Apply();
}

// Unlocks every permanent pet in the catalogue and saves once after the loop. The running level is
// told last, so its pet is updated from the finished record.
void DebugPanel::UnlockPet() {
    for (const Asset<AssetData::PetRecord>& pet : AssetManager::Assets().permanentPets) {
        if (pet) Hub().GetPetSave()->UnlockPet(pet->Id(), true);
    }
    Hub().GetPetSave()->Save(true);
    if (LevelManager::CurrentLevel) LevelManager::CurrentLevel->UpdatePet();
}

void DebugPanel::ResetQuests() {
    Hub().OverrideQuestSave({});
}

void DebugPanel::CompleteObjective() {
    if (ObjectiveManager::I) ObjectiveManager::I->CompleteCurrentObjective();
}

// Replaces the record with an empty one, then asks the hub for it again, so the save writes the
// record that is current after the replacement.
void DebugPanel::ResetChallenges() {
    Hub().OverrideChallengeSave({});
    Hub().Challenges()->Save(true);
}

void DebugPanel::OpenAllChallenges() {
    ChallengeSave& challenges = *Hub().Challenges();
    for (const std::string& id : challengesId) {
        // Ids from the panel's list that the save does not know are skipped.
        if (const auto challenge = challenges.GetChallenge(id)) challenge->Unlock();
    }
    // The index counts from 0, so a list of 8 ids makes 7, the last challenge, the current one.
    challenges.SetCurrentChallenge(static_cast<int>(challengesId.size()) - 1);
    challenges.Save(true);
}

// Resets the timers of all the challenges in the save, not just the current one, and writes the
// record once at the end.
void DebugPanel::ResetChallengeTimer() {
    ChallengeSave& challenges = *Hub().Challenges();
    for (const auto& challenge : challenges.Challenges()) challenge->ResetTimer();
    challenges.Save(true);
}

void DebugPanel::OpenSystemAchievements() {
    if (Qivra::Achievements::AchievementManager::I)
        Qivra::Achievements::AchievementManager::I->OpenSystemAchievements();
}

void DebugPanel::CompleteNextAchievement() {
    if (Qivra::Achievements::AchievementManager::I)
        Qivra::Achievements::AchievementManager::I->CompleteNextAchievement();
}

// Turns the manager's plain toggle into a setter: it toggles only when the wanted state differs
// from the present one. Asking for true while updates are already allowed does nothing, so
// repeated calls are harmless.
void DebugPanel::ToggleAchievementUpdateAllowed(bool allowed) {
    if (Qivra::Achievements::AchievementManager::I &&
        allowed != Qivra::Achievements::AchievementManager::UpdateAllowed) {
        Qivra::Achievements::AchievementManager::I->ToggleUpdateAllowed();
    }
}

// The cleared time is saved before the scene restarts, so the new scene reads it from the record.
void DebugPanel::RemoveVip() {
    Hub().Game()->SetVipEpoch(0);
    Hub().Game()->Save(true);
    GameManager::I->RestartScene();
}

// The purchase is recorded in three places: the advertisement service, the device preferences and
// the game save. All of them are cleared together, because leaving one set would let them
// disagree.
void DebugPanel::RemoveNoAds() {
    Platform::Advertisements().DisablePremium();
    Platform::Preferences().SetInt(PreferenceKeys::NO_ADS_PURCHASED, 0);
    Hub().Game()->SetNoAds(false);
    Hub().Game()->Save(true);
    // The preferences and the game save are stored separately, so each needs its own write.
    Platform::Preferences().Save();
    noAdsIndicator->SetColor(SWITCH_OFF);
}

// Reads the game save, not the device preference, to choose the color.
void DebugPanel::ShowNoAdsIndicator() {
    noAdsIndicator->SetColor(Hub().Game()->NoAds() ? SWITCH_ON : SWITCH_OFF);
}

void DebugPanel::EnableBanner() {
    Platform::Advertisements().ShowBanner();
}

void DebugPanel::TurnOffBanner() {
    Platform::Advertisements().HideBanner();
}

// Flips the flag and recolors the button from it. Constructions are not completed here;
// ConstructAll and ConstructNext do that.
void DebugPanel::ToggleInstantConstruction() {
    instantConstruction = !instantConstruction;
    instantConstructionButton->SetColor(instantConstruction ? SWITCH_ON : SWITCH_OFF);
}

// The screen is opened for the current home level, so outside the home planet the action only logs
// an error and the panel stays open.
void DebugPanel::OpenHomeResourceScreen() {
    if (!HomeLevel::Current()) return Log::Error("You must enter Home Planet to open Home Resource Screen!");
    GameUI::I->ShowHomeResourceScreen(HomeLevel::Current(), nullptr);
    ClosePanel();
}

// Hands a ready-made test notification to the manager for scheduling; without a manager nothing
// happens.
void DebugPanel::TestNotification() {
    if (Notifications::NotificationManager::I)
        Notifications::NotificationManager::I->Schedule(Notifications::NotificationBuilder::CreateTestNotification());
}

void DebugPanel::LogDumpProcesses() {
    Log::Error("Process Logging is only available in development builds");
}

// Registers the panel's actions, each under a string equal to its method's name, so a renamed
// method needs both halves of its line changed. Actions that take an argument, such as AddTickets
// and SwitchToolIndex, are registered in the same way as those without. Helpers that other actions
// call, such as MoveToLevel, ShowItemKinds and CheckGraphics, are not listed. A new action needs a
// line here to be reachable by name through these fields.
void DebugPanel::DescribeActions(Fields& fields) {
    fields.Method("ResetAll", &DebugPanel::ResetAll);
    fields.Method("LoadCloudSave", &DebugPanel::LoadCloudSave);
    fields.Method("ToggleAutoSave", &DebugPanel::ToggleAutoSave);
    fields.Method("SwitchAutoSave", &DebugPanel::SwitchAutoSave);
    fields.Method("LoadAutoSave", &DebugPanel::LoadAutoSave);
    fields.Method("DeleteAutoSaves", &DebugPanel::DeleteAutoSaves);
    fields.Method("SwitchSaveIndex", &DebugPanel::SwitchSaveIndex);
    fields.Method("LoadDebugSave", &DebugPanel::LoadDebugSave);
    fields.Method("ResetCurrentLevel", &DebugPanel::ResetCurrentLevel);
    fields.Method("ConstructAll", &DebugPanel::ConstructAll);
    fields.Method("ConstructNext", &DebugPanel::ConstructNext);
    fields.Method("PreviousLevel", &DebugPanel::PreviousLevel);
    fields.Method("PreviousLevelByIndex", &DebugPanel::PreviousLevelByIndex);
    fields.Method("NextLevelByIndex", &DebugPanel::NextLevelByIndex);
    fields.Method("LevelByIndex", &DebugPanel::LevelByIndex);
    fields.Method("SkipTutorial", &DebugPanel::SkipTutorial);
    fields.Method("AddResources", &DebugPanel::AddResources);
    fields.Method("ClearResources", &DebugPanel::ClearResources);
    fields.Method("AddTickets", &DebugPanel::AddTickets);
    fields.Method("AddResourceCrates", &DebugPanel::AddResourceCrates);
    fields.Method("AddResourceTokens", &DebugPanel::AddResourceTokens);
    fields.Method("AddCustomResources", &DebugPanel::AddCustomResources);
    fields.Method("AddCustomResourcesValue", &DebugPanel::AddCustomResourcesValue);
    fields.Method("IncreaseDailyRewards", &DebugPanel::IncreaseDailyRewards);
    fields.Method("AddPrestige", &DebugPanel::AddPrestige);
    fields.Method("RemovePrestige", &DebugPanel::RemovePrestige);
    fields.Method("UpgradeTools", &DebugPanel::UpgradeTools);
    fields.Method("UpgradeArmors", &DebugPanel::UpgradeArmors);
    fields.Method("ClearTools", &DebugPanel::ClearTools);
    fields.Method("ClearArmors", &DebugPanel::ClearArmors);
    fields.Method("MakeArmorToolsMax", &DebugPanel::MakeArmorToolsMax);
    fields.Method("MakeToolCustomLevel", &DebugPanel::MakeToolCustomLevel);
    fields.Method("MakeArmorCustomLevel", &DebugPanel::MakeArmorCustomLevel);
    fields.Method("SwitchToolIndex", &DebugPanel::SwitchToolIndex);
    fields.Method("SwitchArmorIndex", &DebugPanel::SwitchArmorIndex);
    fields.Method("ClearRefineryUpgrades", &DebugPanel::ClearRefineryUpgrades);
    fields.Method("ShowResourcePanel", &DebugPanel::ShowResourcePanel);
    fields.Method("SwitchResource", &DebugPanel::SwitchResource);
    fields.Method("ToggleFastForward", &DebugPanel::ToggleFastForward);
    fields.Method("FastForward", &DebugPanel::FastForward);
    fields.Method("LocalTimeButton", &DebugPanel::LocalTimeButton);
    fields.Method("GiveGoldenTools", &DebugPanel::GiveGoldenTools);
    fields.Method("ActivateGoldenToolPopup", &DebugPanel::ActivateGoldenToolPopup);
    fields.Method("GoldenToolsPopUp", &DebugPanel::GoldenToolsPopUp);
    fields.Method("OfflineResourcesPopUp", &DebugPanel::OfflineResourcesPopUp);
    fields.Method("DebugCompleteCurrentPuzzle", &DebugPanel::DebugCompleteCurrentPuzzle);
    fields.Method("DebugRegeneratePuzzle", &DebugPanel::DebugRegeneratePuzzle);
    fields.Method("DebugCompleteAllPuzzles", &DebugPanel::DebugCompleteAllPuzzles);
    fields.Method("ToggleGodMode", &DebugPanel::ToggleGodMode);
    fields.Method("KillNearby", &DebugPanel::KillNearby);
    fields.Method("IncreasePlayerSpeed", &DebugPanel::IncreasePlayerSpeed);
    fields.Method("DecreasePlayerSpeed", &DebugPanel::DecreasePlayerSpeed);
    fields.Method("IncreaseDumpSpeed", &DebugPanel::IncreaseDumpSpeed);
    fields.Method("DecreaseDumpSpeed", &DebugPanel::DecreaseDumpSpeed);
    fields.Method("SwitchSkinIndex", &DebugPanel::SwitchSkinIndex);
    fields.Method("SetSkin", &DebugPanel::SetSkin);
    fields.Method("UnlockPet", &DebugPanel::UnlockPet);
    fields.Method("ResetQuests", &DebugPanel::ResetQuests);
    fields.Method("CompleteObjective", &DebugPanel::CompleteObjective);
    fields.Method("ResetChallenges", &DebugPanel::ResetChallenges);
    fields.Method("OpenAllChallenges", &DebugPanel::OpenAllChallenges);
    fields.Method("ResetChallengeTimer", &DebugPanel::ResetChallengeTimer);
    fields.Method("OpenSystemAchievements", &DebugPanel::OpenSystemAchievements);
    fields.Method("CompleteNextAchievement", &DebugPanel::CompleteNextAchievement);
    fields.Method("ToggleAchievementUpdateAllowed", &DebugPanel::ToggleAchievementUpdateAllowed);
    fields.Method("RemoveVip", &DebugPanel::RemoveVip);
    fields.Method("RemoveNoAds", &DebugPanel::RemoveNoAds);
    fields.Method("EnableBanner", &DebugPanel::EnableBanner);
    fields.Method("TurnOffBanner", &DebugPanel::TurnOffBanner);
    fields.Method("ToggleUI", &DebugPanel::ToggleUI);
    fields.Method("DisableUI", &DebugPanel::DisableUI);
    fields.Method("ToggleWorldUI", &DebugPanel::ToggleWorldUI);
    fields.Method("ToggleInstantConstruction", &DebugPanel::ToggleInstantConstruction);
    fields.Method("ToggleOrientation", &DebugPanel::ToggleOrientation);
    fields.Method("OpenHomeResourceScreen", &DebugPanel::OpenHomeResourceScreen);
    fields.Method("ToggleGraphics", &DebugPanel::ToggleGraphics);
    fields.Method("TogglePointLights", &DebugPanel::TogglePointLights);
    fields.Method("ToggleDithering", &DebugPanel::ToggleDithering);
    fields.Method("TestNotification", &DebugPanel::TestNotification);
    fields.Method("TogglePerformanceData", &DebugPanel::TogglePerformanceData);
    fields.Method("LogDumpProcesses", &DebugPanel::LogDumpProcesses);
}
