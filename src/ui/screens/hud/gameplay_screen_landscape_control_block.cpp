/*
 * Setup counts the active buttons, gets a scale and a row capacity from ArrangementFor, and deals
 * the buttons into the rows in list order. It keeps no state between calls, so it has to run again
 * after a button or the orientation changes.
 */
#include "ui/screens/hud/gameplay_screen_landscape_control_block.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/orientation/screen_extension.h"

REGISTER_COMPONENT(GameplayScreenLandscapeControlBlock);

void GameplayScreenLandscapeControlBlock::Describe(Fields& fields) {
    fields("buttons", buttons);
    fields("firstRow", firstRow);
    fields("secondRow", secondRow);
    fields("thirdRow", thirdRow);
    fields("maxButtonsInFirstRow", maxButtonsInFirstRow).AtLeast(1);
    fields("maxButtonsUpright", maxButtonsUpright).AtLeast(1);
    fields("crowdedScale", crowdedScale).Within(0.67f, 1);
    fields("packedScale", packedScale).Within(0.67f, 1);
}

// With the defaults, sideways: 8 buttons keep full size at 4 a row, 10 shrink to 0.8 at 5 a row,
// and 11 go to 0.67 if there is a third row.
GameplayScreenLandscapeControlBlock::Arrangement GameplayScreenLandscapeControlBlock::ArrangementFor(bool portrait,
                                                                                                     int shown) const {
    if (portrait) return {shown > maxButtonsUpright ? crowdedScale : 1.0f, shown};
    if (shown <= 2 * maxButtonsInFirstRow) return {1.0f, maxButtonsInFirstRow};
    const int crowdedPerRow = maxButtonsInFirstRow + 1;
    if (shown <= 2 * crowdedPerRow || !thirdRow) return {crowdedScale, crowdedPerRow};
    return {packedScale, crowdedPerRow};
}

void GameplayScreenLandscapeControlBlock::Setup() {
    const bool portrait = ScreenExtension::IsPortrait();
    const auto shown = static_cast<int>(
        std::ranges::count_if(buttons, [](const Ref<SceneObject>& button) { return button->IsActive(); }));
    const Arrangement arrangement = ArrangementFor(portrait, shown);
    GetTransform()->SetLocalScale(Vector3(arrangement.scale));
    std::vector<Ref<Transform>> rows{firstRow, secondRow};
    if (thirdRow) rows.push_back(thirdRow);
    int placed = 0;
    for (const auto& button : buttons) {
        if (!button->IsActive()) continue;
        // Clamped to the last row, which takes the overflow: without a third row, button index 10
        // at 5 a row gives 2 and lands in row 1. The AtLeast(1) limits keep the divisor above
        // zero.
        const auto row = std::min<std::size_t>(portrait ? 0 : placed / arrangement.perRow, rows.size() - 1);
        button->GetTransform()->SetParent(rows[row], false);
        button->GetTransform()->SetAsFirstSibling();
        ++placed;
    }
}
