/*
 * Fills the detail panel for one quest slot: title, look, progress and the planet to travel to.
 * Show picks that planet and keeps it in _bestPlanet, which the travel button reads later. Titles
 * and sprites arrive through callbacks, so a running number, _serial, tells whether an answer
 * still belongs to the quest on display. It is raised when a quest is shown and when the quest
 * screen closes.
 */
#include "progression/quests/quest_info.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "characters/config/pawn_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/quests/quest_card.h"
#include "progression/quests/quest_collection.h"
#include "progression/quests/quest_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/level_repository.h"
#include "ui/core/game_ui.h"
#include "ui/previews/template_preview.h"

namespace Qivra::UI::Screens::QuestScreen {

REGISTER_COMPONENT(QuestInfo);

namespace {

using Data::Quests::QuestType;

QuestSystem::QuestManager& Manager() {
    return *QuestSystem::QuestManager::I;
}

// at() throws for an index outside the saved slots, so HasQuest has to be asked first, as Show
// does.
const QuestSave::QuestProgress& Slot(int index) {
    return *SaveManager::I->Quests()->CurrentQuests().at(index);
}

}  // namespace

void QuestInfo::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("infoContent", infoContent);
    fields("bestLocationContent", bestLocationContent);
    fields("bestLocationIcon", bestLocationIcon);
    fields("progressFill", progressFill);
    fields("infoResourceIcon", infoResourceIcon);
    fields("bestLocationTitle", bestLocationTitle);
    fields("infoTitle", infoTitle);
    fields("infoProgressLabel", infoProgressLabel);
    fields("templatePreview", templatePreview);
    fields.Method("TravelButtonPressed", &QuestInfo::TravelButtonPressed);
}

void QuestInfo::Setup() {
    // Raising the number makes loads that are still under way miss their check, so they change
    // nothing after the screen has closed.
    EventManager::UI.OnQuestScreenClose.Add(this, [this] {
        ++_serial;
        templatePreview->ReleasePreview();
    });
}

void QuestInfo::Teardown() {
    // The handler captures this, so it has to be gone before the component is.
    EventManager::UI.OnQuestScreenClose.RemoveOwner(this);
    Component::Teardown();
}

void QuestInfo::Show(int questIndex) {
    infoContent->SetActive(true);
    bestLocationContent->SetActive(true);
    templatePreview->ReleasePreview();
    // Cleared before the early return, so that the travel button cannot lead to the planet of the
    // quest shown before.
    _bestPlanet = {};
    if (!Manager().HasQuest(questIndex)) return;
    const QuestSave::QuestProgress& slot = Slot(questIndex);
    const auto& collection = *Manager().QuestCollection();
    std::string locationKey;
    if (slot.questType == QuestType::Delivery) {
        // HasQuest has already found the key in the table for this type, which is why the result
        // is used without a check here and in the hunt branch.
        const auto quest = collection.GetDeliveryQuestByKey(slot.name);
        infoTitle->SetText("");
        // One ahead, because _serial is raised further down in this method. A title that arrives
        // after another quest has been shown no longer matches and is dropped.
        const int titleSerial = _serial + 1;
        AssetManager::Assets().LoadResourceData(quest->ResourceType(),
                                                {this, [this, titleSerial](Asset<ResourceData> data) {
                                                     if (data && titleSerial == _serial)
                                                         infoTitle->SetText(Localize(data->title));
                                                 }});
        const auto& levels = AssetManager::Repositories().levelRepository;
        // Later matches overwrite earlier ones, so the furthest unlocked planet with the resource
        // wins. If the first and third levels carry it and the fourth is locked, the third is
        // kept. The walk ends at the first locked level, which relies on levels being unlocked in
        // sequence order.
        for (const std::string& levelId : LevelManager::I->GetLevelSequence().sequence) {
            const Shared<LevelEntity> entity = levels->Get(levelId);
            if (!entity) continue;
            if (!SaveManager::I->Game()->LevelUnlocked(entity->saveId)) break;
            const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLevelPlanetData(levelId);
            if (planet && std::ranges::find(planet->resources, quest->ResourceType()) != planet->resources.end()) {
                _bestPlanet = planet;
            }
        }
        locationKey = "deliveryLocationDescr";
    } else {
        const auto quest = collection.GetHuntQuestByKey(slot.name);
        infoTitle->SetText(Localize(quest->PawnData()->pawnName));
        // A hunt has one fixed planet, the one that also decides whether the quest can be drawn.
        _bestPlanet = AssetManager::Assets().GetLevelPlanetData(quest->PlanetStartId());
        locationKey = "huntLocationDescr";
    }
    ++_serial;
    ShowQuestLook(questIndex, infoResourceIcon, templatePreview, {.big = true, .animate = true}, this, _serial);

    // Read once, so that the label and the bar are worked out from the same requirement.
    const int requirement = Manager().GetQuestRequirement(questIndex);
    infoProgressLabel->SetText(ProgressText(slot.progress, requirement));
    progressFill->SetFillAmount(ProgressShare(slot.progress, requirement));

    // There may be no planet, for instance when no unlocked level carries the resource. The
    // location part is then hidden, and the travel button does nothing but click.
    bestLocationContent->SetActive(static_cast<bool>(_bestPlanet));
    if (!_bestPlanet) return;
    bestLocationTitle->SetText(Localize(locationKey, Localize(_bestPlanet->title)));
    // The callback needs the number as it is now; reading the member alone would compare it with
    // itself.
    const int serial = _serial;
    _bestPlanet->LoadSprite({this, [this, serial](Asset<Sprite> sprite) {
                                 if (!sprite || serial != _serial) return;
                                 for (const Ref<Image>& icon : bestLocationIcon) icon->SetSprite(sprite);
                             }});
}

// Neither the preview nor _serial is touched here. The next Show or the closing of the screen
// takes care of the preview.
void QuestInfo::Hide() {
    infoContent->SetActive(false);
    bestLocationContent->SetActive(false);
}

void QuestInfo::TravelButtonPressed() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    if (!_bestPlanet) return;
    const std::string current = LevelManager::CurrentLevelId();
    // Already on the right planet, so the gameplay screen is opened instead of changing the level.
    if (_bestPlanet->Id() == current) {
        GameUI::I->OpenScreen(GameScreenType::Gameplay);
        return;
    }
    Analytics::AnalyticsTracker::TrackTravel(_bestPlanet->Id(), current);
    GameManager::I->ChangeLevel(_bestPlanet->Id(), -1, 0);
}

}  // namespace Qivra::UI::Screens::QuestScreen
