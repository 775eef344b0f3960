#pragma once

#include "engine/scene/component.h"

/// Fades the pale preview of a site nearly away while the player's character stands in it or behind it, as seen from
/// the camera, so that the character is always seen; it comes back once the character is clear.
class GhostGivesWay : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void OnDeactivated() override;
    bool HidesPlayer() const;
    void SetAlpha(float alpha);

    float fadedAlpha = 0.15f;  ///< A share of the preview's own alpha, 0 to 1.
    float fadeSeconds = 0.2f;  ///< Of unscaled time.

    float _alpha = 1;
};
