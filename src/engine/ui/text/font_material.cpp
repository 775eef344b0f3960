/*
 * Registers the font material as an asset and names its six fields for `Fields`.
 */
#include "engine/ui/text/font_material.h"

#include "engine/data/fields.h"

REGISTER_ASSET(FontMaterial);

void FontMaterial::Describe(Fields& fields) {
    fields("weight", weight);
    fields("outline", outline);
    fields("shadow", shadow);
    fields("outlineColor", outlineColor);
    fields("fontSize", fontSize);
    fields("color", color);
}
