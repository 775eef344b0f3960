/*
 * Writes the current planet's name and progress into a label and sizes a bar to match. Nothing
 * here listens for changes, so the panel shows the state of the last RefreshProgress call.
 */
#include "travel/maps/screens/level_progress_panel.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/math/scalar.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "travel/maps/trackers/progress_tracker.h"
#include "world/level/level.h"

namespace UI::Screens::LevelMapScreen {

REGISTER_COMPONENT(LevelProgressPanel);

void LevelProgressPanel::Describe(Fields& fields) {
    fields("progressText", progressText);
    fields("progressBarFill", progressBarFill);
}

void LevelProgressPanel::RefreshProgress() {
    const float progress =
        Managers::ProgressTracker::I ? Managers::ProgressTracker::I->GetCurrentLevelProgressPercentage(true) : 0;
    const Ref<Level> level = LevelManager::CurrentLevel;
    // The text key is the lower-case planet title plus "Title": a planet titled "Mars" looks up
    // "marsTitle".
    const std::string title =
        level && level->GetLevelPlanetData() ? Localize(ToLower(level->GetLevelPlanetData()->title) + "Title") : "";
    progressText->SetText(title + ": " + Managers::ProgressTracker::FormatPercentageFloat(progress));
    const Ref<RectTransform> bar = progressBarFill->GetRectTransform();
    // Only the width changes. The clamp keeps the bar in its frame: 0.5 gives 335.5, and 1.2 gives
    // 671, while the label gets the unclamped figure.
    bar->SetSize({Math::Clamp01(progress) * MaxProgressSize, bar->Size().y});
}

}  // namespace UI::Screens::LevelMapScreen
