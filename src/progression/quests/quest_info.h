#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Image;
class LevelPlanetData;
class Text;

namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace Qivra::UI::Screens::QuestScreen {

/// The details of the selected quest, with the best planet for it and a way there.
class QuestInfo : public Component {
public:
    void Setup();
    void Show(int questIndex);
    void Hide();
    void TravelButtonPressed();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    Ref<SceneObject> infoContent;
    Ref<SceneObject> bestLocationContent;
    std::vector<Ref<Image>> bestLocationIcon;
    Ref<Image> progressFill;
    Ref<Image> infoResourceIcon;
    Ref<Text> bestLocationTitle;
    Ref<Text> infoTitle;
    Ref<Text> infoProgressLabel;
    Ref<Qivra::UI::Elements::TemplatePreview> templatePreview;

    Asset<LevelPlanetData> _bestPlanet;
    int _serial = 0;
};

}  // namespace Qivra::UI::Screens::QuestScreen
