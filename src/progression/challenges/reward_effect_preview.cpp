/*
 * Places a new instance of an effect in a preview scene sized to the given rectangle and starts
 * its particle systems.
 */
#include "progression/challenges/reward_effect_preview.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/animation/orientation.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/preview_scene.h"

Ref<PreviewScene> CreateRewardEffectPreview(Ref<RectTransform> rect,
                                            const Qivra::UI::Elements::PreviewSceneSettings& settings,
                                            const Template<SceneObject>& effect, const Orientation& orientation) {
    const Ref<PreviewScene> scene = GameUI::I->GetPreviewTexture(rect->Size(), settings);
    // Checked before anything is instantiated, so a refusal leaves no stray effect object behind.
    if (!scene) return nullptr;
    const Ref<SceneObject> instance = Instantiate(Ref<SceneObject>(effect));
    const Ref<PreviewObject> previewObject = GameUI::ConvertToPreviewObject(instance);
    previewObject->Initialize(scene, orientation);
    // Entered under the template's name, not the instance's.
    scene->Add(effect->Name(), previewObject);
    // Particles start only once the effect stands in its scene.
    for (const Ref<ParticleSystem>& particles : instance->GetComponentsInChildren<ParticleSystem>(true)) {
        particles->Play();
    }
    return scene;
}
