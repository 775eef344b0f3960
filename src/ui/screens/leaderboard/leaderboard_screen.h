#pragma once

#include "ui/core/game_screen.h"

class Text;

ENUM(LeaderboardGroupType, Default, Event);
ENUM(LeaderboardType, Global, Local, Friends);

/// The frame of a leaderboard: a title and the way back to the HUD.
class LeaderboardScreen : public GameScreen {
public:
    static constexpr char ACCENT_COLOR[] = "#ffe400";

    void Setup(LeaderboardGroupType groupType) { leaderboardGroupType = groupType; }
    void Exit();

    void Describe(Fields& fields) override;

private:
    Ref<Text> titleText;
    LeaderboardGroupType leaderboardGroupType = LeaderboardGroupType::Default;
    LeaderboardType leaderboardType = LeaderboardType::Global;
};
