// The open screen and popup.

#include "playtest/registry.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace Playtest {
namespace {

std::string OpenScreen(Session&, const std::string&) {
    return GameUI::I && GameUI::I->CurrentScreen() ? EnumName(GameUI::I->CurrentScreen()->Type()) : "None";
}

/// The names of all that are open, with commas between them.
std::string OpenPopUps(Session&, const std::string&) {
    if (!GameUI::I) return "None";
    std::string names;
    for (const auto& [type, popUp] : GameUI::I->popPopUpManager->PopUps()) {
        if (popUp && popUp->Opened()) names += (names.empty() ? "" : ",") + EnumName(type);
    }
    return names.empty() ? "None" : names;
}

const RegisterProbe SCREEN("screen", OpenScreen);
const RegisterProbe POPUP("popup", OpenPopUps);

}  // namespace
}  // namespace Playtest
