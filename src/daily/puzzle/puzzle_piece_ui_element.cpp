/*
 * Flashes a cover away once its piece has landed and restores it whenever its object is activated
 * again. The animation ends by deactivating the object, so an opened cover stays hidden until
 * something activates it, which resets it.
 */
#include "daily/puzzle/puzzle_piece_ui_element.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"

REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::PuzzlePieceUIElement);

namespace UI::Screens::DailyPuzzleScreen {

void PuzzlePieceUIElement::Describe(Fields& fields) {
    fields("rectTransform", rectTransform);
    fields("splashImage", splashImage);
    fields("blinkImage", blinkImage);
}

void PuzzlePieceUIElement::Reset() {
    fadeAnimation.Kill();
    splashImage->SetAlpha(1);
    blinkImage->SetAlpha(0);
}

void PuzzlePieceUIElement::OpenPiece() {
    fadeAnimation.Kill();
    fadeAnimation = Tween::Sequence(this)
                        .AppendInterval(0.15f)
                        .Append(Tween::Fade(Ref<Graphic>(blinkImage), 0.8f, 0.1f))
                        .AppendCallback({this, [this] { splashImage->SetAlpha(0); }})
                        .Append(Tween::Fade(Ref<Graphic>(blinkImage), 0, 0.1f))
                        .AppendCallback({this, [this] { GetObject()->SetActive(false); }})
                        .SetUnscaled();
}

void PuzzlePieceUIElement::OnDeactivated() {
    // A flash cut short leaves the spot open.
    if (fadeAnimation.Active()) {
        fadeAnimation.Kill();
        splashImage->SetAlpha(0);
    }
}

}  // namespace UI::Screens::DailyPuzzleScreen
