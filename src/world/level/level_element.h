#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/scene_event.h"
#include "engine/scene/component.h"
#include "world/level/element_interfaces.h"

class Level;

/// The base of everything that is placed in a level. It is inert until `Initialize`; from then on the level runs it in
/// the passes whose interfaces it implements, for as long as it is enabled.
class LevelElement : public Component, public virtual IExecutableElement {
public:
    /// Registers the element and calls back. An override must get here, now or later, or else remove the element from
    /// the level: the level's set-up waits for it. It is called on inactive elements too.
    virtual void Initialize(Ref<Level> level, Action<> onInitialized = {});

    Ref<Level> GetLevel() const { return _level; }
    bool Initialized() const { return _initialized; }
    int ExecutionOrder() const override { return executionOrder; }

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// May run twice, as the level also calls it on its placed elements when it goes.
    void Teardown() override;

    /// For an element that needs its level before it reaches the base `Initialize`.
    void SetLevel(Ref<Level> level) { _level = level; }
    /// For a pooled element, which is initialised anew for each use.
    void MarkUninitialized() { _initialized = false; }

    /// Leaves one of the level's passes, for an element whose hook there would do nothing until something happens to
    /// it: the pass passes over it until `WakeIn`, or until the level's player has travelled as far as `untilTravel`
    /// (`Level::PlayerTravel`). The element keeps its place in the pass's order, and joining the passes again wakes it.
    void RestIn(ElementPass pass, double untilTravel = std::numeric_limits<double>::infinity());
    /// Cheap for an element that is not resting there.
    void WakeIn(ElementPass pass);

    /// Raises an event and logs a failing listener. `what` is like "Pickup's OnCompleted".
    void RaiseGuarded(const SceneEvent<>& event, std::string_view what) const;

private:
    friend class Level;
    friend class LevelRegistry;

    int executionOrder = 0;

    Ref<Level> _level;
    bool _initialized = false;
    std::uint8_t _restingIn = 0;  ///< A bit for each `ElementPass` that it has been sent to rest in since it joined.
};
