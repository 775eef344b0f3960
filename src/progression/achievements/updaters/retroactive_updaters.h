#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

class LevelRecord;
class LevelSave;

namespace Qivra::Achievements {
class AchievementEntity;
}

/// Complete achievements from progress that the levels' saves already hold, once for each achievement save.
namespace Qivra::Achievements::RetroactiveUpdaters {

class AchievementRetroactiveUpdater : public Component {
public:
    /// Runs the update; the start-up's recalculation calls it.
    virtual void Initialize() { UpdateAchievement(); }
    void UpdateAchievement();

protected:
    virtual void ExecuteUpdate() = 0;
};

/// Completes an achievement for each listed element whose stored state says it is done.
class LevelElementAchievementRetroactiveUpdater : public AchievementRetroactiveUpdater {
public:
    /// One element of one level, and the achievement it completes.
    struct LevelElement {
        Shared<AchievementEntity> Entity() const;
        void Describe(Fields& fields);

        Asset<::LevelRecord> LevelRecord;
        int LevelElementIndex = 0;
        std::string Id;
    };

    void Describe(Fields& fields) override;

protected:
    void Validate(std::vector<std::string>& problems) override;
    void ExecuteUpdate() override;
    virtual bool Completed(const LevelElement& levelElement, LevelSave& levelSave) const = 0;
    virtual std::string ClassName() const = 0;

private:
    std::vector<LevelElement> levelElements;
};

/// A construction site that was finished.
class ConstructionAchievementRetroactiveUpdater : public LevelElementAchievementRetroactiveUpdater {
protected:
    bool Completed(const LevelElement& levelElement, LevelSave& levelSave) const override;
    std::string ClassName() const override { return "ConstructionAchievementRetroactiveUpdater"; }
};

/// A creature spawner of which a creature fell.
class CustomPawnSpawnerAchievementRetroactiveUpdater : public LevelElementAchievementRetroactiveUpdater {
protected:
    bool Completed(const LevelElement& levelElement, LevelSave& levelSave) const override;
    std::string ClassName() const override { return "CustomPawnSpawnerAchievementRetroactiveUpdater"; }
};

/// A level whose kraken was defeated; the element index is not used.
class KrakenAchievementRetroactiveUpdater : public LevelElementAchievementRetroactiveUpdater {
protected:
    bool Completed(const LevelElement& levelElement, LevelSave& levelSave) const override;
    std::string ClassName() const override { return "KrakenAchievementRetroactiveUpdater"; }
};

/// A pile collected for good.
class PickupAchievementRetroactiveUpdater : public LevelElementAchievementRetroactiveUpdater {
protected:
    bool Completed(const LevelElement& levelElement, LevelSave& levelSave) const override;
    std::string ClassName() const override { return "PickupAchievementRetroactiveUpdater"; }
};

ENUM(LevelElementType, CustomPawnSpawner);

/// Completes an achievement once every element of a group is done.
class MultipleLevelElementAchievementRetroactiveUpdater : public AchievementRetroactiveUpdater {
public:
    struct LevelElement {
        void Describe(Fields& fields);

        LevelElementType Type = LevelElementType::CustomPawnSpawner;
        int Index = 0;
    };
    struct LevelElementGroup {
        Shared<AchievementEntity> Entity() const;
        void Describe(Fields& fields);

        Asset<::LevelRecord> LevelRecord;
        std::vector<LevelElement> LevelElements;
        std::string Id;
    };

    void Describe(Fields& fields) override;

protected:
    void ExecuteUpdate() override;

private:
    static bool GroupCompleted(const LevelElementGroup& group, const Shared<LevelSave>& levelSave);

    std::vector<LevelElementGroup> levelElementGroups;
};

/// Counts the piles collected for good on every planet of the sequence.
class TotalPickupAchievementRetroactiveUpdater : public AchievementRetroactiveUpdater {
public:
    void Describe(Fields& fields) override;

protected:
    void ExecuteUpdate() override;

private:
    std::string id;
};

}  // namespace Qivra::Achievements::RetroactiveUpdaters

namespace Qivra::Achievements::RetroactiveCheckers {

/// Whether one element of a group is done.
class MultipleLevelElementAchievementRetroactiveChecker {
public:
    MultipleLevelElementAchievementRetroactiveChecker(Shared<LevelSave> levelSave, int levelElementIndex)
        : _levelSave(std::move(levelSave)), _levelElementIndex(levelElementIndex) {}
    virtual ~MultipleLevelElementAchievementRetroactiveChecker() = default;

    virtual bool Completed() const = 0;

protected:
    Shared<LevelSave> _levelSave;
    int _levelElementIndex;
};

/// A creature of the spawner fell.
class CustomPawnSpawnerMultipleLevelElementAchievementRetroactiveChecker
    : public MultipleLevelElementAchievementRetroactiveChecker {
public:
    using MultipleLevelElementAchievementRetroactiveChecker::MultipleLevelElementAchievementRetroactiveChecker;

    bool Completed() const override;
};

}  // namespace Qivra::Achievements::RetroactiveCheckers
