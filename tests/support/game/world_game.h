#pragma once

#include "engine/assets/assets.h"
#include "engine/data/data_node.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_object.h"
#include "support/game/character_game.h"
#include "world/level/level_element.h"

/// The game on the empty test planet, on which a test places level elements.
class WorldGame : public CharacterGame {
protected:
    /// Builds objects from YAML at an offset from the player, and leaves their elements uninitialised.
    Ref<SceneObject> Build(std::string_view yaml, Vector3 offset = {0, 0, 9}) {
        const Ref<SceneObject> original = BuildTemplate(ParseYaml(yaml, "test")->at(0), "root");
        const Ref<Transform> beside = player->GetTransform();
        const Ref<SceneObject> live = Instantiate(original, beside->TransformPoint(offset), beside->Rotation(),
                                                  LevelManager::CurrentLevel->GetTransform());
        DestroyNow(original);
        return live;
    }

    /// The same with the elements initialised; answers the first `T`.
    template <class T = SceneObject>
    Ref<T> Place(std::string_view yaml, Vector3 offset = {0, 0, 9}) {
        const Ref<SceneObject> root = Build(yaml, offset);
        for (const auto& element : root->GetComponentsInChildren<LevelElement>(true)) {
            if (!element->Initialized()) element->Initialize(LevelManager::CurrentLevel);
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            return root;
        } else {
            return root->GetComponentInChildren<T>(true);
        }
    }
};
