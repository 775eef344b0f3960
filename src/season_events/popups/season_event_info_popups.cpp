/*
 * Fills two season event popups from the current event's data: an info popup with a line per info
 * record, and an ended popup that counts down the claim time. Contents that depend on the event
 * are built in Initialize, while each Open replays the growing of the lines or restarts the
 * countdown. Pictures and the sprite sheet arrive later through load callbacks. With no current
 * event, the info popup has no lines and the ended popup counts from zero. Both buttons of the
 * ended popup save the shown flag before closing.
 */
#include "season_events/popups/season_event_info_popups.h"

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
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonEventInfoPopUpElement);
REGISTER_COMPONENT(SeasonEventInfoPopup, PopUp);
REGISTER_COMPONENT(SeasonEventEndedPopup, PopUp);

namespace {

constexpr int MAX_PARAMETERS = 5;

// The result can be empty, so the callers below test it before reading from it.
Shared<SeasonEventData> CurrentEvent() {
    return SeasonEventManager::I->CurrentEventData();
}

// Takes the part after the last slash, so "icons/event/coin" gives the tag for "coin". Without a
// slash rfind returns npos, and adding 1 wraps it to 0, which keeps the whole string.
std::string SheetTag(const std::string& sheet) {
    return Labels::SpriteTag(sheet.substr(sheet.rfind('/') + 1));
}

constexpr float SPIN_SECONDS = 1;  ///< Unscaled seconds per turn of a line's loading sign.

void LoadSprite(Tracked* owner, const std::string& address, Ref<Image> image) {
    AssetManager::LoadAsset<Sprite>(address,
                                    {owner,
                                     [image](Asset<Sprite> sprite) {
                                         // The image is tested here and not at the call, since it
                                         // may be gone by the time the load ends. A failed load
                                         // leaves the image as it was.
                                         if (sprite && image) image->SetSprite(sprite);
                                     }},
                                    false);
}

}  // namespace

// A line.

void SeasonEventInfoPopUpElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("icon", icon);
    fields("iconTransform", iconTransform);
    fields("infoText", infoText);
}

// The index and the record are stored first because ParseParameters and ParseColor read them from
// the fields. The spin starts before the load, so that a callback arriving at once finds a tween
// to kill; in the other order the finished picture would be left turning.
void SeasonEventInfoPopUpElement::Initialize(int index, const SeasonEventInfoElementRecord& record) {
    _index = ToText(index);
    _infoElementRecord = record;
    _idleRotation = Tween::LocalRotateBy(iconTransform, {0, 0, -360}, SPIN_SECONDS)
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::FOREVER)
                        .SetUnscaled();
    if (!record.spriteAddress.empty())
        AssetManager::LoadAsset<Sprite>(record.spriteAddress, {this, &SeasonEventInfoPopUpElement::SetSprite}, false);
    ParseParameters();
    ParseColor();
}

void SeasonEventInfoPopUpElement::SetSprite(Asset<Sprite> sprite) {
    // A picture that never comes leaves the sign spinning.
    if (!sprite) return;
    // Killing the tween leaves the transform at whatever angle it had reached, so the rotation is
    // zeroed to set the picture upright.
    _idleRotation.Kill();
    iconTransform->SetLocalEulerAngles(Vec3::ZERO);
    icon->SetSprite(sprite);
}

std::string SeasonEventInfoPopUpElement::ParseParameter(const std::string& value) {
    const Shared<SeasonEventData> event = CurrentEvent();
    // For a window from day 1 of month 12 to day 5 of month 1, the month names come from the keys
    // "shortMonthName12" and "shortMonthName1". Without an event the word "Date" itself is
    // returned.
    if (value != "Date" || !event) return value;
    const SeasonPassEventDate& date = event->EventDate();
    return Format("{0}.{1}-{2}.{3}", date.startDay, Localize("shortMonthName" + ToText(date.startMonth)), date.endDay,
                  Localize("shortMonthName" + ToText(date.endMonth)));
}

void SeasonEventInfoPopUpElement::ParseParameters() {
    // The index counts from zero, so the first record uses "seasonEventInfo0". Reordering the
    // records therefore pairs them with other texts.
    const std::string key = LocalizationKey + _index;
    const auto& parameters = _infoElementRecord.parameters;
    std::vector<std::string> values;
    for (const std::string& parameter : parameters) values.push_back(ParseParameter(parameter));
    std::string text;
    // Localize takes its values as separate arguments, so each count needs its own case. No
    // parameters, or more than five, select 0 and so the default: six values give the text with
    // none of them filled in. Raising MAX_PARAMETERS also needs a new case here.
    switch (parameters.empty() || parameters.size() > MAX_PARAMETERS ? 0 : values.size()) {
        case 1: text = Localize(key, values[0]); break;
        case 2: text = Localize(key, values[0], values[1]); break;
        case 3: text = Localize(key, values[0], values[1], values[2]); break;
        case 4: text = Localize(key, values[0], values[1], values[2], values[3]); break;
        case 5: text = Localize(key, values[0], values[1], values[2], values[3], values[4]); break;
        default: text = Localize(key); break;
    }
    infoText->SetText(text + "<br> ");
}

void SeasonEventInfoPopUpElement::ParseColor() {
    // A text colour that does not parse leaves the colour the text already had.
    if (const std::optional<Color> color = Color::Parse(_infoElementRecord.textColor)) infoText->SetColor(*color);
}

// The info popup.

void SeasonEventInfoPopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("scaleInCurve", scaleInCurve);
    fields("scaleInDuration", scaleInDuration);
    fields("delayBetweenScales", delayBetweenScales);
    fields("scaleInDelay", scaleInDelay);
    fields("infoElementTemplate", infoElementTemplate);
    fields("content", content);
    fields.Method("CloseButton", &SeasonEventInfoPopup::CloseButton);
}

// The lines are made once, here, and not at each opening. They are stored in record order, which
// Open relies on for its stagger.
void SeasonEventInfoPopup::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    const Shared<SeasonEventData> event = CurrentEvent();
    if (!event) return;
    const auto& records = event->InfoElementRecords();
    for (int index = 0; index < std::ssize(records); ++index) {
        const auto element = Instantiate(infoElementTemplate, content);
        element->Initialize(index, records[static_cast<std::size_t>(index)]);
        infoElements.push_back(element);
    }
}

void SeasonEventInfoPopup::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    for (int index = 0; index < std::ssize(infoElements); ++index) {
        const Ref<Transform> line = infoElements[static_cast<std::size_t>(index)]->GetTransform();
        // Tweens left from an earlier opening are ended first, or they would go on writing the
        // scale that is reset on the next line.
        Tween::KillAll(line);
        line->SetLocalScale(Vec3::ZERO);
        // With the header's default timings the third line, index 2, waits 0.2 + 0.1 * 2 = 0.4
        // seconds and is full size at 0.7.
        Tween::Scale(line, 1.0f, scaleInDuration)
            .SetEase(scaleInCurve)
            .SetDelay(scaleInDelay + delayBetweenScales * static_cast<float>(index))
            .SetUnscaled();
    }
}

// The ended popup.

void SeasonEventEndedPopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("eventBackground", eventBackground);
    fields("hintText", hintText);
    fields("descriptionCountdown", descriptionCountdown);
    fields("openEventButton", openEventButton);
    fields.Method("CloseButton", &SeasonEventEndedPopup::CloseButton);
    fields.Method("OpenEventPassButton", &SeasonEventEndedPopup::OpenEventPassButton);
}

void SeasonEventEndedPopup::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    const Shared<SeasonEventData> event = CurrentEvent();
    if (!event) return;
    LoadSprite(this, event->BackgroundSpriteName(), eventBackground);
    const std::string sheet = event->ResourceIconSpriteName();
    // The hint holds a sprite tag for this sheet, so it is written only once the load has reported
    // back. The callback ignores the asset it is given and writes the text either way.
    AssetManager::LoadSpriteAsset(sheet + ".asset",
                                  {this, [this, sheet](Asset<SpriteAsset>) {
                                       hintText->SetText(Localize("eventEndedLoseCurrencyHint", SheetTag(sheet)));
                                   }});
}

void SeasonEventEndedPopup::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    const Shared<SeasonEventData> event = CurrentEvent();
    // The time left is worked out anew at each opening from the server's clock, not the device's.
    const float left = event ? static_cast<float>(SeasonEventsData::GetClaimPeriodTimeLeft(
                                   GameManager::I->ServerEpochTime(), event->EventDate()))
                             : 0;
    // The wording is set before the count starts, so that the count has it from its first text on.
    descriptionCountdown->SetWording([](int seconds) {
        return Localize("eventEndedDescription",
                        "<color=yellow>" + SeasonEventTimeFormat::EventCountdown(seconds) + "</color>");
    });
    // The popup may already have been closed when the count ends, hence the test. This way of
    // closing leaves the shown flag unsaved, unlike the buttons.
    descriptionCountdown->CountFor(this, left, CountdownLabel::Ticking::Unscaled, {this, [this] {
                                                                                       if (Opened()) Close();
                                                                                   }});
}

void SeasonEventEndedPopup::Setup(bool showOpenEventButton) {
    openEventButton->SetActive(showOpenEventButton);
}

// Static, so the flag can be set without an instance of the popup.
void SeasonEventEndedPopup::SetEventEndedPopupShownSave() {
    const Shared<SeasonEventSave>& save = SaveManager::I->GetSeasonEventSave();
    save->SetEventEndedPopupShown(true);
    save->Save(true);
}

void SeasonEventEndedPopup::CloseButton() {
    SetEventEndedPopupShownSave();
    Close();
}

void SeasonEventEndedPopup::OpenEventPassButton() {
    SetEventEndedPopupShownSave();
    Close();
    GameUI::I->OpenScreen(GameScreenType::SeasonEventScreen);
}
