/*
 * Fills the event screen's list of activities, with a bar of today's progress on each card and a
 * countdown to the daily reset. The tab's Setup drives it: it shows the content, subscribes to
 * events, has the cards created once, then starts the countdown and hands each card its activity.
 * A card looks up its progress in the season manager and passes amount and cap on to its bar. If
 * the event is not active, or its state changes while the tab listens, a banner replaces the
 * content. Deactivation stops the countdown and ends the subscriptions.
 */
#include "season_events/ui/season_activity_tab.h"

#include "engine/animation/tween.h"
#include "engine/core/date_time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "persistence/records/season_event_save.h"
#include "platform/texts/texts.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/season_event_time_format.h"
#include "season_events/ui/season_currency_icon.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(ActivityProgressFill);
REGISTER_COMPONENT(SeasonActivityCard);
REGISTER_COMPONENT(SeasonActivityTab, SeasonTabContent);

namespace {

Ref<SeasonEventManager> Manager() {
    return SeasonEventManager::I;
}

/// A card's bar filling, in unscaled seconds.
constexpr float FILL_SECONDS = 0.65f, FILL_DELAY_SECONDS = 0.2f;

// Keeps what follows the last slash, so "Icons/Coin" gives the tag of "Coin". Without a slash
// rfind returns npos, and adding 1 wraps to 0, which keeps the whole name.
std::string SheetTag(const std::string& sheet) {
    return Labels::SpriteTag(sheet.substr(sheet.rfind('/') + 1));
}

}  // namespace

void ActivityProgressFill::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("fill", fill);
    fields("icon", icon);
    fields("progressText", progressText);
    fields("mainActivity", mainActivity);
}

// The text shows the raw numbers while the bar's share is held between 0 and 1: 130 of 120 reads
// "130/120" beside a bar that is just full.
void ActivityProgressFill::Setup(int current, int total) {
    progressText->SetText(Format("{0}/{1}", current, total));
    LoadSeasonCurrencyIcon(this, icon);
    // A cap of 0 fills nothing.
    const float share = total > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.f, 1.f) : 0.f;
    // From empty, rising to today's share.
    Tween::KillAll(fill);
    // Only the width restarts at 0; the height stays as laid out.
    fill->SetSizeDelta({0, fill->SizeDelta().y});
    // The width of `mainActivity` is the full length of the bar. With 30 of 120 and a width of
    // 400, the fill grows to 100.
    Tween::Size(fill, {mainActivity->Size().x * share, fill->SizeDelta().y}, FILL_SECONDS)
        .SetDelay(FILL_DELAY_SECONDS)
        .SetEase(Ease::OutExpo)
        .SetUnscaled();
}

void SeasonActivityCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("activityIcon", activityIcon);
    fields("questDescription", questDescription);
    fields("background", background);
    fields("availableBackground", availableBackground);
    fields("lockImage", lockImage);
    fields("completedActivitiy", completedActivitiy);
    fields("progressFill", progressFill);
    fields("infoPopup", infoPopup);
    fields("infoButton", infoButton);
    fields.Method("ShowInfo", &SeasonActivityCard::ShowInfo);
}

void SeasonActivityCard::ShowInfo() {
    infoPopup->Show();
}

// Cards are reused, so each call must set again whatever an earlier one may have changed. A null
// activity hides the card, and nothing else on it is touched.
void SeasonActivityCard::Setup(const EventActivity* activity) {
    if (!activity) {
        GetObject()->SetActive(false);
        return;
    }
    const Ref<SeasonEventManager> manager = Manager();
    // Cleared up front because the branch without progress never touches this mark.
    completedActivitiy->SetActive(false);
    const auto progress = manager->GetActivityProgress(activity->activitiyNameKey);
    GetObject()->SetActive(true);
    const SeasonActivityInfo info = manager->GetActivitiesData(activity->type);
    questDescription->SetText(info.activityDescriptionKey.empty() ? "" : Localize(info.activityDescriptionKey));
    if (info.activitySprite) activityIcon->SetSprite(info.activitySprite);
    infoButton->GetObject()->SetActive(!_isLocked);
    if (_isLocked) return;
    background->SetSprite(availableBackground);
    lockImage->SetActive(false);
    progressFill->GetObject()->SetActive(true);
    if (progress) {
        // The cap follows the premium flag kept with the progress; only an activity without
        // progress takes it from the manager's golden state below.
        const int cap = progress->premium ? activity->necessaryAmountPremium : activity->necessaryAmountFree;
        progressFill->Setup(progress->progress, cap);
        // Reaching the cap exactly counts as done: 50 of 50 swaps the activity's picture for the
        // completed mark.
        const bool done = progress->progress >= cap;
        activityIcon->GetObject()->SetActive(!done);
        completedActivitiy->SetActive(done);
    } else {
        progressFill->Setup(0, manager->IsGolden() ? activity->necessaryAmountPremium : activity->necessaryAmountFree);
        activityIcon->GetObject()->SetActive(true);
    }
}

void SeasonActivityTab::Describe(Fields& fields) {
    SeasonTabContent::Describe(fields);
    fields("panelContent", panelContent);
    fields("panelContentRect", panelContentRect);
    fields("viewPort", viewPort);
    fields("dayLeftLabel", dayLeftLabel);
    fields("dayLeftCountdown", dayLeftCountdown);
    fields("label", label);
    fields("infoLabel", infoLabel);
}

// Creates one card for each activity, on the first call only; later calls find the flag set and
// return. The event data must exist by then, which Setup checks before calling.
void SeasonActivityTab::Initialize() {
    if (std::exchange(_initialized, true)) return;
    for (std::size_t index = 0; index < Manager()->CurrentEventData()->Activities().size(); ++index) {
        _itemsSpawned.push_back(Instantiate(tabItemsTemplate, panelContent));
    }
}

// Also the handler of the event's state change. Nothing here brings the content back; that takes
// another Setup.
void SeasonActivityTab::SetInfoBanner() {
    viewPort->SetActive(false);
    label->GetObject()->SetActive(false);
    infoLabel->SetActive(true);
}

void SeasonActivityTab::OnDeactivated() {
    dayLeftCountdown->Stop();
    // The flag is cleared as it is read, so the handlers are removed once for each time they were
    // added, even if deactivation comes twice.
    if (std::exchange(_listening, false)) {
        EventManager::Events.OnSeasonEventChangeState.Remove(this, &SeasonActivityTab::SetInfoBanner);
        EventManager::Events.OnInternetAvailable.Remove(this, &SeasonActivityTab::ResumeDayTimer);
    }
}

void SeasonActivityTab::Setup() {
    const Ref<SeasonEventManager> manager = Manager();
    // Without event data the tab is left as it was, since the steps below read that data.
    if (!manager->CurrentEventData()) return;
    viewPort->SetActive(true);
    label->GetObject()->SetActive(true);
    infoLabel->SetActive(false);
    if (!std::exchange(_listening, true)) {
        EventManager::Events.OnSeasonEventChangeState.Add(this, &SeasonActivityTab::SetInfoBanner);
        EventManager::Events.OnInternetAvailable.Add(this, &SeasonActivityTab::ResumeDayTimer);
    }
    // The cards must exist before SetupItems, which walks the list filled here.
    Initialize();
    // The check comes after subscribing, so the tab listens even while it shows the banner.
    if (manager->EventStatus() != SeasonEventStatusType::Active) return SetInfoBanner();
    StartDayTimer();
    SetupItems();
    const std::string sheet = manager->CurrentEventData()->ResourceIconSpriteName();
    // The label waits for the sprite sheet that its tag names. The sheet's name is captured by
    // value because the callback can run after this method has returned.
    AssetManager::LoadSpriteAsset(sheet + ".asset",
                                  {this, [this, sheet](Asset<SpriteAsset>) {
                                       label->SetText(Localize("getBy", "<size=150%>" + SheetTag(sheet) + "</size>"));
                                   }});
}

void SeasonActivityTab::StartDayTimer() {
    if (ServerTimeKnown()) {
        StartTimer(GameManager::I->TicksTillMidnightFromEpoch(GameManager::I->ServerEpochTime()));
    } else {
        // Offline the next midnight would be that of 1 January 1970: the reset shows no time.
        dayLeftCountdown->Clear();
    }
}

void SeasonActivityTab::ResumeDayTimer() {
    // The connection can return while the banner is up, so the status is checked again before the
    // countdown starts.
    if (Manager()->EventStatus() == SeasonEventStatusType::Active) StartDayTimer();
}

void SeasonActivityTab::SetupItems() {
    const auto& activities = Manager()->CurrentEventData()->Activities();
    // Walks the cards, not the activities: with five cards and four activities, the fifth gets
    // null and hides.
    for (std::size_t index = 0; index < _itemsSpawned.size(); ++index) {
        _itemsSpawned[index]->GetComponent<SeasonActivityCard>()->Setup(index < activities.size() ? &activities[index]
                                                                                                  : nullptr);
    }
    // A third of a row for each card; hanging from its top edge, the countdown stays clear of a last row that is not
    // full as well.
    const float rows = static_cast<float>(_itemsSpawned.size()) / 3;
    const Ref<RectTransform> countdown = dayLeftLabel->GetRectTransform();
    // Six cards make 2 rows, so the countdown sits at -(2 * 370 + 240) = -980.
    countdown->SetAnchoredPosition({0, -rows * RowHeights - OffsetForDaysLeft});
    // The scrolled area grows to hold the countdown, so that a short view reaches it.
    const float foot = rows * RowHeights + OffsetForDaysLeft + countdown->Size().y;
    // The area only ever grows. With six cards and a countdown 60 high the foot is 1040, and an
    // area already 1200 high is left alone.
    if (panelContentRect->Size().y < foot) panelContentRect->SetSizeAlong(1, foot);
}

// Stops the earlier count first, so a restart replaces it. With no ticks left it stays stopped.
void SeasonActivityTab::StartTimer(std::int64_t ticksLeft) {
    dayLeftCountdown->Stop();
    if (ticksLeft < 1) return;
    dayLeftCountdown->SetWording(
        [](int seconds) { return Localize("dailyResets", SeasonEventTimeFormat::EventCountdown(seconds)); });
    // The integer division drops any part of a second before the conversion to double.
    dayLeftCountdown->CountFor(this, static_cast<double>(ticksLeft / TimeSpan::TICKS_PER_SECOND),
                               CountdownLabel::Ticking::Unscaled);
}
