#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "season_events/catalogue/season_event_data.h"

class RPMData;
class SeasonEventActivityListener;
class SeasonEventActivityManager;
class SeasonEventLimitedOfferManager;
class SeasonEventPassManager;
class SeasonEventPlayerModifier;
class SeasonEventSave;
class SeasonEventShopManager;
class SeasonEventsData;
class Sprite;
class Transform;
struct SeasonActivityProgressSave;

/// Display data of one activity type.
struct SeasonActivityInfo {
    SeasonEventDailyActivityType activityType = SeasonEventDailyActivityType::Farm;
    Asset<Sprite> activitySprite;
    std::string activityDescriptionKey;

    void Describe(Fields& fields);
};

/// Runs the season event of the game scene: chooses it, keeps or clears its save, keeps its status and serves the
/// event's screens, popups and HUD pieces. Reach it through `SeasonEventManager::I`.
class SeasonEventManager : public Component {
public:
    static inline Ref<SeasonEventManager> I;

    /// Pass levels that the golden pass gives at once.
    static constexpr int GoldenAdditionalLevels = 10;

    SeasonEventManager();
    ~SeasonEventManager() override;

    /// Once per game scene, after the level and its player have loaded and before the HUD is set up.
    void Initialize();
    void DisableEvent();
    /// Recomputes the status from the server time and announces a change.
    void CheckCurrentState();
    /// Whether the window of the event (the current one when none is given) is still ahead.
    bool IsEventActive(const SeasonEventData* customEvent = nullptr) const;
    Shared<SeasonEventData> GetEventByKey(const std::string& key) const;

    const Asset<SeasonEventsData>& SeasonEvents() const { return eventsData; }
    const Shared<SeasonEventData>& CurrentEventData() const { return _currentEvent; }
    /// The main levels of the current event's pass; 0 without an event.
    int CurrentTotalMainLevels() const { return _currentEvent ? _currentEvent->TotalMainLevelsAmount() : 0; }
    SeasonEventStatusType EventStatus() const { return _eventStatus; }
    void SetEventStatus(SeasonEventStatusType status) { _eventStatus = status; }
    bool ForceEventDisable() const { return _forceEventDisable; }
    const std::vector<SeasonActivityInfo>& ActivitiesData() const { return activitiesData; }
    const std::vector<Asset<RPMData>>& RPMdatas() const { return rpmDatas; }
    SeasonActivityInfo GetActivitiesData(SeasonEventDailyActivityType type) const;
    SeasonEventPlayerModifier& PlayerModifier() { return *_seasonEventModifier; }
    SeasonEventLimitedOfferManager& LimitedOfferManager() { return *_limitedOfferManager; }
    SeasonEventPassManager& PassManager() { return *_passManager; }
    SeasonEventShopManager& ShopManager() { return *_shopManager; }
    SeasonEventActivityManager& ActivityManager() { return *_activityManager; }

    /// Adds collected event currency, which can raise the pass level.
    void AddTotal(int amount);
    int TotalAmount() const;
    int CurrentLevel() const;
    int LastScreenLevel() const;
    void SetLastScreenLevel(int level);
    const std::string& CurrentBuffKey() const;
    bool IsPremium() const;
    bool IsGolden() const;
    void BuyPremium();
    void BuyGolden();
    /// Credits activity progress; true when something was credited.
    bool ProgressActivity(SeasonEventDailyActivityType type, int summaryAmount, Ref<Transform> resourceFlyPivot = {});
    Shared<SeasonActivityProgressSave> GetActivityProgress(const std::string& key) const;
    void ResetActivities();

    /// Flies event currency or another resource from a screen point to its counter in the HUD.
    void ResourceFly(ResourceType type, Vector3 startPosition, int amount, bool subtractAmountOnStart);
    void TicketFly(Vector3 startPosition, int amount);
    /// The pet that the previews show.
    std::string GetPossiblePetAddress() const;
    /// The asset address of the skin that the previews show.
    std::string GetPossibleCharacterAddress() const;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ClaimInstance(I); }
    void OnDeactivated() override;

    void SetupNewEvent(const Shared<SeasonEventData>& event);
    void FinishEvent();
    void SetupEvent(const Shared<SeasonEventData>& event);
    void SetupBreadcrumbs();
    void ChangeLevel();
    void Announce();

    Asset<SeasonEventsData> eventsData;
    std::vector<Asset<RPMData>> rpmDatas;
    std::vector<SeasonActivityInfo> activitiesData;

    Shared<SeasonEventPlayerModifier> _seasonEventModifier;
    Shared<SeasonEventActivityManager> _activityManager;
    Shared<SeasonEventShopManager> _shopManager;
    Shared<SeasonEventPassManager> _passManager;
    Shared<SeasonEventLimitedOfferManager> _limitedOfferManager;
    Shared<SeasonEventActivityListener> _activityListener;
    Shared<SeasonEventData> _currentEvent;
    Shared<SeasonEventSave> _seasonSave;
    bool _forceEventDisable = false;
    bool _initialized = false;
    SeasonEventStatusType _eventStatus = SeasonEventStatusType::Disabled;
};
