#pragma once

#include <string>
#include <vector>

class SceneObject;
struct AnimationClip;

/// Passes one event of a clip on: a name to the object's listeners, a call to its method. Logs what they throw.
void RaiseClipEvent(const std::string& text, SceneObject& object);

/// Adds the calls among a clip's events that would find no method from this object.
void ValidateClipEvents(const AnimationClip& clip, SceneObject& object, std::vector<std::string>& problems);
