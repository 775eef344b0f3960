#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "foundation/processes/process_handle.h"
#include "ui/popups/pop_up.h"

class OfflineResourceManager;
class OfflineResourceItem;
class SceneObject;
class Text;

/// The combined daily bonus: golden tools for a while and the resources of the most advanced unlocked planet; more
/// of both for an advertisement or a held ticket. The reward slots fly out of the middle when the popup has opened,
/// then the buttons show. The game is paused while it is open.
class DailyBonusPopUp : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    /// Called by the opening animation's end.
    void RewardsFlyOut();
    void ClaimButton();
    void WatchAdButton();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Prepare();
    void RefreshTickets();
    void ClaimReward(bool forAd);
    void StopRoutines();
    Routine FlyOut();
    Routine ShowClaimed(bool forAd);

    Ref<SceneObject> buttons, watchAdLabel, ticketLabel;
    Ref<Text> toolDurationLabel, toolAdDurationLabel, resourceMultiplierLabel;
    float buttonAppearDelay = 0.5f;  ///< Unscaled seconds.
    float cardFlyDuration = 0.3f;    ///< Seconds of unscaled time.
    float delayBetweenCards = 0.1f;  ///< Unscaled seconds.
    std::vector<Ref<OfflineResourceItem>> rewards;
    Curve appearCurve = Curve::EaseInOut();
    Curve flyCurve = Curve::Linear();

    Ref<OfflineResourceManager> _manager;
    std::vector<Vector3> _targets;
    bool _ticketsAvailable = false;
    bool _initialized = false;
    ProcessManagement::ProcessHandle _flyOut{"DailyBonusPopUp/FlyOut"};
    ProcessManagement::ProcessHandle _claim{"DailyBonusPopUp/Claim"};
};
