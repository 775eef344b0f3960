#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "shell/config/resource_type.h"

class LevelSave;

/// A list of resource amounts that a developer adds, or resets the resources to.
class DebugResourceSetter : public AssetObject {
public:
    struct DebugResource {
        void Describe(Fields& fields);

        ResourceType type = ResourceType::None;
        int amount = 0;
    };

    /// Adds each amount to its resource, saved and shown, not to the all-time totals.
    void AddValues() const;
    /// Removes the listed resources' records first.
    void ResetToValues() const;

    void Describe(Fields& fields) override;

    std::vector<DebugResource> resources;
};

/// Gathers the level saves of the unlocked levels, for making a debug save.
class SaveCreator : public AssetObject {
public:
    /// The address prefix of the debug saves.
    static constexpr char path[] = "DebugSaves/";

    /// By level save id, those of the game save's unlocked levels that are stored; missing ones are not made.
    std::map<std::string, Shared<LevelSave>> LoadLevels() const;

    void Describe(Fields& fields) override;
};
