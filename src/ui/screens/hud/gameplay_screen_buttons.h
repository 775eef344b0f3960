#pragma once

#include "engine/scene/component.h"
#include "ui/core/game_screen_type.h"

class GameplayButton;

/// Holds the HUD's feature buttons, and announces each when its feature is unlocked.
class GameplayScreenButtons : public Component {
public:
    void Initialize();
    /// Absent when the HUD has no button for that screen.
    Ref<GameplayButton> GetButtonData(GameScreenType screenType) const;

    void ShowLevelMapUnlocked() { Announce(GameScreenType::SimpleMap); }
    void ShowTilePassUnlocked() { Announce(GameScreenType::TilePass); }
    void ShowShopUnlocked() { Announce(GameScreenType::Shop); }
    void ShowDailyActivityUnlocked() { Announce(GameScreenType::DailyActivityScreen); }
    void ShowDailyPuzzle() { Announce(GameScreenType::DailyPuzzleScreen); }

    void Describe(Fields& fields) override;

private:
    void Announce(GameScreenType screenType);
    Routine AnnounceOnHud(Ref<GameplayButton> button);

    std::vector<Ref<GameplayButton>> gameplayButtons;
};
