#pragma once

#include <vector>

#include "shell/config/resource_type.h"

/// What the two inventory screens need to know of the kinds of resource.
namespace InventoryResources {

/// Those that get a card, in ascending order.
std::vector<ResourceType> ShownKinds();
bool FoundOnPlanet(ResourceType type);
int HeldAmount(ResourceType type);

/// The guide arrow needs the player's body to follow.
bool CanGuide();
void GuideTo(ResourceType type);
void StopGuiding();

}  // namespace InventoryResources
