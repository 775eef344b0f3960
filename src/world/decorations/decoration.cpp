/*
 * Records which template and data a placed look came from, so that it can be returned to the right
 * pool, and resets its content to full scale.
 */
#include "world/decorations/decoration.h"

#include "engine/data/fields.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(Decoration);

void Decoration::Describe(Fields& fields) {
    fields("content", content);
}

void Decoration::Initialize(Template<Decoration> original, Asset<DecorationData> data) {
    _template = original;
    _data = std::move(data);
    content->SetLocalScale(Vec3::ONE);
}
