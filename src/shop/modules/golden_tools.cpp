/*
 * Shows the golden tools in the shop and lets the player claim them as VIP, daily, for an ad or
 * for tickets. The golden tools controller decides which claims are open; the free and priced
 * button groups each turn its answer into one visible button, with a countdown while a claim is
 * closed. A press goes to the module, which checks the claim again, has the ad watched or the
 * tickets spent where needed, passes the claim to the controller and then redraws everything. The
 * look of active or inactive tools comes from the player's inventory, and the time left from the
 * time save.
 */
#include "shop/modules/golden_tools.h"

#include "characters/inventory/player_inventory.h"
#include "daily/golden_tools/golden_tool_controller.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/template_preview.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"

namespace {

using GoldenTools::GoldenToolsClaimType;

// Used for the rewarded ad and also for the ticket spend made in place of it, so both go under the
// same placement.
constexpr char GOLDEN_TOOLS_PLACEMENT[] = "ad_rewarded_golden_tools";
constexpr int TICKET_OFFER_ORDER = 30;

// May be null, so callers check it each time, also inside callbacks that run later.
Ref<GoldenTools::GoldenToolController> Tools() {
    return GoldenTools::GoldenToolController::I;
}

/// Counts a claim's time down until the golden tools controller opens the claim, which may be a frame after the
/// time has run out; then `refresh` shows the claim.
void CountToClaim(CountdownLabel& countdown, const Tracked* owner,
                  int (GoldenTools::GoldenToolController::*timeTill)() const,
                  bool (GoldenTools::GoldenToolController::*claimable)() const, Action<> refresh) {
    countdown.SetWording(UI::Screens::ShopScreen::Elements::GoldenToolsShopModuleFreeButton::GetTime);
    // The controller is looked up at each call instead of being kept. If it is gone, the time
    // reads 0 and the claim counts as open, so the countdown ends, and the refresh that follows
    // returns without touching the buttons.
    countdown.FollowUntil(
        owner, [timeTill] { return Tools() ? static_cast<double>((*Tools().*timeTill)()) : 0.0; },
        [claimable] { return !Tools() || (*Tools().*claimable)(); }, std::move(refresh));
}

}  // namespace

namespace UI::Screens::ShopScreen::Elements {

REGISTER_COMPONENT(GoldenToolsShopModuleFreeButton);
REGISTER_COMPONENT(GoldenToolsShopModulePricedButton);

std::string GoldenToolsShopModuleFreeButton::GetTime(int seconds) {
    return TimeParser::HoursClockText(seconds);
}

void GoldenToolsShopModuleFreeButton::Describe(Fields& fields) {
    fields("dailyButton", dailyButton);
    fields("vipButton", vipButton);
    fields("timerButton", timerButton);
    fields("timerButtonText", timerButtonText);
    fields("timerCountdown", timerCountdown);
}

// Ends the countdown with the button, so that it does not go on to refresh a group that is no
// longer shown.
void GoldenToolsShopModuleFreeButton::OnDeactivated() {
    timerCountdown->Stop();
}

// Sets all three buttons in one pass, so that showing one also hides the one before it.
void GoldenToolsShopModuleFreeButton::Show(const Ref<CustomButton>& shown) {
    for (const auto& button : {dailyButton, vipButton, timerButton}) button->SetActive(button == shown);
}

void GoldenToolsShopModuleFreeButton::Refresh() {
    const auto tools = Tools();
    if (!tools) return;
    // The VIP claim goes before the daily one when both are open. The countdown is stopped first,
    // so that one begun by an earlier refresh does not run on behind the button.
    if (tools->VipClaimable()) {
        timerCountdown->Stop();
        return Show(vipButton);
    }
    if (tools->DailyClaimable()) {
        timerCountdown->Stop();
        return Show(dailyButton);
    }
    Show(timerButton);
    using GoldenTools::GoldenToolController;
    // When the wait ends the whole choice is made again from the top, not just the claim that was
    // waited for.
    const Action<> refresh{this, [this] { Refresh(); }};
    // Reached only when neither claim is open. A single wait is followed: the VIP one for an
    // activated VIP, otherwise the daily one.
    if (SaveManager::I->Game()->VipActivated()) {
        CountToClaim(*timerCountdown, this, &GoldenToolController::TimeTillVipClaimable,
                     &GoldenToolController::VipClaimable, refresh);
    } else {
        CountToClaim(*timerCountdown, this, &GoldenToolController::TimeTillDailyClaimable,
                     &GoldenToolController::DailyClaimable, refresh);
    }
}

void GoldenToolsShopModulePricedButton::Describe(Fields& fields) {
    fields("ticketButton", ticketButton);
    fields("adButton", adButton);
    fields("timerButton", timerButton);
    fields("ticketButtonText", ticketButtonText);
    fields("adButtonText", adButtonText);
    fields("timerButtonText", timerButtonText);
    fields("timerCountdown", timerCountdown);
    fields("rewardClaimTypeSelector", rewardClaimTypeSelector);
}

void GoldenToolsShopModulePricedButton::OnDeactivated() {
    timerCountdown->Stop();
}

void GoldenToolsShopModulePricedButton::Initialize() {
    const auto tools = Tools();
    if (!tools) return;
    ticketButtonText->SetText(Labels::Tickets(tools->Price()));
    rewardClaimTypeSelector->SetClaimType(RewardClaimType::Ticket);
    // Tickets are the first choice; when they cannot be used, the type falls back to the ad and
    // the selector is hidden, since there is nothing left to choose between.
    if (!tools->TicketClaimable()) {
        rewardClaimTypeSelector->SetClaimType(RewardClaimType::Ad);
        rewardClaimTypeSelector->SetActive(false);
    }
    Refresh();
    // This method runs again at each new binding of the module, and the flag keeps the listener
    // from being added twice. It is added after the types above are set, so the first set-up does
    // not call it.
    if (std::exchange(_listening, true)) return;
    rewardClaimTypeSelector->OnRewardClaimTypeSet.Add(this, &GoldenToolsShopModulePricedButton::OnRewardClaimTypeSet);
}

void GoldenToolsShopModulePricedButton::Teardown() {
    // The selector may not be there at teardown, hence the check; removing by owner drops whatever
    // this button added to it.
    if (rewardClaimTypeSelector) rewardClaimTypeSelector->OnRewardClaimTypeSet.RemoveOwner(this);
    Component::Teardown();
}

void GoldenToolsShopModulePricedButton::Show(const Ref<CustomButton>& shown) {
    for (const auto& button : {ticketButton, adButton, timerButton}) button->SetActive(button == shown);
}

void GoldenToolsShopModulePricedButton::Refresh() {
    const auto tools = Tools();
    if (!tools) return;
    // The chosen type alone picks the branch: an open ad shows the ad button, a closed one its
    // countdown, and tickets their button, which has no waiting time.
    const bool ad = rewardClaimTypeSelector->GetRewardClaimType() == RewardClaimType::Ad;
    if (ad && tools->AdClaimable()) {
        timerCountdown->Stop();
        return Show(adButton);
    }
    if (ad) {
        Show(timerButton);
        CountToClaim(*timerCountdown, this, &GoldenTools::GoldenToolController::TimeTillAdClaimable,
                     &GoldenTools::GoldenToolController::AdClaimable, {this, [this] { Refresh(); }});
        return;
    }
    // Switching from a waiting ad to tickets leaves a countdown running, which would otherwise
    // refresh the group later.
    timerCountdown->Stop();
    Show(ticketButton);
}

}  // namespace UI::Screens::ShopScreen::Elements

REGISTER_COMPONENT(GoldenToolsShopModule);

void GoldenToolsShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("freeButton", freeButton);
    fields("pricedButton", pricedButton);
    fields("notActiveColor", notActiveColor);
    fields("activeColor", activeColor);
    fields("emptyToolsObject", emptyToolsObject);
    fields("goldenToolsGlow", goldenToolsGlow);
    fields("descriptionLabel", descriptionLabel);
    fields("toolsCurrentTimeLabel", toolsCurrentTimeLabel);
    fields("activeLabel", activeLabel);
    fields.Optional("toolsActivatedParticle", toolsActivatedParticle);
    fields("animatedCharacter", animatedCharacter);
    fields("templatePreview", templatePreview);
    fields("previewOrientation", previewOrientation);
    fields("vipBreadCrumbActivator", vipBreadCrumbActivator);
    fields("freeBreadCrumbActivator", freeBreadCrumbActivator);
    fields("adButtonBreadCrumbActivator", adButtonBreadCrumbActivator);
    fields("claimTypeSelectorAdBreadCrumbActivator", claimTypeSelectorAdBreadCrumbActivator);
    fields.Method("DailyButton", &GoldenToolsShopModule::DailyButton);
    fields.Method("VIPButton", &GoldenToolsShopModule::VIPButton);
    fields.Method("AdButton", &GoldenToolsShopModule::AdButton);
    fields.Method("TicketButton", &GoldenToolsShopModule::TicketButton);
}

void GoldenToolsShopModule::Initialize() {
    if (Bound()) return;
    // Read before the base Initialize, which may change the flag.
    const bool first = !_initialized;
    ShopModule::Initialize();
    const std::string leaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType);
    // Joins the module's leaf and the claim type's name with a dot, so each claim has its own node
    // beneath the module's.
    const auto path = [&leaf](GoldenToolsClaimType type) { return Format("{0}.{1}", leaf, EnumName(type)); };
    vipBreadCrumbActivator->SetNodeName(path(GoldenToolsClaimType::Vip));
    freeBreadCrumbActivator->SetNodeName(path(GoldenToolsClaimType::Daily));
    adButtonBreadCrumbActivator->SetNodeName(path(GoldenToolsClaimType::Ad));
    // Shares the node of the ad button, so the selector points to an open ad even while the ticket
    // side is chosen and the ad button is hidden.
    claimTypeSelectorAdBreadCrumbActivator->SetNodeName(path(GoldenToolsClaimType::Ad));
    // The claim length is read once, at the first binding.
    if (first && Tools()) {
        // Takes the minutes part of a length in seconds: 1800 / 60 gives 30, and 30 % 60 stays 30.
        // The number is put into both texts here, so Refresh only has to pick one of them.
        const int minutes = static_cast<int>(Tools()->DailyGoldenToolsDuration()) / 60 % 60;
        const std::string length = Format("{0:D1}", minutes);
        _descriptionActive = ToUpper(Localize("goldenToolsAddDescr", length));
        _descriptionNonActive = ToUpper(Localize("goldenToolsOfferDescr", length));
    }
    // Done at each new binding, not just the first, which also puts the claim type back to its
    // starting choice.
    pricedButton->Initialize();
}

void GoldenToolsShopModule::Setup() {
    ShopModule::Setup();
    if (animatedCharacter) {
        templatePreview->SetupPreview(animatedCharacter, previewOrientation.Offset(), previewOrientation.Rotation(),
                                      previewOrientation.Scale());
    }
    // Removed before it is added, so that a Setup repeated without a deactivation between still
    // leaves one handler.
    EventManager::Events.OnGoldenToolsActivated.Remove(this, &GoldenToolsShopModule::OnGoldenToolsActivated);
    EventManager::Events.OnGoldenToolsActivated.Add(this, &GoldenToolsShopModule::OnGoldenToolsActivated);
}

// Undoes what Setup did: the preview and the event handler are both gone after this, and Setup has
// to run again to bring them back.
void GoldenToolsShopModule::OnDeactivated() {
    templatePreview->ReleasePreview();
    EventManager::Events.OnGoldenToolsActivated.RemoveOwner(this);
    ShopModule::OnDeactivated();
}

void GoldenToolsShopModule::Refresh() {
    // Both are needed, since the buttons below draw nothing useful without the golden tools
    // controller.
    if (!ModuleController() || !Tools()) return DisableModule();
    MarkEnabled();
    freeButton->Refresh();
    pricedButton->Refresh();
    RefreshActiveStateGraphics();
    // The dots are toggled by hand after the buttons, so that a claim just made or just opened
    // shows at once.
    for (const auto& dot : {vipBreadCrumbActivator, freeBreadCrumbActivator, adButtonBreadCrumbActivator,
                            claimTypeSelectorAdBreadCrumbActivator}) {
        dot->ToggleBreadcrumb();
    }
    // Without an inventory the tools count as inactive, here and in RefreshActiveStateGraphics, so
    // the text and the glow agree.
    const auto inventory = PlayerInventory::Current();
    descriptionLabel->SetText(inventory && inventory->GoldenToolsActivated() ? _descriptionActive
                                                                             : _descriptionNonActive);
}

void GoldenToolsShopModule::RefreshActiveStateGraphics() {
    const auto inventory = PlayerInventory::Current();
    const bool active = inventory && inventory->GoldenToolsActivated();
    activeLabel->SetText(Localize(active ? "active" : "notActive"));
    // The colour goes on the time label, while the word for active or inactive keeps its own.
    toolsCurrentTimeLabel->SetColor(active ? activeColor : notActiveColor);
    UpdateTimeLeftText();
    emptyToolsObject->SetActive(!active);
    goldenToolsGlow->SetActive(active);
}

// The time comes from the save and not from the inventory that decides the active look, so it can
// be updated without redrawing the rest.
void GoldenToolsShopModule::UpdateTimeLeftText() {
    toolsCurrentTimeLabel->SetText(
        TimeParser::TimerText(static_cast<int>(SaveManager::I->Time()->GoldenToolSecondsLeft())));
}

// The common end of all four claims. It must follow the controller's Claim, because Refresh reads
// the claim state anew.
void GoldenToolsShopModule::Claimed() {
    Refresh();
    if (toolsActivatedParticle) toolsActivatedParticle->Play();
}

void GoldenToolsShopModule::VIPButton() {
    // The claim is checked again at the press, since the button shows the state of the last
    // refresh.
    if (!Tools() || !Tools()->VipClaimable()) return;
    Tools()->Claim(GoldenToolsClaimType::Vip);
    Claimed();
}

void GoldenToolsShopModule::DailyButton() {
    if (!Tools() || !Tools()->DailyClaimable()) return;
    Tools()->Claim(GoldenToolsClaimType::Daily);
    Claimed();
}

void GoldenToolsShopModule::AdButton() {
    if (!Tools() || !Tools()->AdClaimable()) return;
    // Nothing is claimed at the press itself: the claim, its tracking and the redraw all wait for
    // the ad's callback.
    Remotes::ShowRewarded(GOLDEN_TOOLS_PLACEMENT,
                          {this, [this] {
                               // The ad runs in between, so the controller is looked up anew
                               // instead of relying on the check at the press.
                               if (!Tools()) return;
                               Tools()->Claim(GoldenToolsClaimType::Ad);
                               Analytics::AnalyticsTracker::TrackShopAdWatched(EnumName(moduleType));
                               Claimed();
                           }});
}

void GoldenToolsShopModule::TicketButton() {
    const auto tools = Tools();
    if (!tools || !tools->TicketClaimable()) return;
    GameSave& game = *SaveManager::I->Game();
    // Read once, so that the check and the spend use the same amount.
    const int price = tools->Price();
    // With 9 tickets at a price of 10 the ticket popup opens and nothing is spent or claimed; with
    // 10 the claim goes on.
    if (game.RewardTickets() < price) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true, TICKET_OFFER_ORDER);
        return;
    }
    // The tickets are spent before the claim is made, so the redraw in Claimed comes after both.
    Tickets::SpendInPlaceOfAd(price, "Golden tools claimed in shop", GOLDEN_TOOLS_PLACEMENT,
                              {.placementReport = Tickets::Moment::BeforeSpend, .shopModule = EnumName(moduleType)});
    tools->Claim(GoldenToolsClaimType::Ticket);
    Claimed();
}
