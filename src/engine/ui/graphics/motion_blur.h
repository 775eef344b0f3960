#pragma once

#include "engine/ui/ui_component.h"

/// Smears every picture below its node sideways, as if it rushed past; texts stay sharp. Disabled or at 0 it draws
/// sharp.
class MotionBlur : public UiComponent {
public:
    float Amount() const { return amount; }
    void SetAmount(float value) { amount = value < 0 ? 0 : value; }

    void Describe(Fields& fields) override;

private:
    float amount = 0;  ///< How far the smear reaches to each side, as a share of the picture's width.
};
