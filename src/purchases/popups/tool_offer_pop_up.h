#pragma once

#include <string>
#include <vector>

#include "ui/popups/pop_up.h"

class CanvasGroup;
class CountdownLabel;
class SpecialOfferData;
class Text;
class ToolOfferObject;
class Offer;

/// The running timed tools offer's countdown, written as "2d 5h", "5h 3m" or "3m 12s" after the clock icon, for the
/// HUD button, the popup and the shop's module alike.
std::string ToolsOfferCountdown(int secondsLeft);

/// The HUD's way back to the current timed tools offer, with its countdown, while it runs and is not bought.
class ToolsTimedOfferButton : public Component {
public:
    void Initialize();
    /// The offer's time is over, or it ended otherwise.
    static bool IsExpired();
    void ToggleVisibility();
    void OpenPopUp();

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Counts the offer's time down in seconds of game time, from the end as it stands now.
    void StartCountdown();
    /// Starts the countdown that was left out offline, once the server's time is known again.
    void OnInternetAvailable();
    void Subscribe();

    Ref<Text> timerLabel;
    Ref<CountdownLabel> countdown;  ///< On `timerLabel`.
    Ref<CanvasGroup> canvas;

    Asset<SpecialOfferData> _offerData;
    bool _isActive = false;
    bool _initialized = false;
};

/// Sells a tools offer: a card a tool, or its compensation where the player has that tool already, for as long as
/// its time runs.
class ToolOfferPopUp : public PopUp {
public:
    using PopUp::Initialize;
    /// `offerObject` is the world offer stand that opened it, or absent.
    void Initialize(Asset<SpecialOfferData> offerData, Ref<Offer> offerObject);
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void BuyButton();
    void BackButton();
    /// What a purchase of the offer grants, with the compensation counted at the press; the popup need not exist.
    static int GrantOffer(const Asset<SpecialOfferData>& offer, int tickets, int compensation);

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    /// Counts down in seconds of game time to the offer's end, read anew at every step, and closes the popup there.
    void StartCountdown();
    void Success(const std::string& id);

    std::vector<Ref<ToolOfferObject>> toolsObjects;
    Ref<Text> timeLeftLabel, priceLabel, offerRibbonLabel, titleLabel;
    Ref<CountdownLabel> countdown;  ///< On `timeLeftLabel`.

    Asset<SpecialOfferData> _offerData;
    Ref<Offer> _offerObject;
    std::string _purchaseId;
    int _ticketTotal = 0;
};
