#pragma once

#include "shell/config/resource_type.h"
#include "ui/rewards/particle_settings.h"

// Both fly from the position of a node of the interface, and count the header up to the saved amount.

namespace ResourceFlyAnimator {

void Fly(ResourceFlySettings settings, ResourceType type);
/// The usual flight of a reward that has already been added to the save.
void Fly(ResourceType type, int amount, Vector3 from, Action<> onComplete = {},
         int maxParticles = ResourceFlySettings::DEFAULT_OBJECT_COUNT);

}  // namespace ResourceFlyAnimator

namespace TicketFlyAnimation {

void Fly(ResourceFlySettings settings);
/// The usual flight of tickets that have already been added to the save.
void Fly(int amount, Vector3 from, Action<> onComplete = {},
         int maxParticles = ResourceFlySettings::DEFAULT_OBJECT_COUNT);

}  // namespace TicketFlyAnimation
