#pragma once

#include "engine/assets/asset.h"

/// The three identities of a level.
class LevelRecord : public AssetObject {
public:
    void Describe(Fields& fields) override;

    std::string id;       ///< Used by configuration and game logic.
    std::string saveID;   ///< Names the level's save; unique.
    std::string sceneID;  ///< The key of its scene record.
};

/// A level scene under a key.
class SceneRecord : public AssetObject {
public:
    void Describe(Fields& fields) override;

    std::string sceneKey;
    AssetReference sceneReference;
};
