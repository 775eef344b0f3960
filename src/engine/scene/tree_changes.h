#pragma once

#include <cstdint>

/// A count of the changes to the scene's tree that a search for components can see.
namespace TreeChanges {

/// Grows whenever any object becomes active or inactive in its hierarchy, is linked under another or unlinked, moves
/// among its siblings, or gains or loses a component: while it stays, every search for components up or down the tree
/// finds what it found, in the same order.
std::uint64_t Count();
/// Each place that changes one of those calls this.
void Note();

}  // namespace TreeChanges
