#pragma once

#include <string>

#include "characters/config/movement_data.h"
#include "characters/mounts/mountable_type.h"
#include "engine/assets/asset.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_entity.h"

class Mountable;
class MountableSkin;

/// A kind of mount: a raft or a ship, its body, its looks and how it moves on each surface.
class MountableData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    /// The base of the object names, and in lower case the key of its title.
    std::string mountableName = "Mountable";
    MountableType type = MountableType::Raft;
    Template<Mountable> mountableTemplate;
    Template<MountableSkin> skinTemplate;
    LayerMask visibleLayers;  ///< What it can stand on.
    MovementDatas movementDatas;
    bool ignoreDeathLayer = false;
};
