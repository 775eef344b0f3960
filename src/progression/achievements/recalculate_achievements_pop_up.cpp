/*
 * Registers the pop-up and offers its button handler by name; the handler closes the pop-up and
 * then starts the additive retroactive update on the achievement manager.
 */
#include "progression/achievements/recalculate_achievements_pop_up.h"

#include "engine/data/fields.h"
#include "progression/achievements/achievement_manager.h"

namespace UI::PopUps {

REGISTER_COMPONENT(RecalculateAchievementsPopUp);

void RecalculateAchievementsPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields.Method("RecalculateButton", &RecalculateAchievementsPopUp::RecalculateButton);
}

void RecalculateAchievementsPopUp::RecalculateButton() {
    // Closing comes before the update, which restarts the game.
    Close();
    Qivra::Achievements::AchievementManager::I->ExecuteAdditiveRetroactiveUpdate();
}

}  // namespace UI::PopUps
