/*
 * Ties an element's registration with its level to its life: Initialize registers it, and later
 * activation and deactivation add and remove it until Teardown drops the level. Resting is kept as
 * one bit per pass beside the level's own record.
 */
#include "world/level/level_element.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "world/level/level.h"

void LevelElement::Describe(Fields& fields) {
    fields("executionOrder", executionOrder);
    fields.Inspect("initialized", _initialized);
}

void LevelElement::Initialize(Ref<Level> level, Action<> onInitialized) {
    _level = level;
    level->AddLevelElement(this);
    // Set before the callback, which therefore finds the element registered and initialised.
    _initialized = true;
    onInitialized();
}

void LevelElement::OnActivated() {
    if (_initialized && _level) _level->AddLevelElement(this);
}

void LevelElement::OnDeactivated() {
    if (_initialized && _level) _level->RemoveLevelElement(this);
}

void LevelElement::Teardown() {
    _level = nullptr;
    _initialized = false;
}

void LevelElement::RestIn(ElementPass pass, double untilTravel) {
    if (!_level) return;
    _restingIn |= 1 << static_cast<int>(pass);
    _level->RestElement(*this, pass, untilTravel);
}

void LevelElement::WakeIn(ElementPass pass) {
    const int bit = 1 << static_cast<int>(pass);
    // Waking an element that does not rest in this pass ends here, without a call to the level.
    if (!(_restingIn & bit)) return;
    _restingIn &= ~bit;
    if (_level) _level->WakeElement(*this, pass);
}

void LevelElement::RaiseGuarded(const SceneEvent<>& event, std::string_view what) const {
    try {
        event.Raise();
    } catch (const std::exception& error) {
        Log::Error("{} event is broken ({} - {}). Exception: {}", what, _level ? _level->Name() : "", Name(),
                   error.what());
    }
}
