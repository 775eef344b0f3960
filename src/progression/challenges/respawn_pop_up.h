#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "ui/popups/pop_up.h"

class Image;
class Text;

/// Offers a revive when the player falls in a challenge: the first for an advertisement or tickets, the next two for
/// more tickets, each within a ten-second countdown. Letting it run out, or declining, leaves the challenge.
class RespawnPopUp : public PopUp {
public:
    static constexpr float TimerDuration = 10;  ///< Unscaled seconds.

    void Open(bool onTop, int orderInLayer) override;

    void AdRespawnButton();
    void TicketRespawnButton();
    void CloseButton();
    /// Starts the countdown afresh.
    void ContinueTimer();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;

    void SetUpButtons(int respawnUsed);
    /// The remote price of the revive after `respawnUsed` revives, when it can be read.
    std::optional<int> ParsedPrice(int respawnUsed) const;
    /// Charged: 1, and a log line, when the remote text cannot be read.
    int TicketPrice(int respawnUsed) const;
    /// Shown: 1 too, without the log line, which the charge writes.
    std::string PriceText(int respawnUsed) const;
    void StopTimer();
    Routine Countdown();
    void Respawn();
    /// Closes without putting the header back, for the screen that comes next.
    void CloseWithoutToggleHeader();

    Ref<Image> planetImage;
    Ref<Image> timerImage;
    Ref<Text> timerText;
    Ref<Text> adButtonTitleText;
    Ref<Text> ticketButtonTitleText;
    Ref<Text> secondaryTicketButtonTitleText;
    Ref<SceneObject> adButton;
    Ref<SceneObject> ticketButton;
    Ref<SceneObject> secondaryTicketButton;
    Curve timerCurve = Curve::Linear();  ///< From the share of the time left to the timer's fill.

    std::vector<std::string> _currentPrice;
    RoutineToken _timerRoutine;
};
