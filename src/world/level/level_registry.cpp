#include "world/level/level_registry.h"

void LevelRegistry::Add(Ref<LevelElement> element) {
    if (!element || !_registered.insert(element).second) return;
    const int order = element->ExecutionOrder();
    levelElements.Add(element, order);
    setupElements.Add(element.As<ISetup>(), order);
    updateElements.Add(element.As<IUpdate>(), order);
    lateStepElements.Add(element.As<ILateStep>(), order);
    fixedStepElements.Add(element.As<IFixedStep>(), order);
}

void LevelRegistry::Remove(Ref<LevelElement> element) {
    if (_registered.erase(element) == 0) return;
    levelElements.Remove(element);
    setupElements.Remove(element.As<ISetup>());
    updateElements.Remove(element.As<IUpdate>());
    lateStepElements.Remove(element.As<ILateStep>());
    fixedStepElements.Remove(element.As<IFixedStep>());
}
