#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Image;
class RectTransform;

namespace UI::Screens::DailyPuzzleScreen {

/// The cover of one of the 20 spots; a placed piece flashes it away.
class PuzzlePieceUIElement : public Component {
public:
    void OpenPiece();
    /// Shows the cover whole, without its flash.
    void Reset();
    Ref<RectTransform> RectTransform() const { return rectTransform; }

    void Describe(Fields& fields) override;

private:
    void OnActivated() override { Reset(); }
    void OnDeactivated() override;

    Ref<::RectTransform> rectTransform;
    Ref<Image> splashImage;
    Ref<Image> blinkImage;
    Tween fadeAnimation;
};

}  // namespace UI::Screens::DailyPuzzleScreen
