#pragma once

#include <deque>

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "ui/core/game_screen_type.h"

/// A request for a screen.
struct ScreenData {
    GameScreenType screenType = GameScreenType::Gameplay;
    bool forced = false;  ///< Even when a screen of the type is current or queued.
    bool onTopOfCurrent = false;
    bool animate = true;
    Action<> onOpen;
    Action<> onPreOpen;
};

/// Shows requested screens one after another. The main menu, the HUD and the home editor do not wait their turn.
class ScreenManager : public Component {
public:
    void AddScreenToSequence(ScreenData screen);
    /// Gives up the request being waited for, if it is for this screen.
    void Abandon(GameScreenType type);

private:
    void PreEmpt(const ScreenData& screen);
    void StopSequence();
    void RemoveScreen();
    void ScreenSequence();
    Routine ShowQueuedScreens(int generation);

    std::deque<ScreenData> _currentScreenSequence;  ///< The head stays while its screen shows.
    bool _sequenceRunning = false;
    int _generation = 0;  ///< Of the showing routine that is wanted; an older one ends itself.
};
