/*
 * Keeps a process-wide list of the active drivers and advances them in the animation phase.
 * Activation appends a driver, deactivation leaves a null in its place, and the next `AdvanceAll`
 * closes the gaps before it advances anything.
 */
#include "engine/animation/animation_driver.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/engine.h"

namespace {

const FrameHook ADVANCE(FramePhase::Animation, AnimationDriver::AdvanceAll);

/// In the order of activation, with gaps where one has left.
struct ActiveDrivers : std::vector<AnimationDriver*> {};

}  // namespace

void AnimationDriver::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("speed", speed);
    fields("unscaled", unscaled);
    fields.Method("SetSpeed", &AnimationDriver::SetSpeed);
}

void AnimationDriver::OnActivated() {
    auto& drivers = ProcessWide<ActiveDrivers>();
    _listIndex = drivers.size();
    drivers.push_back(this);
}

// Erasing here would shift the other drivers' indices and disturb a running `AdvanceAll`.
void AnimationDriver::OnDeactivated() {
    ProcessWide<ActiveDrivers>()[_listIndex] = nullptr;
}

void AnimationDriver::AdvanceAll() {
    auto& drivers = ProcessWide<ActiveDrivers>();
    if (std::erase(drivers, nullptr) > 0) {
        for (std::size_t i = 0; i < drivers.size(); ++i) drivers[i]->_listIndex = i;
    }

    const float scaledDelta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();
    // Goes by index because an `Advance` may activate drivers, and the growing list can move its
    // storage.
    const auto advance = [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            AnimationDriver* driver = drivers[i];
            if (!driver) continue;
            // A negative speed counts as 0, so time never runs backwards.
            const float deltaTime = (driver->unscaled ? unscaledDelta : scaledDelta) * Math::Max(0, driver->speed);
            Guarded("An animation", [&] { driver->Advance(deltaTime); });
        }
    };
    // Drivers added during the second round wait for the next call.
    const std::size_t known = drivers.size();
    advance(0, known);
    // Those that the first round switched on would otherwise be drawn unposed.
    advance(known, drivers.size());
}
