/*
 * Keeps the active lights in one shared list, in order of activation. The last one counts, and
 * when it is deactivated the one activated before it takes over.
 */
#include "engine/render/light.h"

#include "engine/core/immortal.h"
#include "engine/data/fields.h"

REGISTER_COMPONENT(Light);

namespace {

std::vector<Ref<Light>>& ActiveLights() {
    return ProcessWide<std::vector<Ref<Light>>>();
}

}  // namespace

Ref<Light> Light::Current() {
    return ActiveLights().empty() ? nullptr : ActiveLights().back();
}

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("shadowStrength", shadowStrength);
}

void Light::OnActivated() {
    ActiveLights().push_back(this);
}

void Light::OnDeactivated() {
    std::erase(ActiveLights(), Ref(this));
}
