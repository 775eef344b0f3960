/*
 * Lends out pooled preview scenes, each with a render texture of its own, and prepares objects to
 * be shown in them. `_previews` holds the scenes on loan and `_previewIndex` sets where the next
 * one stands, so every scene must come back through ReleasePreviewTexture.
 */
#include "ui/core/game_ui.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/object_ext.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/preview_scene.h"

namespace {

constexpr Vector3 FIRST_PREVIEW_POSITION{1000, 1000, 0};
constexpr Vector3 PREVIEW_STEP{0, 20, 0};

}  // namespace

Ref<PreviewScene> GameUI::GetPreviewTexture(Vector2 size, const Qivra::UI::Elements::PreviewSceneSettings& settings) {
    const Ref<PreviewScene> scene =
        previewSceneTemplate ? PoolManager::Spawn<PreviewScene>(previewSceneTemplate) : nullptr;
    if (!scene) {
        Log::Error("preview is null");
        if (!previewSceneTemplate) Log::Error("previewPrefab is null");
        return nullptr;
    }
    Transform& rig = *scene->GetTransform();
    rig.SetParent(previewHolder, false);
    rig.SetLocalScale(Vec3::ONE);
    rig.SetLocalRotation(Quat::IDENTITY);
    // Scenes stand 20 apart to stay out of each other's view: the first at a height of 1000, the
    // third at 1040.
    rig.SetLocalPosition(FIRST_PREVIEW_POSITION + PREVIEW_STEP * static_cast<float>(_previewIndex++));

    // At least one pixel each way, even for a size of zero.
    scene->Initialize(MakeShared<RenderTexture>(std::max(1, Math::ToInt(size.x)), std::max(1, Math::ToInt(size.y))),
                      settings);
    _previews.push_back(scene);
    return scene;
}

void GameUI::ReleasePreviewTexture(Ref<PreviewScene> scene) {
    // A scene that is not on loan, such as one released twice, is ignored and does not enter the
    // pool again.
    if (std::erase(_previews, scene) == 0) return;
    // Places are reused only when no scene is left, since a lower index could still be occupied.
    if (_previews.empty()) _previewIndex = 0;
    scene->GetRenderTexture()->Release();
    PoolManager::Return(previewSceneTemplate, scene);
}

Ref<PreviewObject> GameUI::ConvertToPreviewObject(Ref<SceneObject> instance) {
    SceneObjectExt::SetLayerRecursive(instance, Layers::Index("UIPreview"));
    // Kinematic bodies stay where the preview puts them instead of falling.
    for (const Ref<Rigidbody>& body : instance->GetComponentsInChildren<Rigidbody>(true)) body->SetKinematic(true);
    return instance->AddComponent<PreviewObject>();
}
