/*
 * Runs the season event's main screen: a header with progress, pet preview and countdown, over two
 * rows of tabs, one for each orientation. Open connects the listeners, fills the header and sets
 * up both rows; OnDeactivated disconnects them again. A tap on a tab goes through its row, which
 * disables the old tab before it activates the new one, and a turn of the screen copies the chosen
 * index from one row to the other. The countdown follows the event's status: a change of state or
 * a returning connection starts it afresh, and its end asks the manager to check the state.
 */
#include "season_events/ui/season_event_screen.h"

#include <cmath>

#include "characters/pets/activate_pet_pop_up.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "home/planet/home_planet.h"
#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "season_events/catalogue/season_events_data.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/popups/season_event_info_popups.h"
#include "season_events/season_event_time_format.h"
#include "season_events/ui/season_buff.h"
#include "season_events/ui/season_currency_icon.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview.h"
#include "ui/widgets/countdown_label.h"

REGISTER_BASE_COMPONENT(SeasonTabContent);
REGISTER_COMPONENT(SeasonEventTab);
REGISTER_COMPONENT(SeasonEventTabsModule);
REGISTER_COMPONENT(SeasonProgressBar);
REGISTER_COMPONENT(SeasonEventScreen, GameScreen);

namespace {

using UI::OrientationSwitch::ScreenExtension::Orientation;

/// Only the upright portrait counts here.
bool UprightPortrait() {
    return Orientation() == Screen::Orientation::Portrait;
}

constexpr Vector2 PORTRAIT_DOT_ACTIVE{30, 80}, PORTRAIT_DOT_INACTIVE{30, 30};
constexpr Vector2 LANDSCAPE_DOT_ACTIVE{240, 15}, LANDSCAPE_DOT_INACTIVE{240, -40};
// Taken off the label's height in Place, so it sets an inactive label 35 units lower in portrait.
constexpr float LABEL_LIFT = 35;
constexpr float INACTIVE_ICON_SCALE = 0.7f;
/// The header bar's fill, in unscaled seconds.
constexpr float FILL_SECONDS = 0.85f, FILL_DELAY_SECONDS = 0.35f;

void SetTextColor(const Ref<RectTransform>& label, Color color) {
    if (!label) return;
    if (const auto text = label->GetObject()->GetComponent<Text>()) text->SetColor(color);
}

}  // namespace

// The base of the tab contents.

void SeasonTabContent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("tabItemsTemplate", tabItemsTemplate);
}

// A tab.

void SeasonEventTab::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("index", index);
    fields("content", content);
    fields("icon", icon);
    fields("background", background);
    fields("label", label);
    fields("inactiveColor", inactiveColor);
    fields("activePositionPortraitOffset", activePositionPortraitOffset);
    fields("activePositionLandscapeOffset", activePositionLandscapeOffset);
    fields.Optional("breadcrumb", breadcrumb);
    fields.Method("Select", &SeasonEventTab::Select);
}

void SeasonEventTab::Setup(Ref<SeasonEventTabsModule> tabsModule) {
    _tabsModule = tabsModule;
}

void SeasonEventTab::Select() {
    // Goes through the row instead of activating itself, so that the tab shown before is disabled.
    // Before Setup has given the tab its row, a tap does nothing.
    if (_tabsModule) _tabsModule->EnableByIndex(index);
}

void SeasonEventTab::Activate(const Asset<Sprite>& backgroundSprite) {
    // An active tab is only placed anew: its content isn't set up a second time and no switch is
    // tracked.
    if (_isActive) return Place();
    Analytics::AnalyticsTracker::TrackSeasonEventTabSwitching(GetObject()->Name());
    const Ref<RectTransform> iconRect = icon->GetRectTransform();
    // The stored size is zero until Disable has run once, and applying it then would make the icon
    // vanish; the squared length tells the two cases apart.
    if (glm::dot(sizeOnInitialize, sizeOnInitialize) >= 1e-10f) iconRect->SetSizeDelta(sizeOnInitialize);
    // The content is switched on before its Setup, so that it is set up as an active object.
    content->GetObject()->SetActive(true);
    content->Setup();
    background->SetSprite(backgroundSprite);
    _isActive = true;
    icon->SetColor(Color::WHITE);
    SetTextColor(label, Color::WHITE);
    Place();
}

void SeasonEventTab::Disable(const Asset<Sprite>& backgroundSprite) {
    // The early return also protects the stored size: a second pass would read the shrunken icon
    // as the full one, taking 100 to 70 and then 70 to 49.
    if (!_isActive) return Place();
    const Ref<RectTransform> iconRect = icon->GetRectTransform();
    // Read while the icon still has its full size, for Activate to restore: 100 by 100 is stored
    // and the icon shrinks to 70 by 70.
    sizeOnInitialize = iconRect->SizeDelta();
    iconRect->SetSizeDelta(sizeOnInitialize * INACTIVE_ICON_SCALE);
    content->GetObject()->SetActive(false);
    background->SetSprite(backgroundSprite);
    _isActive = false;
    icon->SetColor(inactiveColor);
    SetTextColor(label, inactiveColor);
    Place();
}

// Remembers where the layout puts the icon and label, which is the active tab's place. They are
// read only once, before Place first moves them; a later reading would take an already shifted
// position as the base, and the tab would drift with each change.
void SeasonEventTab::TakeActivePlaces() {
    if (_activePlaces) return;
    _activePlaces = {icon->GetRectTransform()->AnchoredPosition(), label->AnchoredPosition()};
}

// Both rows of tabs follow every change of tab whatever the orientation, and the screen sets them up again when it
// turns, so each tab stands where its state asks in the orientation of now: an inactive one sits by its offset from
// the place of the active one, upright with its label lower, sideways with its label hidden.
void SeasonEventTab::Place() {
    TakeActivePlaces();
    const bool upright = UprightPortrait();
    const Vector2 offset = _isActive ? Vector2(0)
                           : upright ? activePositionPortraitOffset
                                     : activePositionLandscapeOffset;
    // Only an inactive tab in portrait lowers its label further; in landscape that label is
    // hidden, so its height doesn't matter.
    const Vector2 drop = !_isActive && upright ? Vector2(0, LABEL_LIFT) : Vector2(0);
    // Offsets are subtracted from the remembered place. With the icon at (100, 50), the label at
    // (100, 10) and an offset of (0, 20), an inactive portrait tab has its icon at (100, 30) and
    // its label at 10 - 20 - 35 = -45.
    icon->GetRectTransform()->SetAnchoredPosition(_activePlaces->icon - offset);
    label->SetAnchoredPosition(_activePlaces->label - offset - drop);
    label->GetObject()->SetActive(upright || _isActive);
    // The breadcrumb is an optional field, so a tab may have none. Its four places are fixed and
    // don't depend on the tab's offsets.
    if (breadcrumb)
        breadcrumb->SetAnchoredPosition(upright ? (_isActive ? PORTRAIT_DOT_ACTIVE : PORTRAIT_DOT_INACTIVE)
                                                : (_isActive ? LANDSCAPE_DOT_ACTIVE : LANDSCAPE_DOT_INACTIVE));
}

// A row of tabs.

void SeasonEventTabsModule::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("tabsArray", tabsArray);
    fields("activeBacground", activeBacground);
    fields("inactiveBackground", inactiveBackground);
}

// Searches by the tab's own index, not by its position in the array, so the array's order is free.
// With a duplicate index the first tab wins, and an unknown one gives null.
Ref<SeasonEventTab> SeasonEventTabsModule::TabOf(int tabIndex) const {
    for (const auto& tab : tabsArray) {
        if (tab && tab->Index() == tabIndex) return tab;
    }
    return nullptr;
}

void SeasonEventTabsModule::Setup(int defaultIndex) {
    // Everything is disabled first, so that the chosen tab goes through the whole of Activate,
    // content setup included, even if it was active before. The others are placed for the present
    // orientation on the way.
    DisableAll();
    for (const auto& tab : tabsArray) tab->Setup(this);
    // An index of -1 means no preference and keeps the tab that was chosen last.
    EnableByIndex(defaultIndex == -1 ? _currentActive : defaultIndex);
}

void SeasonEventTabsModule::EnableByIndex(int tabIndex) {
    // The old tab goes first, also when it is the one asked for: choosing the current tab again
    // disables it and then sets its content up anew.
    DisableByIndex(_currentActive);
    if (const auto tab = TabOf(tabIndex)) tab->Activate(activeBacground);
    // Stored even when no tab has this index; in that case the row is left with no active tab.
    _currentActive = tabIndex;
}

void SeasonEventTabsModule::DisableByIndex(int tabIndex) {
    if (const auto tab = TabOf(tabIndex)) tab->Disable(inactiveBackground);
}

void SeasonEventTabsModule::DisableAll() {
    for (const auto& tab : tabsArray) tab->Disable(inactiveBackground);
}

// The header's bar.

void SeasonProgressBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("background", background);
    fields("fillProgress", fillProgress);
    fields("nextLevel", nextLevel);
    fields("experience", experience);
    fields("resourceIcon", resourceIcon);
}

void SeasonProgressBar::Setup() {
    _eventManager = SeasonEventManager::I;
    // Added at each Setup and taken off in OnDeactivated, so the bar follows level-ups only while
    // it is on show.
    EventManager::Events.OnSeasonLevelUp.Add(this, &SeasonProgressBar::UpdateProgress);
    LoadSeasonCurrencyIcon(this, resourceIcon);
    // The bar fills from empty at each opening.
    Tween::KillAll(fillProgress);
    // Only the width is emptied; the height belongs to the layout and is carried through each
    // change.
    fillProgress->SetSizeDelta({0, fillProgress->SizeDelta().y});
    UpdateProgress();
}

void SeasonProgressBar::OnDeactivated() {
    EventManager::Events.OnSeasonLevelUp.Remove(this, &SeasonProgressBar::UpdateProgress);
}

// Works out the bar from the total collected, not from the amount within the level. With 100 per
// level, 250 collected and level 2, the share is (250 - 200) / 100 = 0.5, the text reads 250/300
// and the next level is shown as 4.
void SeasonProgressBar::UpdateProgress() {
    if (!_eventManager) _eventManager = SeasonEventManager::I;
    const auto& event = _eventManager->CurrentEventData();
    if (!event) return;
    const int perLevel = event->ResourcesForLevel();
    const int collected = _eventManager->TotalAmount();
    const int level = _eventManager->CurrentLevel();
    // A currency per level of 0 fills nothing.
    const float share =
        perLevel > 0 ? static_cast<float>(collected - level * perLevel) / static_cast<float>(perLevel) : 0;
    // The share is held between 0 and 1, so a total beyond the next level's need fills the bar and
    // never runs past its background.
    const Vector2 size{background->Size().x * std::clamp(share, 0.f, 1.f), fillProgress->SizeDelta().y};
    // A fill still under way is stopped first, or two tweens would set the same size; the new one
    // starts from the width reached so far.
    Tween::KillAll(fillProgress);
    Tween::Size(fillProgress, size, FILL_SECONDS).SetDelay(FILL_DELAY_SECONDS).SetEase(Ease::OutExpo).SetUnscaled();
    experience->SetText(Format("{0}/{1}", collected, perLevel * (level + 1)));
    // Levels count from 0 but are shown from 1, so the level after the current one is written as
    // `level + 2`.
    nextLevel->SetText(Format("{0}", level + 2));
}

// The screen.

void SeasonEventScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("tabsPortrait", tabsPortrait);
    fields("tabsLandscape", tabsLandscape);
    fields("defaultOpennedTabIndex", defaultOpennedTabIndex);
    fields("progressBar", progressBar);
    fields("petName", petName);
    fields("petSkinPreview", petSkinPreview);
    fields("background", background);
    fields("timeLeftObject", timeLeftObject);
    fields("timeLeft", timeLeft);
    fields("timeLeftCountdown", timeLeftCountdown);
    fields("eventTimeFinishedObject", eventTimeFinishedObject);
    fields("eventFinishedLabel", eventFinishedLabel);
    fields("eventFinishedTimeLeft", eventFinishedTimeLeft);
    fields("eventFinishedCountdown", eventFinishedCountdown);
    fields("eventTitle", eventTitle);
    fields("buffIcon", buffIcon);
    fields.Method("CloseScreen", &SeasonEventScreen::CloseScreen);
    fields.Method("GetMoreCurrency", &SeasonEventScreen::GetMoreCurrency);
    fields.Method("OpenInfoPopUp", &SeasonEventScreen::OpenInfoPopUp);
}

void SeasonEventScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    _eventManager = SeasonEventManager::I;
    // Taken once here and used by every later opening; only the countdown's status and the
    // progress bar ask the manager again.
    _currentEventData = _eventManager->CurrentEventData();
}

void SeasonEventScreen::Open(bool animate) {
    GameScreen::Open(animate);
    EventManager::Events.OnSeasonEventChangeState.Add(this, &SeasonEventScreen::SetTimerBasedOnStatus);
    // The header's time, left empty offline, comes back with the connection.
    EventManager::Events.OnInternetAvailable.Add(this, &SeasonEventScreen::SetTimerBasedOnStatus);
    EventManager::UI.OnOrientationChanged.Add(this, &SeasonEventScreen::KeepTabsInStep);
    // The listeners above are connected even without an event, and OnDeactivated removes them in
    // either case. The header and tabs are left alone then.
    if (!_currentEventData) return;
    GameUI::I->resourcePanel->Show(true, 3);
    GameUI::I->resourcePanel->Refresh(ResourceType::EventCoin);
    buffIcon->Initialize();
    eventTitle->SetText(Localize(_currentEventData->Key()));
    AssetManager::LoadAsset<Sprite>(_currentEventData->BackgroundSpriteName(),
                                    {this,
                                     [this](Asset<Sprite> sprite) {
                                         if (sprite) background->SetSprite(sprite);
                                     }},
                                    false);
    SetupPreview();
    progressBar->Setup();
    tabsPortrait->Setup(defaultOpennedTabIndex);
    // Both rows are prepared, not just the visible one, so that a turn of the screen finds the
    // other ready.
    tabsLandscape->Setup(defaultOpennedTabIndex);
    SetTimerBasedOnStatus();
    const Shared<SeasonEventSave>& save = SaveManager::I->GetSeasonEventSave();
    // The information opens by itself only until the flag is set. It is saved right after the
    // popup is queued, so the next opening doesn't show it again.
    if (!save->EventInfoPopupShown()) {
        OpenInfoPopUp();
        save->SetEventInfoPopupShown(true);
        save->Save(true);
    }
}

void SeasonEventScreen::SetupPreview() {
    const std::string pet = _eventManager->GetPossiblePetAddress();
    // Named once it is known to be a pet: a grand prize of another kind names none.
    petName->SetText("");
    if (pet.empty()) return;
    // Created before the pet is requested, because the callback takes a missing loader as a sign
    // to stop.
    _petPreviewLoader = MakeShared<UI::PopUps::ActivatePetPopUp::PetPreviewLoader>();
    AssetManager::Repositories().pet->Get(
        pet, {this, [this, pet](Shared<Data::Repositories::PetsRepository::PetEntity> entity) {
                  if (!entity || !_petPreviewLoader) return;
                  petName->SetText(Localize(pet));
                  // The loading runs as a process of the screen's own, so that Teardown can end it
                  // midway.
                  _loadPreviewProcess.Run(_petPreviewLoader->LoadPreview(petSkinPreview, entity,
                                                                         _eventManager->GetPossibleCharacterAddress()));
              }});
}

// Stops both countdowns before it looks at the status, since the one that was running may belong
// to the status just left. The claim period and the running event each show their own objects and
// hide the other's; a disabled or coming event starts no countdown and leaves the objects as they
// were.
void SeasonEventScreen::SetTimerBasedOnStatus() {
    timeLeftCountdown->Stop();
    eventFinishedCountdown->Stop();
    switch (_eventManager->EventStatus()) {
        case SeasonEventStatusType::Postevent:
            eventTimeFinishedObject->SetActive(true);
            eventFinishedLabel->SetActive(true);
            eventFinishedTimeLeft->GetObject()->SetActive(true);
            timeLeftObject->SetActive(false);
            timeLeft->GetObject()->SetActive(false);
            SetDayLeft();
            break;
        case SeasonEventStatusType::Active:
            eventFinishedLabel->SetActive(false);
            eventFinishedTimeLeft->GetObject()->SetActive(false);
            eventTimeFinishedObject->SetActive(false);
            timeLeftObject->SetActive(true);
            timeLeft->GetObject()->SetActive(true);
            SetDayLeft();
            break;
        case SeasonEventStatusType::Disabled:
        case SeasonEventStatusType::Preevent: break;
    }
}

void SeasonEventScreen::SetDayLeft() {
    const bool claimPeriod = _eventManager->EventStatus() == SeasonEventStatusType::Postevent;
    if (!ServerTimeKnown()) {
        // Offline the server's time is 0, and the event's dates would be counted from 1970: no time is shown.
        (claimPeriod ? eventFinishedCountdown : timeLeftCountdown)->Clear();
        return;
    }
    const std::int64_t now = GameManager::I->ServerEpochTime();
    const int secondsLeft = claimPeriod ? SeasonEventsData::GetClaimPeriodTimeLeft(now, _currentEventData->EventDate())
                                        : SeasonEventsData::GetTimeTillEventEnd(now, _currentEventData->EventDate());
    // Shared by the two ways a time can run out: already over on arrival, or counted down to its
    // end.
    const Action<> ended(this, [this] { _eventManager->CheckCurrentState(); });
    // With less than a second left no count is started, and the manager checks the state at once.
    if (secondsLeft < 1) return ended();
    // The status that a change restarts the countdown for decides the label and its wording.
    const std::string prefix = claimPeriod ? Localize(_additionalText) + " <sprite index=0> " : "<sprite index=0> ";
    const Ref<CountdownLabel> countdown = claimPeriod ? eventFinishedCountdown : timeLeftCountdown;
    // The prefix is captured by value, because the wording is called during the count, long after
    // this method has returned.
    countdown->SetWording([prefix](int seconds) { return prefix + SeasonEventTimeFormat::EventCountdown(seconds); });
    // Unscaled time keeps the label in step with the server's clock even when the game's time is
    // slowed or stopped.
    countdown->CountFor(this, secondsLeft, CountdownLabel::Ticking::Unscaled, ended);
}

// The row seen before the turn holds the player's last choice, so its index is read first: turning
// to portrait takes it from the landscape row, any other turn from the portrait row. Both are then
// set up in full, which also moves every tab to its place for the new orientation. Reading after
// the first Setup could return an index that was just overwritten.
void SeasonEventScreen::KeepTabsInStep(Screen::Orientation orientation) {
    const bool portrait = orientation == Screen::Orientation::Portrait;
    const int index = (portrait ? tabsLandscape : tabsPortrait)->CurrentActive();
    tabsPortrait->Setup(index);
    tabsLandscape->Setup(index);
}

void SeasonEventScreen::GetMoreCurrency() {
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::SeasonEventPassBuyLevelsPopup);
}

// The same button explains the event while it runs and sums it up afterwards; in the claim period
// the ended popup is set up by a callback, once the queue hands over the popup.
void SeasonEventScreen::OpenInfoPopUp() {
    PopUpManager& popups = *GameUI::I->popPopUpManager;
    if (_eventManager->SeasonEvents()->EventStatus() == SeasonEventStatusType::Postevent) {
        popups.AddPopUpToSequence(PopUpType::SeasonEventEndedPopup, PopUpManager::DEFAULT_DELAY,
                                  {this, [](Ref<PopUp> popUp) { popUp.As<SeasonEventEndedPopup>()->Setup(false); }});
    } else {
        popups.AddPopUpToSequence(PopUpType::SeasonEventInfoPopup);
    }
}

void SeasonEventScreen::CloseScreen() {
    // Records the level the player has now seen, before the screen is left.
    _eventManager->SetLastScreenLevel(_eventManager->CurrentLevel());
    EventManager::Events.OnSeasonEventBuffStart.Raise();
    // The header's models and their scene go back with the screen; the next opening loads them anew.
    if (_petPreviewLoader) _petPreviewLoader->ReleasePreview();
    // Returns to where the player came from: the home editor if it is in use, else the gameplay
    // screen.
    GameUI::I->OpenScreen(HomePlanet::Editing() ? GameScreenType::HomeEditor : GameScreenType::Gameplay);
}

// The counterpart of Open: each listener added there is removed here, so a closed screen isn't
// called by state, connection or orientation changes. The countdowns stop first, and the base
// class finishes last.
void SeasonEventScreen::OnDeactivated() {
    timeLeftCountdown->Stop();
    eventFinishedCountdown->Stop();
    EventManager::Events.OnSeasonEventChangeState.Remove(this, &SeasonEventScreen::SetTimerBasedOnStatus);
    EventManager::Events.OnInternetAvailable.Remove(this, &SeasonEventScreen::SetTimerBasedOnStatus);
    EventManager::UI.OnOrientationChanged.Remove(this, &SeasonEventScreen::KeepTabsInStep);
    GameScreen::OnDeactivated();
}

void SeasonEventScreen::Teardown() {
    timeLeftCountdown->Stop();
    eventFinishedCountdown->Stop();
    // Ends a preview load still under way, so that it doesn't go on working with a screen that is
    // being torn down.
    _loadPreviewProcess.Kill();
}
