// What the player owns, and the hash of the whole state.

#include "home/level/home_level.h"
#include "home/planet/home_planet.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "home/tutorial/tutorial_arrow.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "ui/core/game_ui.h"

namespace Playtest {

namespace {

SaveManager& Saves() {
    if (!SaveManager::I || !SaveManager::I->Game()) throw Failure("the saves are not loaded yet");
    return *SaveManager::I;
}

ResourceType ResourceNamed(std::string_view name) {
    const std::optional<ResourceType> type = ParseEnum<ResourceType>(name, true);
    if (!type) throw Failure(Format("'{0}' is no resource", name));
    return *type;
}

void Give(Session& session, const Line& line) {
    if (EqualsIgnoreCase(line.Text(0), "tickets")) {
        Saves().Game()->AddTickets(line.Integer(1), true);
    } else if (EqualsIgnoreCase(line.Text(0), "prestige")) {
        Saves().Prestige()->AddPrestige(line.Integer(1), true);
    } else {
        Saves().Resources()->AddResource(ResourceNamed(line.Text(0)), line.Integer(1),
                                         {.save = true, .refresh = true, .addToTotal = true});
    }
    session.Step();
}

/// Where the home planet's tutorial stands: 0 and 1 while it runs, 2 when it is done. On the home level its step
/// follows, and a finished tutorial frees the tiles and puts its arrows away, as its last step does.
void HomeStage(Session& session, const Line& line) {
    const int stage = line.Integer(0);
    Saves().Home()->SetTutorialStage(stage);
    HomeTutorialManager::CurrentStep = HomeTutorialManager::StepOfStage(stage);
    const Ref<HomeLevel> home = HomeLevel::Current();
    if (home && home->GetHomePlanet() && stage == HomeSave::TUTORIAL_STAGE_COMPLETED) {
        home->GetHomePlanet()->OpenTileSelection();
        if (const Ref<TutorialArrow> arrow = home->GetHomePlanet()->GetTutorialArrow()) arrow->Hide();
        if (GameUI::I && GameUI::I->GetTutorialArrow()) GameUI::I->GetTutorialArrow()->Hide();
    }
    session.Step();
}

std::string ReadHash(Session&, const std::string&) {
    std::string state;
    if (SaveManager::I && SaveManager::I->Game()) {
        for (SaveBase* record : Saves().Records()) state += WriteJson(record->Snapshot());
    }
    for (const Ref<SceneObject>& node : AllNodes()) {
        const Vector3 position = node->GetTransform()->Position();
        const Quaternion rotation = node->GetTransform()->Rotation();
        state += fmt::format("{} {} {} {} {} {} {} {};", node->IsActive(), position.x, position.y, position.z,
                             rotation.x, rotation.y, rotation.z, rotation.w);
    }
    return fmt::format("{:016x}", std::hash<std::string>{}(state));
}

const RegisterCommand GIVE("give KIND N", Give);
const RegisterCommand HOME_STAGE("home-stage STAGE", HomeStage);

const RegisterProbe HASH("hash", ReadHash);
const RegisterProbe RESOURCE("resource", [](Session&, const std::string& kind) {
    return ToText(Saves().Resources()->GetResourceAmount(ResourceNamed(kind)));
});
const RegisterProbe TICKETS("tickets",
                            [](Session&, const std::string&) { return ToText(Saves().Game()->RewardTickets()); });

}  // namespace

}  // namespace Playtest
