/*
 * Sorts a level's elements into the passes whose interfaces they implement, and hands rests and
 * wakes to the right pass by the element's lifetime. `_registered` guards both ways: a second
 * `Add`, or a `Remove` of an element that is not registered, does nothing.
 */
#include "world/level/level_registry.h"

#include <limits>

void LevelRegistry::Add(Ref<LevelElement> element) {
    if (!element || !_registered.insert(element).second) return;
    element->_restingIn = 0;
    const int order = element->ExecutionOrder();
    levelElements.Add(element, order);
    // A cast to an interface that the element lacks gives null, which `OrderedPass::Add` ignores.
    setupElements.Add(element.As<ISetup>(), order);
    updateElements.Add(element.As<IUpdate>(), order);
    lateStepElements.Add(element.As<ILateStep>(), order);
    fixedStepElements.Add(element.As<IFixedStep>(), order);
}

void LevelRegistry::Remove(Ref<LevelElement> element) {
    if (_registered.erase(element) == 0) return;
    element->_restingIn = 0;
    levelElements.Remove(element);
    setupElements.Remove(element.As<ISetup>());
    updateElements.Remove(element.As<IUpdate>());
    lateStepElements.Remove(element.As<ILateStep>());
    fixedStepElements.Remove(element.As<IFixedStep>());
}

void LevelRegistry::Rest(const LevelElement& element, ElementPass pass, double until) {
    const Lifetime lifetime = element.GetLifetime();
    switch (pass) {
        case ElementPass::Update: return updateElements.Rest(lifetime, until);
        case ElementPass::LateStep: return lateStepElements.Rest(lifetime, until);
        case ElementPass::FixedStep: return fixedStepElements.Rest(lifetime, until);
    }
}

void LevelRegistry::Wake(const LevelElement& element, ElementPass pass) {
    // No measure is less than minus infinity, so the member counts as awake.
    Rest(element, pass, -std::numeric_limits<double>::infinity());
}
