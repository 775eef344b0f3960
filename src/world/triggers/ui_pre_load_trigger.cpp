/*
 * Adds the preloading of a screen to what GenericTrigger does on entry: the base effects run
 * first, then GameUI, which has to exist by then, is given the screen type.
 */
#include "world/triggers/ui_pre_load_trigger.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(UIPreLoadTrigger);

void UIPreLoadTrigger::Describe(Fields& fields) {
    GenericTrigger::Describe(fields);
    fields("gameScreenType", gameScreenType);
}

void UIPreLoadTrigger::Enter(Ref<Pawn> pawn) {
    GenericTrigger::Enter(pawn);
    GameUI::I->PreLoadUI(gameScreenType);
}
