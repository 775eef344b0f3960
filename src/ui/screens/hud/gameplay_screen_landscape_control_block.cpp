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
    fields("maxButtonsInFirstRow", maxButtonsInFirstRow).AtLeast(1);
    fields("crowdedScale", crowdedScale).Within(0.67f, 1);
}

void GameplayScreenLandscapeControlBlock::Setup() {
    const bool portrait = ScreenExtension::IsPortrait();
    const auto shown =
        std::ranges::count_if(buttons, [](const Ref<SceneObject>& button) { return button->IsActive(); });
    const bool crowded = !portrait && shown > 2 * maxButtonsInFirstRow;
    const int perRow = crowded ? maxButtonsInFirstRow + 1 : maxButtonsInFirstRow;
    GetTransform()->SetLocalScale(Vector3(crowded ? crowdedScale : 1.0f));
    int placed = 0;
    for (const auto& button : buttons) {
        if (!button->IsActive()) continue;
        const bool fitsFirstRow = portrait || placed < perRow;
        button->GetTransform()->SetParent(fitsFirstRow ? firstRow : secondRow, false);
        button->GetTransform()->SetAsFirstSibling();
        ++placed;
    }
}
