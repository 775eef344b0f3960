#pragma once

#include <vector>

#include "refining/limited/ui/limited_refinery_part_ui.h"
#include "refining/refineries/labels/reward_choice.h"

class CountdownLabel;
class InfoPopup;

namespace Qivra::World::LimitedRefineries::UI {

/// Offers the current level's amount of the output resource for an advertisement or for tickets, once the refinery
/// has made its first output. The advertisements share the cool-down of all refineries.
class ResourceLimitedRefineryOfferPanel : public LimitedRefineryPartUIPanel {
public:
    static constexpr const char* TicketSpriteName = RewardChoice::TICKET_SHEET;

    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void OnEnter() override;
    void OnExit() override;
    void Toggle(bool visible) override;
    void UpdateButton();
    /// Whether the cool-down is over, and the seconds left of it.
    bool Available(double& timeRemaining) const;
    void UpdateSelected();

    void RefineAdButton();
    void RefineTicketButton();
    void TimerAdButton();
    void SelectAd();
    void SelectTicket();

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    void OnOfferUnlocked();
    void WriteButtonLabels();
    void WriteTicketTexts();
    void PlaySelectionAnimation();
    void PlaySelectingAnimation();
    void GiveOffer();
    void AdvertisementWatched();
    ResourceType Resource() const;
    int Amount() const;

    Ref<SceneObject> timed, untimed;
    Ref<Animator> timedAnimator, untimedAnimator;
    Ref<Animator> selectableTimedAnimator, selectableUntimedAnimator;
    Ref<CountdownLabel> refineAdCountdown;  ///< The cool-down's clock on the timed button.
    std::vector<Ref<Text>> selectableButtonLabels;
    std::vector<Ref<Text>> ticketAmountTexts;
    Ref<InfoPopup> refineAdInfoPopup, timedAdInfoPopup;
    Ref<Transform> spawnPoint;

    RewardChoice::ShownChoice _shownChoice;
    bool _waitingForOffer = false;
};

}  // namespace Qivra::World::LimitedRefineries::UI
