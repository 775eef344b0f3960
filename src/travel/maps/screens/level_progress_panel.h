#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

namespace UI::Screens::LevelMapScreen {

/// The planet's title and progress, with a bar, on both map screens.
class LevelProgressPanel : public Component {
public:
    static constexpr float MaxProgressSize = 671;  ///< The bar's width at 100 %.

    void Setup() { RefreshProgress(); }
    void RefreshProgress();

    void Describe(Fields& fields) override;

private:
    Ref<Text> progressText;
    Ref<Image> progressBarFill;
};

}  // namespace UI::Screens::LevelMapScreen
