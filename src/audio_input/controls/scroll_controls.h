#pragma once

#include "audio_input/controls/controls_base.h"

class RectTransform;

/// A screen whose content the `Scroll` input mode moves.
class IScrollable {
public:
    virtual ~IScrollable() = default;

    virtual Ref<RectTransform> ViewportRect() const = 0;
    virtual Ref<RectTransform> ScrollContentRect() const = 0;
};

/// Scrolls the current screen's content up and down, with inertia after a flick.
class ScrollControls : public ControlsBase {
public:
    static constexpr float SENSITIVITY = 500;  ///< Canvas units per screen width.

    void Setup(Ref<ControlsManager> manager) override;
    /// Takes the content to move, and works out how far it can go.
    void Bind(const IScrollable& scrollable);

    void OnUpdate() override;
    void OnPressed(TouchData& touchData) override;
    void Holding(TouchData& touchData) override;
    void OnReleased(TouchData& touchData) override;

private:
    /// False when the position had to be clamped.
    bool MoveContent(float y);

    Ref<RectTransform> _content;
    float _contentDownPositionY = 0;  ///< The highest anchored position.
    float _contentUpPositionY = 0;    ///< The lowest.
    Vector2 _contentStartPosition;
    Vector2 _speed;
    bool _isInert = false;  ///< Gliding on after a flick.
};
