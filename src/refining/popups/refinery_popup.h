#pragma once

#include <string>

#include "foundation/processes/process_handle.h"
#include "ui/popups/pop_up.h"

class Animator;
class AnimatorEventHandler;
class Refinery;
class RefineryPanel;

/// The dialog of a refinery in the new interface: what it takes and makes, a refine button, and two reward buttons that
/// grant a product while it is idle or skip time while it works. A variant for each kind of product fills it in.
class RefineryPopup : public PopUp {
public:
    /// Before every opening: the popup manager calls it as the loaded callback.
    void PreOpenSetup(Ref<Refinery> refinery);
    Ref<Refinery> GetRefinery() const { return _refinery; }
    Ref<RefineryPanel> Panel() const { return refineryPanel; }

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void OnRefineButton();
    void OnCloseButton() { Close(); }
    void UpdateResourcePanel();
    void StartTimer();

    virtual std::string GetRefineryTimeSkipAdsPlacement() const;
    /// A product for tickets or a video while idle; while the variants that skip time are refining, a skip paid by
    /// `GiveReward`.
    virtual void OnTicketButton();
    virtual void OnAdButton();
    /// The product of a watched advertisement, and the count of the cool-down.
    void AdReward();

    bool Toggling() const { return _toggling; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;
    void HandleHeaderOnOpen() override;
    virtual void OnCloseAnimationEnded();
    virtual void Refine() = 0;
    virtual void GiveReward(bool adReward);
    /// Whether a close request was accepted; the variants drop their listeners only then.
    bool CanClose() const;
    /// Counts a watched advertisement, and starts the button's countdown when that began a cool-down.
    void CountAdWatched();
    /// The skip cost with the ticket check: false, with the ticket offer opened, when the player has too few.
    bool PayTicketsOrOffer(int cost, const std::string& placement);
    void ShowAdTooltip();
    /// Whether the reward buttons skip time now, rather than grant a product.
    virtual bool SkipsTime() const { return false; }
    /// A video of the time-skip placement, after the cool-down check.
    void ShowSkipAd(Action<> onWatched);

    Ref<RefineryPanel> refineryPanel;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;

private:
    void OnConstructionCompleted(int elementIndex);
    Routine UpdateTierAvailabilityAtEndOfFrame();
    void StopListeningToConstructions();

    bool _toggling = false;
    ProcessHandle _tierAvailablityUpdateProcess{"RefineryPopup/TierAvailabilityUpdate"};
    Ref<Refinery> _refinery;
};
