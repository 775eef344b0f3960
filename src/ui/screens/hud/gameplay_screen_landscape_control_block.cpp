#include "ui/screens/hud/gameplay_screen_landscape_control_block.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/orientation/screen_extension.h"

REGISTER_COMPONENT(GameplayScreenLandscapeControlBlock);

void GameplayScreenLandscapeControlBlock::Describe(Fields& fields) {
    fields("buttons", buttons);
    fields("firstRow", firstRow);
    fields("secondRow", secondRow);
    fields("maxButtonsInFirstRow", maxButtonsInFirstRow);
}

void GameplayScreenLandscapeControlBlock::Setup() {
    int placed = 0;
    for (const auto& button : buttons) {
        if (!button->IsActive()) continue;
        const bool fitsFirstRow = ScreenExtension::IsPortrait() || placed < maxButtonsInFirstRow;
        button->GetTransform()->SetParent(fitsFirstRow ? firstRow : secondRow, false);
        button->GetTransform()->SetAsFirstSibling();
        ++placed;
    }
}
