#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/save_base.h"

/// The stock of one item of the event shop.
struct ShopItemsSave {
    std::string key;     ///< "k"
    int amountLeft = 0;  ///< "a": purchases left; -1 for an item without a limit

    void Describe(Fields& fields);
};

/// An unlocked reward of the event pass.
struct PassRewardsSave {
    std::string key;     ///< "k"
    bool taken = false;  ///< "t"
    int level = 0;       ///< "l"
    int amount = 0;      ///< "a": fixed when it was unlocked

    void Describe(Fields& fields);
};

/// The day's progress of one event activity.
struct SeasonActivityProgressSave {
    std::string key;       ///< "k"
    int progress = 0;      ///< "p"
    bool premium = false;  ///< "pr"

    void Describe(Fields& fields);
};

/// All state of the current season event. Epochs are server Unix seconds; setters only store.
class SeasonEventSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"SeasonEventSave", "", "SeasonEventData", "1.0.1"};

    /// A buff and its end.
    struct AttributeOrEffectSave {
        std::string buffKey;
        std::int64_t buffFinishEpoch = 0;  ///< Server epoch seconds; 0 for none.
        void Describe(Fields& fields);
    };

    SeasonEventSave() : SaveBase(FORMAT) {}

    void Describe(Fields& fields) override;

    /// -1 for an item that was never bought.
    int GetShopAmountLeft(const std::string& key) const;
    void AddTotal(int amount);
    /// Makes the record ready for a new event.
    void CleanSave();
    /// Starts a new day of activities.
    void ResetActivities();

    /// "ek"
    const std::string& CurrentEventKey() const { return _currentEventKey; }
    void SetCurrentEventKey(std::string value) { _currentEventKey = std::move(value); }
    /// "b": nothing fills it
    std::vector<AttributeOrEffectSave>& PlayerBuffs() { return _playerBuffs; }
    /// "bk"
    const std::string& BuffKey() const { return _buffKey; }
    void SetBuffKey(std::string value) { _buffKey = std::move(value); }
    /// "be"
    std::int64_t BuffEpochFinish() const { return _buffEpochFinish; }
    void SetBuffEpochFinish(std::int64_t value) { _buffEpochFinish = value; }
    /// "p"
    bool IsPremium() const { return _isPremium; }
    void SetIsPremium(bool value) { _isPremium = value; }
    /// "r": the event currency collected
    int Progress() const { return _progress; }
    void SetProgress(int value) { _progress = value; }
    /// "si"
    std::vector<Shared<ShopItemsSave>>& ShopItems() { return _shopItems; }
    /// "prf"
    std::vector<Shared<PassRewardsSave>>& FreeRewards() { return _freeRewards; }
    /// "prp"
    std::vector<Shared<PassRewardsSave>>& PremiumRewards() { return _premiumRewards; }
    /// "gp"
    bool IsGrandRewardTaken() const { return _isGrandRewardTaken; }
    void SetIsGrandRewardTaken(bool value) { _isGrandRewardTaken = value; }
    /// "ap"
    std::vector<Shared<SeasonActivityProgressSave>>& ActivityProgress() { return _activityProgress; }
    /// "me": the next reset of the activities; -1 when one is due
    std::int64_t MidnightEpoch() const { return _midnightEpoch; }
    void SetMidnightEpoch(std::int64_t value) { _midnightEpoch = value; }
    /// "lv"
    int LastLevel() const { return _lastLevel; }
    void SetLastLevel(int value) { _lastLevel = value; }
    /// "a"
    bool EventStartingPopupShown() const { return _eventStartingPopupShown; }
    void SetEventStartingPopupShown(bool value) { _eventStartingPopupShown = value; }
    /// "c"
    bool EventStartedPopupShown() const { return _eventStartedPopupShown; }
    void SetEventStartedPopupShown(bool value) { _eventStartedPopupShown = value; }
    /// "d"
    bool EventEndedPopupShown() const { return _eventEndedPopupShown; }
    void SetEventEndedPopupShown(bool value) { _eventEndedPopupShown = value; }
    /// "e": once per player, not per event
    bool EventInfoPopupShown() const { return _eventInfoPopupShown; }
    void SetEventInfoPopupShown(bool value) { _eventInfoPopupShown = value; }
    /// "ls"
    int LastScreenLevel() const { return _lastScreenLevel; }
    void SetLastScreenLevel(int value) { _lastScreenLevel = value; }
    /// "f"
    bool IsGolden() const { return _isGolden; }
    void SetIsGolden(bool value) { _isGolden = value; }
    /// "fe"
    std::int64_t EventFinishEpoch() const { return _eventFinishEpoch; }
    void SetEventFinishEpoch(std::int64_t value) { _eventFinishEpoch = value; }

private:
    void Migrate(std::string_view data) override;

    std::string _currentEventKey;
    std::vector<AttributeOrEffectSave> _playerBuffs;
    std::string _buffKey;
    std::int64_t _buffEpochFinish = 0;  ///< Server epoch seconds; 0 in a new record, -1 once cleaned: none either way.
    bool _isPremium = false;
    int _progress = 0;
    std::vector<Shared<ShopItemsSave>> _shopItems;
    std::vector<Shared<PassRewardsSave>> _freeRewards;
    std::vector<Shared<PassRewardsSave>> _premiumRewards;
    bool _isGrandRewardTaken = false;
    std::vector<Shared<SeasonActivityProgressSave>> _activityProgress;
    std::int64_t _midnightEpoch = -1;  ///< Server epoch seconds; -1 for none yet.
    int _lastLevel = 0;                ///< -1 once the record is cleaned for a new event.
    bool _eventStartingPopupShown = false;
    bool _eventStartedPopupShown = false;
    bool _eventEndedPopupShown = false;
    bool _eventInfoPopupShown = false;
    int _lastScreenLevel = 0;
    bool _isGolden = false;
    std::int64_t _eventFinishEpoch = 0;  ///< Server epoch seconds; 0 in a new record, -1 once cleaned: none either way.
};
