#pragma once

#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/scene/component.h"
#include "shell/config/resource_type.h"

class ItemSave;
class ResourceSave;

namespace Qivra::Achievements {
class AchievementEntity;
}

/// Recompute achievement values from the saves, after every background save and in the one-time recalculation.
namespace Qivra::Achievements::Updaters {

/// Raises one achievement to what the saves say, while updates are allowed and it is still open.
class AchievementUpdater : public Component {
public:
    /// Once at start-up, before any update.
    virtual void Initialize() {}
    void UpdateAchievement();

    const std::string& Id() const { return id; }
    Shared<AchievementEntity> Entity() const;

    void Describe(Fields& fields) override;

protected:
    void Validate(std::vector<std::string>& problems) override;
    virtual void ExecuteUpdate() {}
    void Set(float value);
    void SetToMax();

private:
    std::string id;  ///< The achievement's.
};

/// The number of challenges played to their end.
class AllChallengesCompletedAchievementUpdater : public AchievementUpdater {
protected:
    void ExecuteUpdate() override;
};

/// Completes once every listed tool and armor piece is unlocked.
class AllMaxedOutAchievementUpdater : public AchievementUpdater {
public:
    struct Tool {
        ToolType Type = ToolType::None;
        std::string Key;
        void Describe(Fields& fields);
    };
    struct Armor {
        ArmorType Type = ArmorType::None;
        std::string Key;
        void Describe(Fields& fields);
    };

    void Initialize() override;
    void Describe(Fields& fields) override;

protected:
    void Validate(std::vector<std::string>& problems) override;
    void ExecuteUpdate() override;

private:
    std::vector<Tool> tools;
    std::vector<Armor> armors;

    Shared<ItemSave> _itemSave;
};

/// Everything ever gathered, all kinds together.
class AllResourcesGatheredTotalAchievementUpdater : public AchievementUpdater {
public:
    void Initialize() override;

protected:
    void ExecuteUpdate() override;

private:
    Shared<ResourceSave> _resourceSave;
};

/// Completes once the player owns any sword.
class IHaveThePowerAchievementUpdater : public AchievementUpdater {
protected:
    void ExecuteUpdate() override;
};

/// Completes once one of the listed mount refineries has finished a run, which makes its mount free.
class MountablePurchasedAchievementUpdater : public AchievementUpdater {
public:
    void Describe(Fields& fields) override;

protected:
    void ExecuteUpdate() override;

private:
    std::vector<std::string> mountableRefineryDataKeys;
};

/// Everything ever gathered of one kind.
class ResourceGatheredTotalAchievementUpdater : public AchievementUpdater {
public:
    void Describe(Fields& fields) override;

protected:
    void ExecuteUpdate() override;

private:
    ResourceType type{};
};

/// The number of planets unlocked, and the maximum once the last planet's final site stands.
class TheEndAchievementUpdater : public AchievementUpdater {
protected:
    void ExecuteUpdate() override;
};

}  // namespace Qivra::Achievements::Updaters
