#pragma once

#include "ui/popups/pop_up.h"

/// Announces the home planet once and takes the player there.
class HomePlanetReleasedPopUp : public PopUp {
public:
    static constexpr const char* LevelKey = "LevelHome";
    static constexpr int SpawnPointIndex = 0;

    void TravelButtonPressed();

    void Describe(Fields& fields) override;
};
