/*
 * Instantiates Action<>, declared extern in its header, and SceneEvent<>.
 */
#include "engine/core/action.h"

#include "engine/core/scene_event.h"

template class Action<>;
template class SceneEvent<>;
