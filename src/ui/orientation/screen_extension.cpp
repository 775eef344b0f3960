/*
 * Folds the device orientations into portrait or landscape.
 */
#include "ui/orientation/screen_extension.h"

namespace UI::OrientationSwitch {

std::optional<SimplifiedOrientation> ScreenExtension::Simplify(Screen::Orientation orientation) {
    switch (orientation) {
        case Screen::Orientation::Portrait:
        case Screen::Orientation::PortraitUpsideDown:
        case Screen::Orientation::AutoRotation: return SimplifiedOrientation::Portrait;
        case Screen::Orientation::LandscapeLeft:
        case Screen::Orientation::LandscapeRight: return SimplifiedOrientation::Landscape;
    }
    // Reached only by a value outside the cases above. IsPortrait is then false, so
    // OrientationSimplified answers LandscapeLeft.
    return std::nullopt;
}

}  // namespace UI::OrientationSwitch
