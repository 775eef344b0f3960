#pragma once

#include "ui/popups/pop_up.h"

namespace UI::PopUps {

/// Offers to count earlier progress towards the achievements again, which restarts the game.
class RecalculateAchievementsPopUp : public ::PopUp {
public:
    void RecalculateButton();

    void Describe(Fields& fields) override;
};

}  // namespace UI::PopUps
