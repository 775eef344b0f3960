/*
 * Keeps lifetime counters in a record with a file of its own, built on the shared record base.
 * Values change by two routes: an increase by statistic type, or a plain setter for one counter.
 * The setters only assign, so the record still has to be marked with Save for the hub to write the
 * change. Reading works by statistic type or by getter, and a few totals have methods of their
 * own.
 */
#pragma once

#include "persistence/save_base.h"
#include "progression/statistics/statistic_type.h"

/// The player's lifetime counters. Some are counted as things happen, others follow other records.
class StatisticSave : public SaveBase {
public:
    // The base class keeps a reference to this, not a copy, so it needs static storage.
    static constexpr SaveFormat FORMAT{"StatisticSave", "", "StatisticSaveData", "1.0.0"};

    StatisticSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    void IncreaseStatistic(StatisticType type, int amount);
    int GetStatisticValue(StatisticType type);
    /// Reads the file of every unlocked level. The answer never falls.
    int GetUnlockedTiles();
    int GetCoinsAmount() const;
    int GetCollectedResourcesTotal() const;

    /// "r"
    int ResourcesGathered() const { return _resourcesGathered; }
    // Assigns without marking the record; follow it with Save(true), as with the other setters
    // here. The value is taken as given, negative ones included.
    void SetResourcesGathered(int value) { _resourcesGathered = value; }
    /// "k"
    int TotalKills() const { return _totalKills; }
    void SetTotalKills(int value) { _totalKills = value; }
    /// "d"
    int TotalDeaths() const { return _totalDeaths; }
    void SetTotalDeaths(int value) { _totalDeaths = value; }
    /// "q"
    int TotalQuestsCompleted() const { return _totalQuestsCompleted; }
    void SetTotalQuestsCompleted(int value) { _totalQuestsCompleted = value; }
    /// "c"
    int TotalCoinsGathered() const { return _totalCoinsGathered; }
    void SetTotalCoinsGathered(int value) { _totalCoinsGathered = value; }
    /// "t"
    int TotalTilesUnlocked() const { return _totalTilesUnlocked; }
    void SetTotalTilesUnlocked(int value) { _totalTilesUnlocked = value; }
    /// "s"
    int TotalSkinsUnlocked() const { return _totalSkinsUnlocked; }
    void SetTotalSkinsUnlocked(int value) { _totalSkinsUnlocked = value; }
    /// "p"
    int HomePrestigeLevel() const { return _homePrestigeLevel; }
    void SetHomePrestigeLevel(int value) { _homePrestigeLevel = value; }
    /// "ch"
    int TotalChallengesCompleted() const { return _totalChallengesCompleted; }
    void SetTotalChallengesCompleted(int value) { _totalChallengesCompleted = value; }

private:
    /// Null for a statistic that has no counter here.
    int* CounterOf(StatisticType type);
    int UnlockedSkinCount() const;

    // Zero is the start value of this and the counters below, before stored text or initialisation
    // fills them.
    int _resourcesGathered = 0;
    int _totalKills = 0;
    int _totalDeaths = 0;
    int _totalQuestsCompleted = 0;
    int _totalCoinsGathered = 0;
    int _totalTilesUnlocked = 0;
    int _totalSkinsUnlocked = 0;
    int _homePrestigeLevel = 0;
    int _totalChallengesCompleted = 0;
};
