/*
 * Holds the screen's size, orientation, native resolution and render scale in one state for the
 * whole process, which the static methods read and write. Size and orientation are kept in step
 * from both sides: a new size picks an orientation that fits its shape, and a new orientation
 * swaps the sides. The render scale leaves the size alone and only affects `Resolution`.
 */
#include "engine/render/screen.h"

#include <utility>

namespace {

constexpr Vector2Int PHONE_SIZE{540, 1170};
constexpr float PHONE_HEIGHT_INCHES = 5.8f;

struct ScreenState {
    Vector2Int size = PHONE_SIZE;
    Screen::Orientation orientation = Screen::Orientation::Portrait;
    Vector2Int native = PHONE_SIZE;
    int refreshRate = 60;
    float renderScale = 1;
    bool keptAwake = false;
} state;

bool Upright(Screen::Orientation orientation) {
    return orientation == Screen::Orientation::Portrait || orientation == Screen::Orientation::PortraitUpsideDown ||
           orientation == Screen::Orientation::AutoRotation;
}

}  // namespace

int Screen::Width() {
    return state.size.x;
}

int Screen::Height() {
    return state.size.y;
}

Vector2 Screen::Size() {
    return state.size;
}

float Screen::Dpi() {
    // The longer side is taken, so a turn does not change the result: 1170 / 5.8 is about 202.
    return Math::Max(Width(), Height()) / PHONE_HEIGHT_INCHES;
}

void Screen::SetSize(int width, int height) {
    state.size = {Math::Max(width, 1), Math::Max(height, 1)};
    // An orientation that already agrees is kept, so `PortraitUpsideDown` or `AutoRotation`
    // survives a change to another upright size.
    if (IsPortrait() != Upright(state.orientation)) {
        state.orientation = IsPortrait() ? Orientation::Portrait : Orientation::LandscapeLeft;
    }
}

Screen::Orientation Screen::GetOrientation() {
    return state.orientation;
}

void Screen::SetOrientation(Orientation orientation) {
    state.orientation = orientation;
    if (IsPortrait() != Upright(orientation)) std::swap(state.size.x, state.size.y);
}

Vector2Int Screen::NativeResolution() {
    return state.native;
}

int Screen::RefreshRate() {
    return state.refreshRate;
}

void Screen::SetDisplay(Vector2Int nativeResolution, int refreshRate) {
    state.native = {Math::Min(nativeResolution.x, nativeResolution.y),
                    Math::Max(nativeResolution.x, nativeResolution.y)};
    state.refreshRate = refreshRate;
}

void Screen::SetResolution(int width, int height) {
    // The native y is the longer side, so either order of the arguments gives the same scale: 585
    // of 1170 is 0.5.
    state.renderScale = Math::Clamp(static_cast<float>(Math::Max(width, height)) / state.native.y, 0.25f, 1);
}

Vector2Int Screen::Resolution() {
    Vector2 scaled = Size() * state.renderScale;
    return {Math::Max(Math::RoundToInt(scaled.x), 1), Math::Max(Math::RoundToInt(scaled.y), 1)};
}

float Screen::RenderScale() {
    return state.renderScale;
}

bool Screen::KeptAwake() {
    return state.keptAwake;
}

void Screen::SetKeptAwake(bool awake) {
    state.keptAwake = awake;
}
