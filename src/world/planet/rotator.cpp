/*
 * Registers the component and adds its spin settings to the element's fields.
 */
#include "world/planet/rotator.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(Rotator);

void Rotator::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("rotateData", rotateData);
}
