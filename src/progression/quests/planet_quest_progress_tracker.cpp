/*
 * Hands the current quest slots to a planet's cards by position: card 0 gets slot 0, and so on.
 * Setup picks the look by quest type, while each card decides for itself whether it is shown on
 * this level. The other methods pass one call on to every card.
 */
#include "progression/quests/planet_quest_progress_tracker.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "progression/quests/quest_manager.h"

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(PlanetQuestProgressTracker);

void PlanetQuestProgressTracker::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressCards", progressCards);
    fields("cardGraphics", cardGraphics);
}

void PlanetQuestProgressTracker::Setup(const std::string& levelKey) {
    const Ref<QuestSystem::QuestManager> manager = QuestSystem::QuestManager::I;
    if (!manager || !manager->QuestsStarted()) {
        HideAll();
        return;
    }
    const auto& slots = SaveManager::I->Quests()->CurrentQuests();
    // Stops at the shorter list: four cards and three slots set up cards 0 to 2.
    for (int i = 0; i < std::ssize(progressCards) && i < std::ssize(slots); ++i) {
        const auto graphics = std::ranges::find(cardGraphics, slots[i]->questType, &ProgressCardGraphics::QuestType);
        // A type without an entry gets default graphics: a white label and no background of its
        // own. The temporary is enough, as the card's Setup keeps no reference to it.
        progressCards[i]->Setup(i, graphics != cardGraphics.end() ? *graphics : ProgressCardGraphics{}, levelKey);
    }
}

// Rewrites the percentages only; visibility, colours and icons change through Setup.
void PlanetQuestProgressTracker::RefreshTrackers() {
    for (const Ref<PlanetQuestProgressCard>& card : progressCards) card->RefreshProgress();
}

void PlanetQuestProgressTracker::ReleaseTextures() {
    for (const Ref<PlanetQuestProgressCard>& card : progressCards) card->ReleaseTexture();
}

void PlanetQuestProgressTracker::HideAll() {
    for (const Ref<PlanetQuestProgressCard>& card : progressCards) card->GetObject()->SetActive(false);
}

}  // namespace Qivra::UI::Elements
