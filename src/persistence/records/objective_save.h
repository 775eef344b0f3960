#pragma once

#include <string>
#include <vector>

#include "persistence/keyed_list.h"
#include "persistence/save_base.h"

/// The progress of one objective.
struct ObjectiveSaveData {
    int index = 0;           ///< "i"
    int amount = 0;          ///< "a"
    bool completed = false;  ///< "c"

    void Describe(Fields& fields);
};

/// The progress of one planet's objective chain.
struct PlanetObjectiveSaveData {
    int planetIndex = -1;                                                ///< "p": the key of old saves
    std::string levelSaveId;                                             ///< "k"
    int currentObjectiveIndex = 0;                                       ///< "a"
    KeyedList<ObjectiveSaveData, &ObjectiveSaveData::index> objectives;  ///< "b"
    std::vector<int> reachedTriggerIndexes;                              ///< "x"

    void Describe(Fields& fields);
};

/// The objective chains. Operations work on the current planet, or in a dungeon on the planet it belongs to;
/// they create missing entries, and mark the record whenever they change it.
class ObjectiveSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"ObjectiveSave", "", "ObjectiveSaveData", "3.0.0"};

    ObjectiveSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    std::string CurrentObjectiveLevelSaveId() const;
    Shared<PlanetObjectiveSaveData> GetPlanetObjectiveSaveData(const std::string& levelSaveId);
    void ResetPlanetObjectiveSaveData(const std::string& levelSaveId);

    Shared<ObjectiveSaveData> GetObjectiveSaveData(int objectiveIndex);
    int GetCurrentObjectiveIndex();
    void SetCurrentObjective(int objectiveIndex);
    int GetObjectiveAmount(int objectiveIndex);
    void SetObjectiveAmount(int objectiveIndex, int newAmount);
    void AddObjectiveAmount(int objectiveIndex, int amountToAdd);
    bool IsObjectiveCompleted(int objectiveIndex);
    void SetObjectiveCompleted(int objectiveIndex);
    bool GetTriggerReached(int triggerIndex);
    void SetTriggerReached(int triggerIndex);

    /// "a"
    const auto& Planets() const { return _planets; }

private:
    void Migrate(std::string_view data) override;
    /// Of the entries that a migration has given one key, the furthest progress stays.
    void MergeRepeatedPlanets();
    Shared<PlanetObjectiveSaveData> CurrentPlanet();

    KeyedList<PlanetObjectiveSaveData, &PlanetObjectiveSaveData::levelSaveId> _planets;
};
