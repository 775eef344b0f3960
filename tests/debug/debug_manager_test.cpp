/*
 * Checks the debug tools: the profile that replaces a remote table, the debug manager's mode
 * flags, the debug panel and the auto-saver. Apart from the profile test, each one starts a full
 * game whose remote config decides whether debug mode is on. The manager, the panel and the time
 * scale are reached through static members, so a test must wait for the game to start before it
 * uses them.
 */
#include <gtest/gtest.h>

#include "debug/auto_saver.h"
#include "debug/debug_data.h"
#include "debug/debug_manager.h"
#include "debug/debug_panel.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/home_save.h"
#include "persistence/save_loading.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_type.h"
#include "support/game/test_game.h"

// Emptiness alone decides: two spaces count as a profile and win over "[1]", though they hold no
// table.
TEST(DeveloperProfile, AnyTextButTheEmptyOneStandsInForTheRemoteTable) {
    for (const auto& [profile, remote, expected] :
         {std::tuple{"", "[1]", "[1]"}, {"  ", "[1]", "  "}, {"[2]", "[1]", "[2]"}, {"", "", ""}}) {
        EXPECT_EQ(DebugData::Override(profile, remote), expected) << '"' << profile << '"';
    }
}

TEST(DebugManager, DeviceTimeNeedsDebugModeAndASecondManagerGoes) {
    TestGame game{{.remote = R"({"mainMenuActive": 0, "useLocalTime": 1})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_FALSE(DebugManager::DebugMode());
    EXPECT_FALSE(DebugManager::ShouldUseLocalTime()) << "the remote switch alone does nothing outside debug mode";

    const Ref<DebugManager> first = DebugManager::I;
    // A second manager must not take over the shared instance. The time advanced below lets it
    // remove itself, after which the reference to it tests as false.
    const auto second = SceneObject::Create("secondDebugManager")->AddComponent<DebugManager>();
    game.Advance(0.1);
    EXPECT_EQ(DebugManager::I, first);
    EXPECT_FALSE(second) << "the second instance destroyed itself";
}

TEST(DebugManager, TheRemoteDebugFlagTurnsDebugModeAndDeviceTimeOn) {
    TestGame game{{.remote = R"({"mainMenuActive": 0, "useLocalTime": 1, "debugPanelEnabled": 1})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_TRUE(DebugManager::DebugMode());
    EXPECT_TRUE(DebugManager::ShouldUseLocalTime());
    game.TakeErrors();
}

TEST(DebugPanel, OpeningFreezesTheGameAndClosingRestoresAStoredScaleAboveZeroOnly) {
    TestGame game{{.remote = R"({"mainMenuActive": 0, "debugPanelEnabled": 1})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(game.RunUntil([] { return DebugPanel::I != nullptr; }, 3));
    const Ref<DebugPanel> panel = DebugPanel::I;
    // A scale of 3 rather than the usual 1 shows that closing puts back the stored value and not a
    // default.
    Time::SetScale(3);
    panel->OpenPanel();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(DebugPanel::isPanelOpened);
    panel->ClosePanel();
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_FALSE(DebugPanel::isPanelOpened);

    // A stored 0 is left alone: what the scale became meanwhile stays.
    Time::SetScale(0);
    panel->OpenPanel();
    Time::SetScale(2);
    panel->ClosePanel();
    EXPECT_EQ(Time::Scale(), 2);
    // The time scale is global, so it is set back to 1 before the test ends.
    Time::SetScale(1);
    game.TakeErrors();
}

TEST(DebugPanel, PickingAResourceLoadsTheTextSheetOfItsSprite) {
    TestGame game{{.remote = R"({"mainMenuActive": 0, "debugPanelEnabled": 1})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(game.RunUntil([] { return DebugPanel::I != nullptr; }, 3));
    // Dereferences the UI data without a check, so the type must have some; the loop below skips
    // those that do not before it asks for a path.
    const auto sheetOf = [](ResourceType type) {
        return "SpriteAssets/LevelResources/" + AssetManager::Assets().GetResourceUIData(type)->spriteAsset + ".asset";
    };
    // A resource whose sheet nothing else has loaded yet: the panel's label must not rely on another screen.
    std::optional<ResourceType> unseen;
    for (const ResourceType type : EnumValues<ResourceType>()) {
        if (type == ResourceType::None || !AssetManager::Assets().GetResourceUIData(type)) continue;
        if (AssetManager::GetAssetState(sheetOf(type)) == LoadedAssetState::None) {
            unseen = type;
            break;
        }
    }
    // Without a sheet that is still unloaded, the wait below would prove nothing about the panel.
    ASSERT_TRUE(unseen);
    DebugPanel::I->SetupResource(*unseen);
    EXPECT_TRUE(
        game.RunUntil([&] { return AssetManager::GetAssetState(sheetOf(*unseen)) == LoadedAssetState::Done; }, 2))
        << EnumName(*unseen);
    game.TakeErrors();
}

TEST(AutoSaver, ASnapshotKeepsTheHomePlanetsNameBeyondAsciiAndOnlyTheCurrentLevelWithoutAPreviousOne) {
    TestGame game{{.remote = R"({"mainMenuActive": 0, "debugPanelEnabled": 1})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    SaveManager::I->Home()->SetPlanetName("Zoë's Ñook");
    // Earlier snapshots are deleted first, so that the count of 1 and index 0 refer to the one
    // made here.
    AutoSaver::DeleteAll();
    AutoSaver::CreateAutoSave();
    AutoSaver::GetAllAutoSaves();
    ASSERT_EQ(AutoSaver::SaveFileNames().size(), 1u);
    const std::optional<AutoSave> snapshot = AutoSaver::GetAutoSave(0);
    ASSERT_TRUE(snapshot);
    HomeSave home;
    ParseRecord(snapshot->h, home);
    EXPECT_EQ(home.PlanetName(), "Zoë's Ñook") << "a name is the player's own: no letter of it turns into \"?\"";
    // The single level entry expected next holds only when no previous level's save is loaded, so
    // that is checked first.
    ASSERT_FALSE(SaveManager::I->PreviousLevelSaveLoaded());
    EXPECT_EQ(snapshot->l.size(), 1u) << "the current level's save alone";
    AutoSaver::DeleteAll();
    game.TakeErrors();
}
