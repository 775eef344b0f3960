/*
 * GameUI's out-of-storage flag decides whether this opens: it is set before the pause, so a
 * repeated Open returns before Pause and leaves nothing for Hide to undo.
 */
#include "persistence/notice/cant_save_popup.h"

#include "engine/data/fields.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(CantSavePopup);

void CantSavePopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields.Method("Hide", &CantSavePopup::Hide);
}

void CantSavePopup::Open(bool onTop, int orderInLayer) {
    if (GameUI::I->OutOfStorageNotified()) return;
    GameUI::I->SetOutOfStorageNotified();
    GameManager::I->Pause();
    PopUp::Open(onTop, orderInLayer);
}

void CantSavePopup::Hide() {
    GameManager::I->Unpause();
    Close();
}
