#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

class Component;
class ResourceOfferObject;
class SpecialOfferData;

/// The reward cards and reward flights of the shop's cards that sell a special offer.
namespace Shop::Modules::OfferRewards {

/// The first card shows the offer's tickets when it has any, the others its resources in order; cards beyond the last
/// reward are hidden, so that a remote record may shorten the rewards.
void Show(const std::vector<Ref<ResourceOfferObject>>& cards, const SpecialOfferData& offer);
/// Each of the offer's resources flies from a point of the interface to its header counter, once its sprite has
/// loaded and while `owner` exists.
void Fly(Component& owner, const SpecialOfferData& offer, Vector3 from);

}  // namespace Shop::Modules::OfferRewards
