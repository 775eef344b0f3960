#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;
class Text;

namespace UI::Elements {

/// Greys out the images and texts of an element.
class UIElementGrayscaleToggler : public Component {
public:
    /// Notes the texts' own colours and switches grey off.
    void Initialize();
    void Enable() { Toggle(true); }
    void Disable() { Toggle(false); }
    void Toggle(bool toggle);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Image>> images;
    std::vector<Ref<Text>> texts;
    Color textGrayColor{0.5f, 0.5f, 0.5f, 1};

    std::vector<Color> _textOriginalColors;
};

}  // namespace UI::Elements
