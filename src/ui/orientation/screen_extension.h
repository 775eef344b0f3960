#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "engine/math/vector.h"
#include "engine/render/screen.h"

namespace UI::OrientationSwitch {

ENUM(SimplifiedOrientation, Portrait, Landscape);

/// How the screen is held.
namespace ScreenExtension {

inline constexpr Vector2 PortraitSize{1242, 2688};
inline constexpr Vector2 LandscapeSize{2688, 1242};

inline Screen::Orientation Orientation() {
    return Screen::GetOrientation();
}
inline void SetOrientation(Screen::Orientation orientation) {
    Screen::SetOrientation(orientation);
}
/// None for a value that names no orientation.
std::optional<SimplifiedOrientation> Simplify(Screen::Orientation orientation);
inline bool IsPortrait() {
    return Simplify(Orientation()) == SimplifiedOrientation::Portrait;
}
/// `Portrait` or `LandscapeLeft`.
inline Screen::Orientation OrientationSimplified() {
    return IsPortrait() ? Screen::Orientation::Portrait : Screen::Orientation::LandscapeLeft;
}

}  // namespace ScreenExtension

/// A component that the canvas scaler above it tells of the orientation.
class IOrientationListener {
public:
    virtual ~IOrientationListener() = default;
    virtual void OnOrientationChanged(Screen::Orientation orientation) = 0;
};

}  // namespace UI::OrientationSwitch

namespace ScreenExtension = UI::OrientationSwitch::ScreenExtension;
