/*
 * Drives two HUD pieces of the season event: the entry button with its countdown, and the card of
 * the running buff. The button's Setup checks the gates, picks a time by the event's status and
 * lets OnFrame count it down; at zero the manager is asked to check the state, and
 * OnSeasonEventChangeState leads back into Setup. Initialize has to come before Setup, which hides
 * the button without a manager and sizes it from the height stored there. The card decides nothing
 * about timing: it passes its Setup on to the player modifier and shows the time text it is given.
 */
#include "season_events/ui/season_event_button.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/effects/effect_records.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_data_cache.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "season_events/catalogue/season_events_data.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_player_modifier.h"
#include "season_events/manager/season_event_shop_manager.h"
#include "season_events/season_event_time_format.h"
#include "season_events/ui/season_buff.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(SeasonEventButton);
REGISTER_COMPONENT(SeasonEventModifierCard);

namespace {

Ref<SeasonEventManager> Manager() {
    return SeasonEventManager::I;
}

/// The saved state of the gate level: the current one as it stands, another as stored.
Shared<LevelSave> GateLevelSave(const std::string& levelId) {
    if (LevelManager::CurrentLevelId() == levelId) return SaveManager::I->CurrentLevel();
    // Null without a cache, which the gate below takes as not passed.
    return SaveDataCache::I ? SaveDataCache::I->GetLevelSave(levelId) : nullptr;
}

// A level without a save, or whose save holds no constructions at all, fails. Once there are some,
// a missing entry for the configured construction passes, and an entry that exists must be
// completed.
bool ConstructionGatePasses(const std::string& levelId) {
    const Shared<LevelSave> save = GateLevelSave(levelId);
    if (!save || save->Constructions().empty()) return false;
    const auto construction = save->Constructions().Find(Remotes::Config().seasonEventEnabledFromConstruction);
    return !construction || construction->completed;
}

}  // namespace

// Every condition has to hold, and the first that fails ends the check. The level record is looked
// up before the save because it supplies two different keys: `saveId` for the unlock test and `id`
// for the construction gate. A configured level that has no record keeps the button off.
bool SeasonEventButton::IsButtonEnabled() {
    const RemoteGameConfig& config = Remotes::Config();
    if (config.seasonEventsEnabled == 0) return false;
    const auto level = AssetManager::Repositories().levelRepository->Get(config.seasonEventEnabledFromLevel);
    if (!level || !SaveManager::I->Game()->LevelUnlocked(level->saveId)) return false;
    if (!IgnoreConstructionCheck && !ConstructionGatePasses(level->id)) return false;
    const Ref<SeasonEventManager> manager = Manager();
    if (!manager || manager->ForceEventDisable()) return false;
    return LevelManager::CurrentLevelId() != "Level0";
}

void SeasonEventButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("titleText", titleText);
    fields("timerText", timerText);
    fields("timerTitleText", timerTitleText);
    fields("noInternet", noInternet);
    fields("noInternetPopUp", noInternetPopUp);
    fields("rectTransform", rectTransform);
    fields("startsInHeightOffset", startsInHeightOffset);
    fields.Method("OpenEventPassScreenButton", &SeasonEventButton::OpenEventPassScreenButton);
    fields.Inspect("timeLeft", _timeLeft);
}

void SeasonEventButton::Initialize() {
    _eventManager = Manager();
    // Read once, before ShowTimerTitle first changes the size, so that later heights start from
    // the layout's own value and don't add up.
    _initialContentHeight = rectTransform->SizeDelta().y;
    EventManager::Events.OnSeasonEventChangeState.Add(this, &SeasonEventButton::Setup);
    EventManager::Events.OnInternetAvailable.Add(this, &SeasonEventButton::ShowConnection);
    EventManager::Events.OnInternetUnavailable.Add(this, &SeasonEventButton::ShowConnection);
}

void SeasonEventButton::Teardown() {
    EventManager::Events.OnSeasonEventChangeState.Remove(this, &SeasonEventButton::Setup);
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
}

// Serves both connection events: it reads the connection as it is now, so it doesn't matter which
// of the two called it.
void SeasonEventButton::ShowConnection() {
    noInternet->SetActive(!GameManager::I->InternetIsOn());
}

void SeasonEventButton::ShowTimerTitle(bool shown, const char* titleKey) {
    timerText->GetObject()->SetActive(true);
    timerTitleText->GetObject()->SetActive(shown);
    // A null key leaves the old wording in place, which is fine where the title is hidden as well.
    if (titleKey) timerTitleText->SetText(Localize(titleKey));
    Vector2 size = rectTransform->SizeDelta();
    // Always counted from the stored height: with a layout height of 100 and the offset of 30, the
    // button is 130 high with a title and 100 without one, however often the status changes.
    size.y = _initialContentHeight + (shown ? startsInHeightOffset : 0);
    rectTransform->SetSizeDelta(size);
}

void SeasonEventButton::Setup() {
    // Stopping the count along with hiding keeps OnFrame from going on with the time of an earlier
    // status.
    if (!IsButtonEnabled() || !_eventManager) {
        GetObject()->SetActive(false);
        _counting = false;
        return;
    }
    if (const auto gameplay = GameUI::I->GetGameplayScreen()) gameplay->TryOpenSeasonEventPopups();
    GetObject()->SetActive(true);
    ShowConnection();
    titleText->SetText(Localize("event"));
    const std::int64_t now = GameManager::I->ServerEpochTime();
    const SeasonPassEventDate& date = _eventManager->CurrentEventData()->eventDate;
    // Each status counts towards its own end: the close of the claim period, the end of the event,
    // or its start. Only the running event goes without a title over its time.
    switch (_eventManager->EventStatus()) {
        case SeasonEventStatusType::Postevent:
            ShowTimerTitle(true, "closesIn");
            _timeLeft = static_cast<float>(SeasonEventsData::GetClaimPeriodTimeLeft(now, date));
            break;
        case SeasonEventStatusType::Active:
            ShowTimerTitle(false, nullptr);
            _timeLeft = static_cast<float>(SeasonEventsData::GetTimeTillEventEnd(now, date));
            break;
        case SeasonEventStatusType::Preevent:
            ShowTimerTitle(true, "startsIn");
            _timeLeft = static_cast<float>(SeasonEventsData::GetTimeTillEvent(now, date));
            break;
        case SeasonEventStatusType::Disabled:
            // A disabled event also ends the listening, so further state changes don't run Setup
            // here until Initialize adds the listener again.
            EventManager::Events.OnSeasonEventChangeState.Remove(this, &SeasonEventButton::Setup);
            GetObject()->SetActive(false);
            _counting = false;
            return;
    }
    _counting = true;
    // A time that is already past would be negative, so it is shown as 0.
    timerText->SetText(SeasonEventTimeFormat::Short(static_cast<int>(std::max(0.f, _timeLeft))));
}

void SeasonEventButton::OnFrame() {
    if (!_counting || !_eventManager) return;
    if (_timeLeft > 0) {
        // Game time, so that the countdown stands still while the game is paused.
        _timeLeft -= Time::Delta();
        // Rounded up, so that 4.2 seconds read as 5 and 0 appears only when the time is really up.
        // The last step can overshoot, say from 0.01 to -0.006, and the lower bound keeps that at
        // 0.
        timerText->SetText(SeasonEventTimeFormat::Short(static_cast<int>(std::max(0.f, std::ceil(_timeLeft)))));
        return;
    }
    // The count stays on at zero, so the manager is asked again on each frame until Setup brings a
    // new time or stops the count.
    if (_eventManager->CurrentEventData()) _eventManager->CheckCurrentState();
}

void SeasonEventButton::OpenEventPassScreenButton() {
    if (!_eventManager) return;
    // The connection is tested before the status: offline, a tap gives the same notice whatever
    // the event is doing.
    if (!GameManager::I->InternetIsOn()) {
        noInternetPopUp->Show();
        return;
    }
    switch (_eventManager->EventStatus()) {
        case SeasonEventStatusType::Disabled: return;
        case SeasonEventStatusType::Preevent:
            GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::SeasonEventStartingPopup);
            return;
        // Reached by the active event and by the claim period after it, so rewards can still be
        // collected from the screen.
        default: GameUI::I->OpenScreen(GameScreenType::SeasonEventScreen); SoundManager::I->EventPassScreen();
    }
}

// The buff card.

void SeasonEventModifierCard::CardData::Describe(Fields& fields) {
    fields("cardSprite", cardSprite);
    fields("iconColor", iconColor);
}

void SeasonEventModifierCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("cardPanel", cardPanel);
    fields("title", title);
    fields("activeCard", activeCard);
    fields("activeCardIcon", activeCardIcon);
    fields("timer", timer);
    fields("label", label);
    fields("cardData", cardData);
    fields("buffPercent", buffPercent);
}

void SeasonEventModifierCard::Setup() {
    // Nothing is shown or hidden directly here; the modifier's check of its own state decides what
    // follows.
    if (const auto manager = Manager()) manager->PlayerModifier().CheckState();
}

void SeasonEventModifierCard::SetInactive() {
    cardPanel->SetActive(false);
    title->SetActive(false);
}

void SeasonEventModifierCard::SetTimer(const std::string& timeText) {
    timer->SetText(timeText);
}

// Shows the panel first and fills it afterwards, in two steps: the look, the percentage and a
// general label at once, then the buff's own icon and title when its record has loaded. Without a
// manager or a shop item for the current buff key, the panel and title are hidden again.
void SeasonEventModifierCard::SetActive() {
    cardPanel->SetActive(true);
    title->SetActive(true);
    timer->SetText("");
    label->SetText(Localize("booster"));
    const Ref<SeasonEventManager> manager = Manager();
    const EventShopItem* item = manager ? manager->ShopManager().GetShopItem(manager->CurrentBuffKey()) : nullptr;
    if (!item) {
        SetInactive();
        return;
    }
    using Data::Repositories::EffectsRepository::Effects::Records::ImmunityEffectRecord;
    using Data::Repositories::EffectsRepository::Effects::Records::PacifistEffectRecord;
    const std::string name = SeasonBuffRecordName(*item);
    const bool attribute = item->type == SeasonEventRewardType::Attribute;
    // Immunity and pacifist effects have no percentage to show, and neither has an item that is no
    // attribute and carries no effect.
    const bool showsPercent = attribute || (item->effect && !item->effect.As<ImmunityEffectRecord>() &&
                                            !item->effect.As<PacifistEffectRecord>());
    // An attribute gives the upper end of its value, an effect its single value; 0 stands in when
    // there is neither.
    const float value = attribute ? item->attribute.Value().max : item->effect ? item->effect->Value() : 0;
    AssetManager::LoadAsset<Data::ModifierInfoRecord>(Data::ModifierInfoRecord::AddressOf(name),
                                                      {this,
                                                       [this](Asset<Data::ModifierInfoRecord> record) {
                                                           // Without a record the card keeps the general label
                                                           // and the icon it had before.
                                                           if (!record) return;
                                                           activeCardIcon->SetSprite(record->icon);
                                                           label->SetText(Localize(record->title));
                                                       }},
                                                      false);
    if (!cardData.empty()) {
        const auto rarity = static_cast<std::size_t>(item->rarity);
        // A rarity beyond the table takes the first look: with three looks, rarity 2 uses the
        // third and rarity 3 falls back to index 0. The check above makes sure that index 0
        // exists.
        const CardData& look = cardData[rarity < cardData.size() ? rarity : 0];
        activeCard->SetSprite(look.cardSprite);
        activeCardIcon->SetColor(look.iconColor);
    }
    // Values are fractions, so 0.25 is written as 25. An empty text clears what an earlier buff
    // left.
    buffPercent->SetText(showsPercent ? Format("{0}%", value * 100) : "");
}
