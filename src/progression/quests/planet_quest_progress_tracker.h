#pragma once

#include <string>
#include <vector>

#include "progression/quests/planet_quest_progress_card.h"

namespace Qivra::UI::Elements {

/// The quests of one planet card: a small card for each quest in progress that can be done on that planet.
class PlanetQuestProgressTracker : public Component {
public:
    void Setup(const std::string& levelKey);
    void RefreshTrackers();
    void ReleaseTextures();
    void HideAll();

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<PlanetQuestProgressCard>> progressCards;
    std::vector<ProgressCardGraphics> cardGraphics;
};

}  // namespace Qivra::UI::Elements
