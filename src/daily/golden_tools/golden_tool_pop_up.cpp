/*
 * Shows one of four content groups, picked by asking the golden-tool controller which claim is
 * open, and passes the player's choice back to it. Open fills the fixed texts, pauses the game and
 * calls Refresh, which picks the group and starts the timers it needs. Each timer ends by calling
 * Refresh again, so the popup moves on by itself when a claim opens. The claim buttons ask the
 * controller once more, make the claim and end in OnClaimed, which closes the popup and so
 * unpauses the game.
 */
#include "daily/golden_tools/golden_tool_pop_up.h"

#include "audio_input/sound/sound_manager.h"
#include "daily/golden_tools/golden_tool_controller.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/template_preview.h"
#include "ui/widgets/countdown_label.h"

REGISTER_COMPONENT(UI::PopUps::GoldenToolPopUp, PopUp);

namespace UI::PopUps {

using GoldenTools::GoldenToolsClaimType;

namespace {

constexpr int TICKET_OFFER_ORDER = 35;
constexpr char SPEND_PLACE[] = "Golden tools claimed in golden tool pop up";

std::string SpriteTag(const char* name) {
    return Format("<sprite=\"{0}\" index=0>", name);
}

// Joins folder, name and extension: "Clock" becomes SpriteAssets/UI/Clock.asset. The same
// constants are also the sheet names inside the sprite tags, so a change to one has to suit both
// uses.
void LoadSheet(const char* name, Action<Asset<SpriteAsset>> onLoaded) {
    AssetManager::LoadSpriteAsset(std::string(GoldenToolPopUp::SpriteAssetsPath) + name + ".asset", onLoaded);
}

}  // namespace

void GoldenToolPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("freeContent", freeContent);
    fields("paidContent", paidContent);
    fields("cooldownContent", cooldownContent);
    fields("vipContent", vipContent);
    fields("adCountLabel", adCountLabel);
    fields("timerLabel", timerLabel);
    fields("cooldownTimer", cooldownTimer);
    fields("adButtonLabel", adButtonLabel);
    fields("ticketButtonLabels", ticketButtonLabels);
    fields("toolPowerLabel", toolPowerLabel);
    fields("vipTimer", vipTimer);
    fields("cooldownCountdown", cooldownCountdown);
    fields("vipCountdown", vipCountdown);
    fields("animatedCharacter", animatedCharacter);
    fields("templatePreview", templatePreview);
    fields("previewOrientation", previewOrientation);
    fields.Method("ClaimFreeButton", &GoldenToolPopUp::ClaimFreeButton);
    fields.Method("ClaimVipButton", &GoldenToolPopUp::ClaimVipButton);
    fields.Method("ClaimAdButton", &GoldenToolPopUp::ClaimAdButton);
    fields.Method("ClaimTicketButton", &GoldenToolPopUp::ClaimTicketButton);
    fields.Method("OnClaimed", &GoldenToolPopUp::OnClaimed);
}

// Shows two neighbouring units, padded to two digits, and drops the rest without rounding. 90000
// seconds give 1 day and 25 % 24 = 1 hour, so "01" and "01"; 3600 seconds give hours "01" and
// minutes "00"; 3599 seconds still take the minute branch with "59" and "59".
std::string GoldenToolPopUp::TimerText(int seconds, bool withClock) {
    const int days = seconds / 86400;
    const int hours = seconds / 3600 % 24;
    const int minutes = seconds / 60 % 60;
    std::string text;
    if (days >= 1) {
        text = Localize("dayHourTimer", Format("{0:D2}", days), Format("{0:D2}", hours));
    } else if (seconds < 3600) {
        text = Localize("minuteSecondTimer", Format("{0:D2}", minutes), Format("{0:D2}", seconds % 60));
    } else {
        text = Localize("hourMinuteTimer", Format("{0:D2}", hours), Format("{0:D2}", minutes));
    }
    return withClock ? SpriteTag(ClockUI) + " " + text : text;
}

// The controller is looked up once here and later used without a null check, so it must exist
// before the popup is initialised.
void GoldenToolPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    _goldenToolController = GoldenTools::GoldenToolController::I;
}

void GoldenToolPopUp::Open(bool onTop, int orderInLayer) {
    SoundManager::I->GoldenTools();
    if (animatedCharacter) {
        templatePreview->SetupPreview(animatedCharacter, previewOrientation.Offset(), previewOrientation.Rotation(),
                                      previewOrientation.Scale());
    }
    SetStaticTexts();
    ReportOffer();
    GameManager::I->Pause();
    PopUp::Open(onTop, orderInLayer);
    Refresh();
    // OnClaimed switches the buttons off, so each opening has to switch them on again.
    SetButtonsEnabled(true);
}

void GoldenToolPopUp::SetStaticTexts() {
    toolPowerLabel->SetText("X" + Format("{0}", Remotes::Config().goldenToolDamageMultiplier));
    LoadSheet(ClockUI, {this, [this](Asset<SpriteAsset>) {
                            const auto seconds = static_cast<int>(_goldenToolController->DailyGoldenToolsDuration());
                            timerLabel->SetText(TimerText(seconds, true));
                        }});
    LoadSheet(AdUI, {this, [this](Asset<SpriteAsset>) { adButtonLabel->SetText(SpriteTag(AdUI) + Localize("free")); }});
    // Without the ticket claim its buttons would do nothing, so they go.
    for (const Ref<Text>& label : ticketButtonLabels) {
        // The label's parent is switched, which takes the whole button away and not just its text.
        label->GetTransform()->Parent()->GetObject()->SetActive(_goldenToolController->TicketClaimable());
    }
    LoadSheet(TicketUI, {this, [this](Asset<SpriteAsset>) {
                             for (const Ref<Text>& label : ticketButtonLabels) {
                                 label->SetText(SpriteTag(TicketUI) + std::to_string(_goldenToolController->Price()));
                             }
                         }});
    LoadSheet(VipUI, {this, [this](Asset<SpriteAsset>) {
                          ShowVipLine(Remotes::Config().vipToolsCooldown);
                          // A running countdown writes its own line again at the next frame.
                          vipCountdown->Rewrite();
                      }});
}

// Clamped at 0, as a negative time would put a minus sign into the text: -5 is shown as "00"
// minutes and "00" seconds.
std::string GoldenToolPopUp::VipLine(int seconds) {
    return Localize("goldenToolVipTimer", SpriteTag(VipUI), TimerText(std::max(seconds, 0), true));
}

void GoldenToolPopUp::ShowVipLine(int seconds) {
    vipTimer->SetText(VipLine(seconds));
}

// Runs once per opening. Refresh can run several times while the popup is open, so a call from
// there would report the same offer again. A balance equal to the price takes the first branch; a
// smaller one is sent along with the event.
void GoldenToolPopUp::ReportOffer() {
    const int tickets = SaveManager::I->Game()->RewardTickets();
    if (tickets >= _goldenToolController->Price()) {
        Remotes::TrackRewardedOffer(AdConfig::AD_REWARDED_GOLDEN_TOOLS);
    } else {
        Platform::Analytics().TrackEvent("rewarded_for_tickets_offered", AdConfig::AD_REWARDED_GOLDEN_TOOLS,
                                         std::to_string(tickets));
    }
}

void GoldenToolPopUp::Close() {
    // Without this check a second Close would unpause the game again, though no Open had paused it
    // in between.
    if (!Opened()) return;
    GameManager::I->Unpause();
    templatePreview->ReleasePreview();
    StopTimers();
    PopUp::Close();
}

void GoldenToolPopUp::OnDeactivated() {
    StopTimers();
    PopUp::OnDeactivated();
}

void GoldenToolPopUp::StopTimers() {
    cooldownCountdown->Stop();
    vipCountdown->Stop();
    _dailyTimer.Kill();
}

// Makes the given group the active one and hides the other three. The timers of the former state
// are stopped first, so a caller that wants a timer has to start it after this call.
void GoldenToolPopUp::Show(Ref<SceneObject> content, bool vipLine) {
    StopTimers();
    for (const Ref<SceneObject>& group : {freeContent, paidContent, cooldownContent, vipContent}) {
        group->SetActive(group == content);
    }
    // Hides the label alone: the VIP countdown also runs in the advertisement state, where this is
    // false.
    vipTimer->SetActive(vipLine);
}

// The order of the checks is the priority: if a VIP and a daily claim are both open, the VIP one
// is shown. Neither of these two states starts a timer.
void GoldenToolPopUp::Refresh() {
    GoldenTools::GoldenToolController& controller = *_goldenToolController;
    if (controller.VipClaimable()) return Show(vipContent, false);
    if (controller.DailyClaimable()) return Show(freeContent, false);
    if (controller.AdClaimable()) {
        adCountLabel->SetText(Format("{0} {1}", controller.AdsLeft(), Localize("available", controller.AdsLeft())));
        Show(paidContent, false);
        // Daily and VIP claims rank above the advertisement, so both are still watched while it is
        // on offer.
        _dailyTimer.Run(DailyTimer());
        CountDownVip();
        return;
    }
    // With nothing to claim, three waits run side by side; the first to end calls Refresh, whose
    // Show stops the others.
    Show(cooldownContent, !SaveManager::I->Game()->VipActivated());
    CountDownAd();
    _dailyTimer.Run(DailyTimer());
    CountDownVip();
}

void GoldenToolPopUp::CountDownAd() {
    CountToClaim(
        *cooldownCountdown, [](int seconds) { return TimerText(seconds, false); },
        &GoldenTools::GoldenToolController::TimeTillAdClaimable, &GoldenTools::GoldenToolController::AdClaimable);
}

void GoldenToolPopUp::CountDownVip() {
    // A player who is not VIP has no VIP claim of their own to wait for: their line goes on saying how often VIP gives
    // golden tools, rather than a time till a claim that stays at 0.
    const auto wording = [](int seconds) {
        // The choice is made anew whenever the text is written, so the wording follows a change of
        // VIP state while the popup is open.
        return VipLine(SaveManager::I->Game()->VipActivated() ? seconds : Remotes::Config().vipToolsCooldown);
    };
    CountToClaim(*vipCountdown, wording, &GoldenTools::GoldenToolController::TimeTillVipClaimable,
                 &GoldenTools::GoldenToolController::VipClaimable);
}

// A claim opens when the controller raises it, which may be a frame after its time has run out; then the popup shows
// it.
void GoldenToolPopUp::CountToClaim(CountdownLabel& countdown, std::function<std::string(int)> wording,
                                   int (GoldenTools::GoldenToolController::*timeTill)() const,
                                   bool (GoldenTools::GoldenToolController::*claimable)() const) {
    countdown.SetWording(std::move(wording));
    // The time feeds the text, while the claim check decides when the wait ends. Taking both as
    // pointers to controller methods lets the advertisement and VIP countdowns share this code.
    countdown.FollowUntil(
        this, [this, timeTill] { return static_cast<double>((*_goldenToolController.*timeTill)()); },
        [this, claimable] { return (*_goldenToolController.*claimable)(); }, {this, [this] { Refresh(); }});
}

// Shows no time: the daily claim's moment only switches the popup to it.
Routine GoldenToolPopUp::DailyTimer() {
    while (!_goldenToolController->DailyClaimable()) co_yield Wait::NextFrame();
    // The daily claim is open at this point, so Refresh shows the free group, or the VIP group if
    // that claim is open too.
    Refresh();
}

void GoldenToolPopUp::ClaimFreeButton() {
    // Asked again at the press, since the group on screen dates from the last Refresh. The first
    // test drops presses that come after a claim has switched the buttons off.
    if (!ButtonsEnabled() || !_goldenToolController->DailyClaimable()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    _goldenToolController->Claim(GoldenToolsClaimType::Daily);
    OnClaimed();
}

void GoldenToolPopUp::ClaimVipButton() {
    if (!ButtonsEnabled() || !_goldenToolController->VipClaimable()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    _goldenToolController->Claim(GoldenToolsClaimType::Vip);
    OnClaimed();
}

void GoldenToolPopUp::ClaimAdButton() {
    if (!ButtonsEnabled() || !_goldenToolController->AdClaimable()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    // The claim is made in the callback and not at the press, so pressing the button grants
    // nothing by itself.
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_GOLDEN_TOOLS,
                          {this, [this] {
                               _goldenToolController->Claim(GoldenToolsClaimType::Ad);
                               OnClaimed();
                           }});
}

void GoldenToolPopUp::ClaimTicketButton() {
    if (!ButtonsEnabled() || !_goldenToolController->TicketClaimable()) return;
    GameSave& game = *SaveManager::I->Game();
    const int price = _goldenToolController->Price();
    // With too few tickets the ticket popup is opened and this one stays open, its claim
    // untouched. A balance equal to the price is enough.
    if (game.RewardTickets() < price) {
        _popUpManager->OpenTicketPopUp(false, TICKET_OFFER_ORDER);
        return;
    }
    Tickets::SpendInPlaceOfAd(price, SPEND_PLACE, AdConfig::AD_REWARDED_GOLDEN_TOOLS,
                              {.placementReport = Tickets::Moment::BeforeSpend});
    _goldenToolController->Claim(GoldenToolsClaimType::Ticket);
    OnClaimed();
}

// The buttons go off before Close, so that a further press while the popup is closing fails the
// handlers' first check.
void GoldenToolPopUp::OnClaimed() {
    SetButtonsEnabled(false);
    Close();
}

}  // namespace UI::PopUps
