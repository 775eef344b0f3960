#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "progression/quests/quest_type.h"

class Image;
class Sprite;
class Text;

namespace Qivra::UI::Elements {

class TemplatePreview;

/// The look of a planet card's quest of one type.
struct ProgressCardGraphics {
    Data::Quests::QuestType QuestType = Data::Quests::QuestType::Delivery;
    Color ProgressColor = Color::WHITE;
    Asset<Sprite> Background;

    void Describe(Fields& fields);
};

/// One quest on a planet card of the portal hub: its look and its progress in percent.
class PlanetQuestProgressCard : public Component {
public:
    void Setup(int questIndex, const ProgressCardGraphics& questGraphics, const std::string& levelKey);
    void RefreshProgress();
    void SetupQuestIcon();
    void ReleaseTexture();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    Ref<Image> icon;
    Ref<TemplatePreview> templatePreview;
    Ref<Image> background;
    Ref<Text> progressLabel;

    int _questIndex = 0;
    int _iconSerial = 0;
};

}  // namespace Qivra::UI::Elements
