/*
 * Announces an event and counts down to its start or its end, pausing the game while it is open.
 * Opening subscribes Setup to state changes and to the return of the connection, and each run of
 * Setup reads event, status and time afresh. When a countdown runs out the manager is asked to
 * check its state, and a resulting change event leads back into Setup. Closing resumes the game,
 * records which phase was shown and stops the preview.
 */
#include "season_events/popups/season_event_starting_popup.h"

#include "characters/pets/activate_pet_pop_up.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "season_events/catalogue/season_events_data.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/season_event_time_format.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonEventStartingPopup, PopUp);

namespace {

Ref<SeasonEventManager> Manager() {
    return SeasonEventManager::I;
}

}  // namespace

void SeasonEventStartingPopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields("timerText", timerText);
    fields("timerCountdown", timerCountdown);
    fields("grandPrizeName", grandPrizeName);
    fields("background", background);
    fields("petSkinPreview", petSkinPreview);
    fields("openEventPassButton", openEventPassButton);
    fields.Method("CloseButton", &SeasonEventStartingPopup::CloseButton);
    fields.Method("OpenEventPassButton", &SeasonEventStartingPopup::OpenEventPassButton);
}

void SeasonEventStartingPopup::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    _currentEventData = Manager()->CurrentEventData();
    // The clock goes before the time left from the next frame on, also when it arrives after the count began.
    AssetManager::LoadSpriteAsset(TimerSpriteAssetPath, {this, [this](Asset<SpriteAsset>) {
                                                             _timerSpriteLoaded = true;
                                                             timerCountdown->Rewrite();
                                                         }});
    if (!_currentEventData) return;
    AssetManager::LoadAsset<Sprite>(_currentEventData->BackgroundSpriteName(),
                                    {this,
                                     [this](Asset<Sprite> sprite) {
                                         if (sprite) background->SetSprite(sprite);
                                     }},
                                    false);
}

// Called again by the wording callback at each writing of the label, so the clock appears in a
// running count without restarting it.
std::string SeasonEventStartingPopup::TimerSpriteText() const {
    return _timerSpriteLoaded ? Labels::SpriteTag(TimerSpriteAssetName) + " " : "";
}

void SeasonEventStartingPopup::Open(bool onTop, int orderInLayer) {
    // A second Open would pause twice and add the listeners twice, while Close, guarded the same
    // way, unpauses once.
    if (Opened()) return;
    GameManager::I->Pause();
    EventManager::Events.OnSeasonEventChangeState.Add(this, &SeasonEventStartingPopup::Setup);
    // The time, left empty offline, comes back with the connection.
    EventManager::Events.OnInternetAvailable.Add(this, &SeasonEventStartingPopup::Setup);
    PopUp::Open(onTop, orderInLayer);
    SetupGrandPrize();
    Setup();
}

void SeasonEventStartingPopup::SetupGrandPrize() {
    const std::string pet = Manager()->GetPossiblePetAddress();
    // Named once it is known to be a pet: a grand prize of another kind names none.
    grandPrizeName->SetText("");
    if (pet.empty()) return;
    if (!_petPreviewLoader) _petPreviewLoader = MakeShared<UI::PopUps::ActivatePetPopUp::PetPreviewLoader>();
    AssetManager::Repositories().pet->Get(
        pet, {this, [this, pet](Shared<Data::Repositories::PetsRepository::PetEntity> entity) {
                  if (!entity) return;
                  grandPrizeName->SetText(Localize(pet));
                  // Run under a handle so that Close and OnDeactivated can stop a preview that is
                  // still loading.
                  _loadPreviewProcess.Run(
                      _petPreviewLoader->LoadPreview(petSkinPreview, entity, Manager()->GetPossibleCharacterAddress()));
              }});
}

void SeasonEventStartingPopup::Setup() {
    _currentEventData = Manager()->CurrentEventData();
    if (!_currentEventData) return;
    _eventStatus = Manager()->EventStatus();
    const bool active = _eventStatus == SeasonEventStatusType::Active;
    openEventPassButton->SetActive(active);
    titleText->SetText(Localize(_currentEventData->Key()));
    descriptionText->SetText(Localize(active ? "eventHasStartedLabel" : "eventWillStartIn"));
    if (!ServerTimeKnown()) {
        // Offline the server's time is 0, and the event's dates would be counted from 1970: no time is shown.
        timerCountdown->Clear();
        return;
    }
    const std::int64_t now = GameManager::I->ServerEpochTime();
    const int seconds = active ? SeasonEventsData::GetTimeTillEventEnd(now, _currentEventData->EventDate())
                               : SeasonEventsData::GetTimeTillEvent(now, _currentEventData->EventDate());
    // Setup can run while a count is going; the old one is stopped before a new length is set.
    timerCountdown->Stop();
    // Zero or less means the moment has been reached, and no count is begun.
    if (seconds < 1) return;
    timerCountdown->SetWording(
        [this](int left) { return TimerSpriteText() + SeasonEventTimeFormat::EventCountdown(left); });
    // Unscaled time keeps the count going while Open holds the game paused. For example, 90
    // seconds before the start it counts from 90, then calls CheckCurrentState; if that leads to
    // the change event with the status now Active, Setup starts the count to the end.
    timerCountdown->CountFor(this, seconds, CountdownLabel::Ticking::Unscaled,
                             {this, [] { Manager()->CheckCurrentState(); }});
}

void SeasonEventStartingPopup::Close() {
    if (!Opened()) return;
    GameManager::I->Unpause();
    const Shared<SeasonEventSave>& save = SaveManager::I->GetSeasonEventSave();
    // The status is the one from the last Setup: a popup opened before the start and closed after
    // the switch to Active marks only the started announcement. Two flags let each phase be
    // announced on its own.
    if (_eventStatus == SeasonEventStatusType::Active) {
        save->SetEventStartedPopupShown(true);
    } else {
        save->SetEventStartingPopupShown(true);
    }
    save->Save(true);
    PopUp::Close();
    // The loading process is killed before the preview is released, or it could go on filling a
    // preview already given up.
    _loadPreviewProcess.Kill();
    if (_petPreviewLoader) _petPreviewLoader->ReleasePreview();
}

void SeasonEventStartingPopup::OpenEventPassButton() {
    // Closing first unpauses the game and saves the shown flag before the other screen comes up.
    Close();
    GameUI::I->OpenScreen(GameScreenType::SeasonEventScreen);
}

void SeasonEventStartingPopup::OnDeactivated() {
    // Pairs with the Add calls in Open. The kill below repeats the one in Close for a popup that
    // is deactivated without being closed.
    EventManager::Events.OnSeasonEventChangeState.Remove(this, &SeasonEventStartingPopup::Setup);
    EventManager::Events.OnInternetAvailable.Remove(this, &SeasonEventStartingPopup::Setup);
    _loadPreviewProcess.Kill();
    PopUp::OnDeactivated();
}
