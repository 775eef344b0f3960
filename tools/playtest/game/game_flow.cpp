// The game's state and its levels.

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/render/atmosphere.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/pools/pool_manager.h"

namespace Playtest {

namespace {

void GoToLevel(Session& session, const Line& line) {
    // The change of level is asked of a running game, so a game that is still loading is run until
    // it has started.
    if (!session.RunUntilStarted()) throw Failure("the game does not start");
    // Kept to tell the old game from the new one. The reference turns empty when that manager is
    // destroyed.
    const Ref<GameManager> before = GameManager::I;
    before->ChangeLevel(line.Text(0), -1);
    // GameStarted alone would hold at once, for the game that is being left. The old manager must
    // be gone first.
    if (!session.RunUntil([&] { return !before && Session::GameStarted(); }))
        throw Failure("the game does not restart");
    // A restart alone does not prove the arrival, as the game may have come up in another level.
    if (LevelManager::CurrentLevelId() != line.Text(0)) throw Failure("arrived in " + LevelManager::CurrentLevelId());
}

const RegisterCommand LEVEL("level ID", GoToLevel);

const RegisterProbe STARTED("started", [](Session&, const std::string&) { return ToText(Session::GameStarted()); });
const RegisterProbe STATE("state", [](Session&, const std::string&) {
    // The manager is only asked once the game has started; before that the state reads "Loading".
    return Session::GameStarted() ? EnumName(GameManager::I->CurrentGameState()) : "Loading";
});
/// `quality.level`, `quality.frameRate`, `quality.resolution` (a share of the native height) and `quality.fog` (where
/// the fog ends).
std::string ReadQuality(Session&, const std::string& what) {
    if (what == "level") return ToText(Quality::Current().level);
    if (what == "frameRate") return ToText(Quality::Current().targetFrameRate);
    if (what == "resolution") {
        const float share =
            static_cast<float>(Screen::Resolution().y) / static_cast<float>(Screen::NativeResolution().y);
        // Rounded to two decimals, so that a script can name the value: 720 of 1080 lines read as
        // 0.67.
        return ToText(std::round(share * 100) / 100);
    }
    if (what == "fog") return ToText(std::round(Atmosphere::Current().fogEndDistance));
    throw Failure("quality has level, frameRate, resolution and fog");
}

const RegisterProbe QUALITY("quality", ReadQuality);

/// `pools.copies`: the copies that all pools hold, handed out or not; `pools.surplus`: the most inactive copies that
/// any pool holds beyond its minimum.
std::string ReadPools(Session&, const std::string& what) {
    int copies = 0;
    // Starts at 0, so pools below their minimum do not count: 3 inactive copies with a minimum of
    // 5 change nothing, while 8 give a surplus of 3.
    int surplus = 0;
    for (const auto& pool : PoolManager::AllPools()) {
        copies += pool->ObjectCount();
        // The largest surplus of a single pool, not a sum, unlike the copies above.
        surplus = std::max(surplus, pool->InactiveCount() - pool->SizeMin());
    }
    if (what == "copies") return ToText(copies);
    if (what == "surplus") return ToText(surplus);
    throw Failure("pools has copies and surplus");
}

const RegisterProbe POOLS("pools", ReadPools);
const RegisterProbe CURRENT_LEVEL("level", [](Session&, const std::string&) { return LevelManager::CurrentLevelId(); });

}  // namespace

}  // namespace Playtest
