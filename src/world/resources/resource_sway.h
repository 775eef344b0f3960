#pragma once

#include <cstddef>

#include "engine/core/ref.h"

class Resource;
class Transform;

/// The idle sway of full wood nodes: each node's content turns about its z axis along the shared looping curve. All
/// swaying nodes are stepped together once a frame; one that no camera on the screen can see is left as it is and
/// looked at again only every few frames, and sways on in step once it comes into view.
class ResourceSway {
public:
    /// Starts the node's sway, or starts it over, from the beginning of the curve.
    static void Start(Resource& node, Ref<Transform> content);
    /// Does nothing for a node that does not sway.
    static void Stop(Resource& node);
    static bool Swaying(const Resource& node);
    /// For a change of the node's layer, which decides whether a camera sees it.
    static void LayerChanged(const Resource& node);
    /// One frame of every node's sway.
    static void StepAll();

private:
    static void RemoveAt(std::size_t slot);
};
