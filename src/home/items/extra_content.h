#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/action.h"
#include "foundation/animation/orientation.h"

class Fields;
class SceneObject;
template <class T>
class Template;

/// An extra look of a home tile's ground, which the player cycles: an object under "GroundTileContent/" and a biome.
struct ExtraContent {
    void Describe(Fields& fields);
    void GetTileContentTemplate(Action<Template<SceneObject>> callback) const;

    std::string templateAddress;  ///< Empty when the look only changes the biome.
    AssetReference biomeDataReference;
    Orientation orientation;
};
