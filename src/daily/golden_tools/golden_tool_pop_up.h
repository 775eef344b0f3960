#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/animation/orientation.h"
#include "foundation/processes/process_handle.h"
#include "ui/popups/pop_up.h"

class CountdownLabel;
class Text;
namespace GoldenTools {
class GoldenToolController;
}
namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace UI::PopUps {

/// Offers the one golden-tool claim that is available now, VIP before daily before advertisement, or else the times
/// until the next ones. The game is paused while it is open, and one opening grants at most one claim.
class GoldenToolPopUp : public PopUp {
public:
    static constexpr char SpriteAssetsPath[] = "SpriteAssets/UI/";
    static constexpr char ClockUI[] = "Clock";
    static constexpr char AdUI[] = "Ad";
    static constexpr char TicketUI[] = "Ticket";
    static constexpr char VipUI[] = "VIP";

    /// "12:05" style: days and hours, hours and minutes, or minutes and seconds; with the clock icon before it.
    static std::string TimerText(int seconds, bool withClock);

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    /// Shows the VIP, daily, advertisement or cooldown state.
    void Refresh();

    void ClaimFreeButton();
    void ClaimVipButton();
    void ClaimAdButton();
    void ClaimTicketButton();
    void OnClaimed();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;

    void SetStaticTexts();
    void ReportOffer();
    void Show(Ref<SceneObject> content, bool vipLine);
    void StopTimers();
    void CountDownAd();
    void CountDownVip();
    void CountToClaim(CountdownLabel& countdown, std::function<std::string(int)> wording,
                      int (GoldenTools::GoldenToolController::*timeTill)() const,
                      bool (GoldenTools::GoldenToolController::*claimable)() const);
    Routine DailyTimer();
    void ShowVipLine(int seconds);
    static std::string VipLine(int seconds);

    Ref<SceneObject> freeContent, paidContent, cooldownContent, vipContent;
    Ref<Text> adCountLabel, timerLabel, cooldownTimer, adButtonLabel;
    std::vector<Ref<Text>> ticketButtonLabels;
    Ref<Text> toolPowerLabel, vipTimer;
    Ref<CountdownLabel> cooldownCountdown;  ///< On `cooldownTimer`.
    /// On `vipTimer`, from a node that stays active while the line is hidden, so that the VIP claim is still noticed.
    Ref<CountdownLabel> vipCountdown;
    AssetReference animatedCharacter;
    Ref<Qivra::UI::Elements::TemplatePreview> templatePreview;
    Orientation previewOrientation{{0, -2.75f, 0}, {0, 0, 0}, {0.01f, 0.01f, 0.01f}};

    Ref<GoldenTools::GoldenToolController> _goldenToolController;
    ProcessManagement::ProcessHandle _dailyTimer{"GoldenToolPopUp/DailyTimer"};
};

}  // namespace UI::PopUps
