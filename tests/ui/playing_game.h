#pragma once

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/data/data_node.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"

/// The game with its HUD open.
class PlayingGame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStarted());
        ui = GameUI::I;
    }

    /// Makes a piece of interface from YAML, under the root canvas.
    template <class T>
    Ref<T> Build(std::string_view yaml) {
        const Ref<SceneObject> original = BuildTemplate(ParseYaml(yaml)->front(), "piece");
        return Instantiate(original, ui->GetTransform())->template GetComponentInChildren<T>(true);
    }

    TestGame game{{.remote = R"({"mainMenuActive": 0})"}};
    Ref<GameUI> ui;
};
