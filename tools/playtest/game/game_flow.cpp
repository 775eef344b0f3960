// The game's state and its levels.

#include "playtest/registry.h"
#include "playtest/session.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"

namespace Playtest {

namespace {

void GoToLevel(Session& session, const Line& line) {
    if (!session.RunUntilStarted()) throw Failure("the game does not start");
    const Ref<GameManager> before = GameManager::I;
    before->ChangeLevel(line.Text(0), -1);
    if (!session.RunUntil([&] { return !before && Session::GameStarted(); }))
        throw Failure("the game does not restart");
    if (LevelManager::CurrentLevelId() != line.Text(0)) throw Failure("arrived in " + LevelManager::CurrentLevelId());
}

const RegisterCommand LEVEL("level ID", GoToLevel);

const RegisterProbe STARTED("started", [](Session&, const std::string&) { return ToText(Session::GameStarted()); });
const RegisterProbe STATE("state", [](Session&, const std::string&) {
    return Session::GameStarted() ? EnumName(GameManager::I->CurrentGameState()) : "Loading";
});
const RegisterProbe CURRENT_LEVEL("level", [](Session&, const std::string&) { return LevelManager::CurrentLevelId(); });

}  // namespace

}  // namespace Playtest
