/*
 * Keeps the amount and lifetime total of each resource, a queue of amounts not yet booked, and
 * income reports for analytics. A queued amount already counts in GetResourceAmount; applying it
 * moves it from the queue into the stored entry. The queue isn't among the described fields, so it
 * lives only in memory. Changes to an entry come before the events, so listeners read the new
 * values.
 */
#include "persistence/records/resource_save.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/legacy/old_records.h"
#include "persistence/legacy/save_manager_old.h"
#include "persistence/records/migration_report.h"
#include "persistence/stored_values.h"
#include "shell/events/event_manager.h"

namespace {

void RaiseActiveChanged(ResourceType type) {
    if (type != ResourceType::None && IsKnownResourceType(type))
        EventManager::Events.OnActiveResourcesChanged.Raise({type});
}

void RaiseChanged(ResourceType type) {
    if (IsKnownResourceType(type)) EventManager::Events.OnResourceChanged.Raise(type);
}

// The type picks the event from a table, so an unknown number must not get that far.
void RaiseRefresh(ResourceType type) {
    if (IsKnownResourceType(type)) EventManager::Events.RefreshResources[type].Raise();
}

// A negative amount subtracts: 5 and -8 give 0, not -3. At the top the sum stops at the largest
// int.
void AddNotBelowZero(int& value, int amount) {
    value = std::max(0, SaturatingSum(value, amount));
}

}  // namespace

void EnquedSoftCurrencyAnalyticEventData::Describe(Fields& fields) {
    fields("k", key);
    fields("a", amount);
    fields("s", startAmount);
}

void ResourceSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("r", _resources.Stored());
    fields("sc", _softCurrencyAnalyticEventDatas.Stored());
}

void EnquedSoftCurrencyAnalyticEventData::IncreaseAmount(int income) {
    Increase(amount, income);
}

void ResourceSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    // Loading and migration write to the stored lists directly, so the lookup caches are rebuilt
    // once both are finished.
    _resources.RebuildCache();
    _softCurrencyAnalyticEventDatas.RebuildCache();
}

// The steps build on each other, and an old save runs through them in this order. Amounts are
// restored first, then "obtained" is derived from them, and event coins are emptied last. A save
// with 30 event coins thus ends with 0 coins but still counts the kind as obtained.
void ResourceSave::Migrate(std::string_view data) {
    if (HasLegacyFormat()) {
        if (const auto old = SaveManagerOld::LoadSave<ResourcesSaveDataOld>(data, FileInfo().index))
            _resources.Stored() = old->resources;
    }
    // 5.0.0: an amount of 0 or less in "a" takes the old amount kept beside it.
    if (SavedBefore("5.0.0")) MigrateAmounts();
    // 6.0.0: "obtained" is set for every kind that was ever held.
    if (SavedBefore("6.0.0")) {
        for (const auto& entry : _resources)
            entry->obtained = entry->amount > 0 || entry->oldAmount > 0 || entry->total > 0;
    }
    // 6.1.0: event coins left from earlier events are emptied.
    if (SavedBefore("6.1.0")) {
        for (const auto& entry : _resources) {
            if (entry->type == ResourceType::EventCoin) entry->amount = 0;
        }
    }
}

void ResourceSave::MigrateAmounts() {
    std::vector<std::string> report{"ResourcesSave", "5.0.0"};
    for (const auto& entry : _resources) {
        if (entry->amount > 0) continue;
        entry->amount = entry->oldAmount;
        report.push_back(Format("{0} | {1} => {2}", entry->type, entry->amount, entry->oldAmount));
    }
    ReportSaveMigration(report);
}

// Callers that change the entry pass false and decide on the mark themselves through SaveIf.
Shared<ResourceSaveData> ResourceSave::GetResource(ResourceType type, bool save) {
    return save ? GetOrCreate(_resources, type) : _resources.FindOrAdd(type);
}

// With 100 stored and 20 and 30 queued the answer is 150, so a reward still on its way can already
// be counted.
int ResourceSave::GetResourceAmount(ResourceType type) {
    return SaturatingSum(GetResource(type, true)->amount, GetQueuedResourcesAmount(type));
}

int ResourceSave::GetQueuedResourcesAmount(ResourceType type) const {
    // The sum is kept in 64 bits and limited once at the end, so the order of large positive and
    // negative entries doesn't matter.
    std::int64_t sum = 0;
    for (const auto& [index, queued] : _resourcesQueued) {
        if (queued.type == type) sum += queued.amount;
    }
    return Saturate(sum);
}

int ResourceSave::GetTotal(ResourceType type) {
    return GetResource(type, true)->total;
}

void ResourceSave::AddResource(ResourceType type, int amount, Adding how) {
    const Shared<ResourceSaveData> entry = GetResource(type, false);
    AddNotBelowZero(entry->amount, amount);
    // This stays set when the amount later falls to 0, which tells a spent kind from one never
    // held.
    entry->obtained = 1;
    if (how.addToTotal) AddNotBelowZero(entry->total, amount);
    SaveIf(how.save);

    RaiseChanged(type);
    if (how.refresh) {
        RaiseActiveChanged(type);
        RaiseRefresh(type);
    }
}

void ResourceSave::AddTotal(ResourceType type, int amount, bool save) {
    AddNotBelowZero(GetResource(type, false)->total, amount);
    SaveIf(save);
}

void ResourceSave::ClearResource(ResourceType type) {
    // A kind without an entry raises no events.
    if (!_resources.Remove(type)) return;
    RaiseChanged(type);
    RaiseRefresh(type);
}

void ResourceSave::ClearResources() {
    // The count is one past the last number the loop visits, so no kind is spared.
    ClearResourcesExcept(static_cast<ResourceType>(RESOURCE_TYPE_COUNT));
}

void ResourceSave::ClearResourcesExcept(ResourceType type) {
    for (int number = RESOURCE_TYPE_COUNT - 1; number >= 0; --number) {
        if (number != static_cast<int>(type)) ClearResource(static_cast<ResourceType>(number));
    }
    // The queue is emptied whole, including amounts of the spared kind.
    _resourcesQueued.clear();
}

int ResourceSave::EnqueueResource(ResourceType type, int amount, bool refreshResources) {
    // The number is the caller's handle for ApplyQueuedResource. It keeps counting up even after
    // the queue is cleared, so an old handle doesn't hit a newer entry.
    const int queueIndex = _resourcesQueueIndex++;
    _resourcesQueued[queueIndex] = {.type = type, .amount = amount};
    if (refreshResources) {
        RaiseActiveChanged(type);
        RaiseChanged(type);
        RaiseRefresh(type);
    }
    return queueIndex;
}

void ResourceSave::ApplyQueuedResource(int queueIndex, Adding how) {
    // It leaves the queue first, or the listeners would count it twice.
    const auto queued = _resourcesQueued.extract(queueIndex);
    // An unknown or already applied index gives an empty node, so applying twice books the amount
    // once.
    if (!queued) return;
    const ResourceType type = queued.mapped().type;
    AddResource(type, queued.mapped().amount, how);
    if (how.refresh) {
        RaiseActiveChanged(type);
        RaiseRefresh(type);
    }
}

// The list is a copy, so listeners that change the caller's own list during the loop don't disturb
// it.
void ResourceSave::ApplyQueuedResources(std::vector<int> queueIndexes, bool addToTotal) {
    for (const int queueIndex : queueIndexes) ApplyQueuedResource(queueIndex, {.addToTotal = addToTotal});
    Save(true);
}

void ResourceSave::ClearQueue() {
    _resourcesQueued.clear();
    Save(true);
}

void ResourceSave::GoldIncomeTracker(int amount, const std::string& key) {
    auto report = _softCurrencyAnalyticEventDatas.Find(key);
    if (!report) {
        report = _softCurrencyAnalyticEventDatas.FindOrAdd(key);
        // The starting amount is taken only when the key's report begins, and includes queued
        // coins. Starting at 500, incomes of 20 and 30 leave a start of 500 and an amount of 50.
        report->startAmount = GetResourceAmount(ResourceType::Coin);
    }
    report->IncreaseAmount(amount);
    Save(true);
}

void ResourceSave::ClearGoldEventQueue(const std::string& key) {
    // The next income under this key opens a new report with a new starting amount.
    _softCurrencyAnalyticEventDatas.Remove(key);
    Save(true);
}
