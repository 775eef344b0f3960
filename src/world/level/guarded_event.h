#pragma once

#include <string_view>

#include "engine/core/scene_event.h"

class SceneEntity;

/// `LevelElement::RaiseGuarded` for an object of the current level that is no level element.
void RaiseInLevel(const SceneEvent<>& event, std::string_view what, const SceneEntity& raiser);
