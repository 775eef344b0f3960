#pragma once

#include <string>
#include <utility>

#include "engine/core/shared.h"
#include "engine/core/tracked.h"
#include "season_events/catalogue/season_event_data.h"

class SeasonEventSave;

/// Sells the event shop's items for event currency, within their stock for the whole event.
class SeasonEventShopManager : public Tracked {
public:
    void Initialize(Shared<SeasonEventSave> seasonSave, Shared<SeasonEventData> eventData);

    const EventShopItem* GetShopItem(const std::string& key) const;
    /// Purchases left; -1 for an unlimited item or one never bought.
    int GetShopItemAmount(const std::string& key) const;
    std::pair<std::string, bool> GetAvailableShopReward(const EventShopItem& item) const;
    /// Grants and charges, or does neither; true when it did both.
    bool BuyShopItem(const std::string& key);
    static int GetResourceAmount(const EventShopItem& item);
    /// Starts the buff or lengthens the same one; false when another one runs.
    bool GiveBuff(const EventShopItem& item);

private:
    bool Grant(const EventShopItem& item);
    /// Opens the booster wheel with a spin that the purchase pays for; false, so that nothing is charged, when a
    /// spin paid before still waits to be spun.
    bool OpenWheel();
    void RecordStock(const EventShopItem& item);

    Shared<SeasonEventSave> _seasonSave;
    Shared<SeasonEventData> _currentEventData;
};
