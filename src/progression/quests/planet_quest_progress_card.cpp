/*
 * Shows or hides a small card for one quest slot and fills it with a percentage and a picture.
 * Setup stores the slot index and decides on visibility; the other calls read the slot again
 * through that index, so Setup must come first. Icon requests carry a serial that rises with each
 * new request or release, which lets late results be dropped.
 */
#include "progression/quests/planet_quest_progress_card.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "progression/quests/quest_card.h"
#include "progression/quests/quest_manager.h"
#include "ui/previews/template_preview.h"

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(PlanetQuestProgressCard);

namespace {

using Status = QuestSave::QuestStatus;

// May be null, so callers test the result before using it.
QuestSystem::QuestManager* Manager() {
    return QuestSystem::QuestManager::I.Get();
}

}  // namespace

void ProgressCardGraphics::Describe(Fields& fields) {
    fields("QuestType", QuestType);
    fields("ProgressColor", ProgressColor);
    fields("Background", Background);
}

void PlanetQuestProgressCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("icon", icon);
    fields("templatePreview", templatePreview);
    fields("background", background);
    fields("progressLabel", progressLabel);
}

void PlanetQuestProgressCard::Teardown() {
    ReleaseTexture();
    Component::Teardown();
}

void PlanetQuestProgressCard::Setup(int questIndex, const ProgressCardGraphics& questGraphics,
                                    const std::string& levelKey) {
    _questIndex = questIndex;
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    // Order matters: the manager test guards the location call, and the bounds test guards the
    // slot access.
    const bool shown = Manager() && questIndex < std::ssize(slots) && slots[questIndex]->status == Status::InProgress &&
                       Manager()->RightQuestLocation(questIndex, levelKey);
    GetObject()->SetActive(shown);
    if (!shown) return;
    progressLabel->SetColor(questGraphics.ProgressColor);
    // Graphics without a background leave the sprite that the card already has.
    if (questGraphics.Background) background->SetSprite(questGraphics.Background);
    RefreshProgress();
    SetupQuestIcon();
}

void PlanetQuestProgressCard::RefreshProgress() {
    if (!Manager()) return;
    const int requirement = Manager()->GetQuestRequirement(_questIndex);
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    const int progress = _questIndex < std::ssize(slots) ? slots[_questIndex]->progress : 0;
    const float ratio = Screens::QuestScreen::ProgressShare(std::min(progress, requirement), requirement);
    // The cast drops the fraction: 199 of 200 gives 0.995 and reads 99%.
    progressLabel->SetText(std::to_string(static_cast<int>(ratio * 100)) + "%");
}

void PlanetQuestProgressCard::SetupQuestIcon() {
    ++_iconSerial;
    templatePreview->ReleasePreview();
    // ShowQuestLook uses the manager without a null test, so a missing one has to stop here. The
    // serial has already risen, so an older icon request is dropped all the same.
    if (!Manager() || !Manager()->HasQuest(_questIndex)) return;
    Screens::QuestScreen::ShowQuestLook(_questIndex, icon, templatePreview, {}, this, _iconSerial);
}

void PlanetQuestProgressCard::ReleaseTexture() {
    ++_iconSerial;
    if (templatePreview) templatePreview->ReleasePreview();
}

}  // namespace Qivra::UI::Elements
