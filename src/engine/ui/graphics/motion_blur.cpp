/*
 * Registers the component and exposes its amount and setter through Fields.
 */
#include "engine/ui/graphics/motion_blur.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(MotionBlur);

void MotionBlur::Describe(Fields& fields) {
    fields("amount", amount);
    fields.Method("SetAmount", &MotionBlur::SetAmount);
}
