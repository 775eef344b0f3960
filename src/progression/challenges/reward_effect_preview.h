#pragma once

#include "engine/core/ref.h"
#include "engine/scene/scene_entity.h"

class Orientation;
class PreviewScene;
class RectTransform;
class SceneObject;
namespace Qivra::UI::Elements {
struct PreviewSceneSettings;
}

/// Draws an effect alone into a texture of a rectangle's size, to stand behind a boosted reward card. Absent when no
/// preview scene is to be had. The caller gives the scene back with `GameUI::ReleasePreviewTexture`.
Ref<PreviewScene> CreateRewardEffectPreview(Ref<RectTransform> rect,
                                            const Qivra::UI::Elements::PreviewSceneSettings& settings,
                                            const Template<SceneObject>& effect, const Orientation& orientation);
