/*
 * Sets up the shell's managers for a test without the full game. Start sets the remote values,
 * registers the content, builds the scene and then initialises the managers by hand; Get and
 * Answer turn a callback request into a plain return value by stepping the scene.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/content.h"
#include "engine/core/text.h"
#include "persistence/save_manager.h"
#include "shell/analytics/milestone_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "support/test_scene.h"
#include "support/test_services.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The shell's managers over a small catalogue: the planets A and B, A's dungeon D, and the home H.
class ShellTest : public testing::Test {
protected:
    void SetRemote(std::string_view json) {
        services.publisher.Override(json);
        Remotes::RefreshConfig();
    }

    // Remotes come before the scene and the managers, so that whatever these read while starting
    // is already the test's own.
    void Start(std::string_view remote = "{}") {
        SetRemote(R"({"levelSequence": {"sequence": ["A", "B"]}})");
        SetRemote(remote);
        Content::AddText("test/shell", CONTENT);
        scene.Build(R"(
children:
  - {ProcessManager: {}}
  - {LevelManager: {}}
  - {SaveManager: {}}
  - {AssetManager: {assetData: test/catalogue, curveData: config/curves}}
)");
        scene.Add<GameManager>()->SetEnabled(false);
        scene.Add<MilestoneManager>();
        LevelManager::I->Initialize();
        AssetManager::I->Initialize();
        SaveManager::I->LoadMainSaves();
    }

    /// Makes a request and gives what its callback received.
    template <class T, class Request>
    T Answer(Request request) {
        // The callback writes to this local list, so the answer has to arrive within the six
        // steps. Two answers fail the check; none also makes at(0) throw.
        std::vector<T> answers;
        request(Action<T>::Unowned([&](T answer) { answers.push_back(answer); }));
        scene.Step(6);
        EXPECT_EQ(answers.size(), 1);
        return answers.at(0);
    }

    template <class Repository>
    auto Get(const Shared<Repository>& repository, const std::string& id) {
        // The empty OnLoad is never called; its type alone lets AnswerOf deduce what the
        // repository answers with.
        return AnswerOf(*repository, id, typename Repository::OnLoad());
    }

    // Declared before the scene, the services are built first and destroyed last.
    TestServices services;
    TestScene scene;

private:
    template <class Repository, class T>
    T AnswerOf(Repository& repository, const std::string& id, Action<T>) {
        return Answer<T>([&](Action<T> onLoad) { repository.Get(id, onLoad); });
    }

    // Each row fills in all three documents: row A makes test/recordA, test/sceneA and
    // test/planetA, whose connected dungeon is planetD. The four scenes share one level.
    static constexpr char CONTENT[] = R"(
documents:
  - {address: test/record$(id), asset: LevelRecord, id: $id, saveID: save$(id), sceneID: scene$(id)}
  - {address: test/scene$(id), asset: SceneRecord, sceneKey: scene$(id), sceneReference: test/level}
  - {address: test/planet$(id), asset: LevelPlanetData, levelRecord: test/record$(id), type: $type, title: Planet$(id),
     connectedDungeon: $dungeons}
columns: [id, type, dungeons]
rows: [[A, Default, [test/planetD]], [B, Default, []], [D, Dungeon, []], [H, Home, []]]
---
address: test/level
name: level
---
address: test/catalogue
use: config/asset_data
levelRecords: [test/recordA, test/recordB, test/recordD, test/recordH]
sceneRecords: [test/sceneA, test/sceneB, test/sceneD, test/sceneH]
planetDataCollection: [test/planetA, test/planetB, test/planetD, test/planetH]
resourceRarities: {uncommon: [Plank], rare: [Plank, Steel]}
)";
};
