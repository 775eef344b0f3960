// The open screen and popup, and the popups that no feature has to be set up for.

#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/canvas_scaler_orientation_listener.h"
#include "ui/popups/new_ui_pop_up.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/gameplay_button.h"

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

void Reward(Session&, const Line& line) {
    const int amount = ParseInt(line.Text(1)).value();
    PopUpManager& popUps = *GameUI::I->popPopUpManager;
    const auto type = ParseEnum<ResourceType>(line.Text(0));
    if (!type) {
        const Asset<Sprite> ticket = AssetManager::Assets().ticketSprite;
        popUps.OpenRewardPopUp(ticket, "Tickets", amount, SaveManager::I->Game()->RewardTickets(), ticket, 0);
        SaveManager::I->Game()->AddTickets(amount, false);
        return;
    }
    const int before = SaveManager::I->Resources()->GetResourceAmount(*type);
    SaveManager::I->Resources()->AddResource(*type, amount, {.save = true, .addToTotal = true});
    AssetManager::Assets().LoadResourceData(*type, {&popUps, [=, &popUps](Asset<ResourceData> data) {
                                                        popUps.OpenRewardPopUp(
                                                            data, amount, before,
                                                            Assets::Find<Sprite>(data->spriteReference.address), 0);
                                                    }});
}

void Announce(Session&, const Line& line) {
    const Ref<GameplayButton> button = GameUI::I->GetObject()->Find(line.Text(0))->GetComponent<GameplayButton>();
    GameUI::I->popPopUpManager->AddPopUpToSequence(
        PopUpType::NewUIPopUp, 0, {button, [button](Ref<PopUp> popUp) { popUp.As<NewUIPopUp>()->Setup(button); }});
}

/// A screen follows the orientation with the listeners that it had when it was set up; code that adds parts later hands
/// theirs to the screen's scaler, and so does this for what a script spawned.
void Adopt(Session& session, const Line& line) {
    const Ref<SceneObject> node = GetNode(line.Text(0));
    using namespace UI::OrientationSwitch;
    const auto scaler = node->GetComponentInParents<CanvasScalerOrientationListener>(true);
    if (!scaler) throw Failure(Format("no screen, popup or root above '{0}' follows the orientation", line.Text(0)));
    for (const Ref<IOrientationListener>& listener : node->GetComponentsInChildren<IOrientationListener>(true)) {
        if (listener.Get() != scaler.Get()) scaler->AddOrientationSensitivesChild(listener);
    }
    session.Step();
}

const RegisterCommand REWARD("reward KIND N", Reward);
const RegisterCommand ADOPT("adopt NODE", Adopt);
const RegisterCommand ANNOUNCE("announce NODE", Announce);
const RegisterProbe SCREEN("screen", OpenScreen);
const RegisterProbe POPUP("popup", OpenPopUps);

}  // namespace
}  // namespace Playtest
