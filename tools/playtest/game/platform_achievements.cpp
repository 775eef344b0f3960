// The platform's achievements of the signed-in account.

#include "engine/core/text.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

/// `platform.achievement.ID`: the progress held, or "none"; `platform.banners`: how many unlock banners were shown.
std::string ReadPlatform(Session& session, const std::string& argument) {
    const auto& achievements = session.Services().achievements;
    if (argument == "banners") return ToText(achievements.BannersShown());
    constexpr std::string_view prefix = "achievement.";
    if (!argument.starts_with(prefix)) throw Failure("platform." + argument + " is not a probe");
    const std::optional<double> progress = achievements.Progress(argument.substr(prefix.size()));
    return progress ? ToText(*progress) : "none";
}

const RegisterProbe PLATFORM("platform", ReadPlatform);

}  // namespace

}  // namespace Playtest
