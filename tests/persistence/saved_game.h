#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "persistence/save_manager.h"
#include "support/test_scene.h"
#include "support/test_services.h"

/// The save hub on a data folder of its own, beside the least that it needs of the game: the levels "Level1" and
/// "Level2" with the old indexes 0 and 1, "Dungeon1" of the first, and tools and armor up to level 11.
class SavedGame : public testing::Test {
protected:
    static constexpr int SERVER_TIME = 1'772'452'800;

    SavedGame();

    /// Drops the hub without saving, as a crash would, and loads everything into a new one.
    void Start(const std::string& levelId = "Level1");
    /// Makes a level the one being played.
    void Enter(const std::string& levelId);
    void SetRemote(const std::string& json);

    std::string Enciphered(std::string_view json) const;
    void Store(const std::string& file, std::string_view json) const { services.Write(file, Enciphered(json)); }
    DataNode Stored(const std::string& file) const;

    /// The errors logged since the last call begin with these texts.
    void ExpectErrors(const std::vector<std::string>& beginnings);
    /// Counts the raises from now on.
    std::shared_ptr<int> Count(SceneEvent<>& event) const;

    TestServices services;
    TestScene scene;
    Ref<SaveManager> hub;
};
