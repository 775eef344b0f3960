#pragma once

#include <map>
#include <string>
#include <vector>

#include "persistence/keyed_list.h"
#include "persistence/records/resource_save_data.h"
#include "persistence/save_base.h"

/// Coin income that has not been reported yet.
struct EnquedSoftCurrencyAnalyticEventData {
    std::string key;      ///< "k": its source
    int amount = 0;       ///< "a"
    int startAmount = 0;  ///< "s": the coins held before it

    void IncreaseAmount(int income);
    void Describe(Fields& fields);
};

/// The player's resources. Every change of an amount goes through here and raises the resource events.
class ResourceSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"ResourceSave", "", "ResourcesSaveData", "6.1.0"};

    ResourceSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    /// Creates a missing entry, which marks the record when `save`.
    Shared<ResourceSaveData> GetResource(ResourceType type, bool save);
    /// The stored amount with all that is pending. Like `GetTotal`, it creates the entry of an untouched kind.
    int GetResourceAmount(ResourceType type);
    int GetQueuedResourcesAmount(ResourceType type) const;
    int GetTotal(ResourceType type);

    /// What an added amount does besides changing the stock: `AddResource(type, 5, {.save = true, .refresh = true})`.
    struct Adding {
        bool save = false;        ///< Mark the record.
        bool refresh = false;     ///< Tell the resource panels, which show the kind as active.
        bool addToTotal = false;  ///< Count it in the kind's all-time total as well.
    };

    /// A negative amount spends; the stock stops at 0.
    void AddResource(ResourceType type, int amount, Adding how);
    void AddTotal(ResourceType type, int amount, bool save);

    /// None of these marks.
    void ClearResource(ResourceType type);
    void ClearResources();
    void ClearResourcesExcept(ResourceType type);

    /// Counts an amount at once, but keeps it out of the file until it is applied by the index returned.
    int EnqueueResource(ResourceType type, int amount, bool refreshResources);
    void ApplyQueuedResource(int queueIndex, Adding how);
    void ApplyQueuedResources(std::vector<int> queueIndexes, bool addToTotal);
    void ClearQueue();

    /// Adds coin income to the unsent report of its source.
    void GoldIncomeTracker(int amount, const std::string& key);
    void ClearGoldEventQueue(const std::string& key);

    /// "r": in the order first touched; `Find` creates nothing
    const auto& Resources() const { return _resources; }
    /// "sc": oldest first
    const auto& SoftCurrencyAnalyticEventDatas() const { return _softCurrencyAnalyticEventDatas; }

private:
    void Migrate(std::string_view data) override;
    void MigrateAmounts();

    KeyedList<ResourceSaveData, &ResourceSaveData::type> _resources;
    KeyedList<EnquedSoftCurrencyAnalyticEventData, &EnquedSoftCurrencyAnalyticEventData::key>
        _softCurrencyAnalyticEventDatas;
    std::map<int, ResourceSaveData> _resourcesQueued;
    int _resourcesQueueIndex = 0;
};
