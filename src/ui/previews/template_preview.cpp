/*
 * Both ways in, by asset key and by ready template, meet in Place. It instantiates the template,
 * converts the copy to a preview object, gives it scene and pose, and adds it to the preview under
 * the template's name. That name identifies the object: a template whose name the preview can
 * already show is not instantiated again. The preview is set up before any load starts, and the
 * animator getters read the object placed last until ReleasePreview drops it.
 */
#include "ui/previews/template_preview.h"

#include "characters/config/pawn_data.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "shell/assets/asset_manager.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(TemplatePreview);

void TemplatePreview::Describe(Fields& fields) {
    fields("preview", preview);
}

void TemplatePreview::SetupPreview(const AssetKey& key, Vector3 position, Quaternion rotation, Vector3 scale,
                                   Action<> callback) {
    preview->Setup();
    AssetManager::LoadTemplate<SceneObject>(
        key,
        {this, [=, this](Template<SceneObject> original) { Place(original, position, rotation, scale, callback); }},
        true);
}

void TemplatePreview::SetupSkinPreview(const Asset<Data::Pawns::PawnData>& pawnData, Vector3 position,
                                       Quaternion rotation, Vector3 scale, Action<> callback) {
    SetupPreview(pawnData->pawnSkinTemplateReference, position, rotation, scale, std::move(callback));
}

void TemplatePreview::SetupSkinPreview(Ref<SceneObject> pawnSkin, Vector3 position, Quaternion rotation, Vector3 scale,
                                       Action<> callback) {
    preview->Setup();
    Place(pawnSkin, position, rotation, scale, callback);
}

void TemplatePreview::Place(Ref<SceneObject> original, Vector3 position, Quaternion rotation, Vector3 scale,
                            const Action<>& callback) {
    // The preview may have been released while the template was loading.
    if (!original || !preview->GetScene() || preview->Show(original->Name())) return;
    _currentPreviewObject = GameUI::ConvertToPreviewObject(Instantiate(original));
    // Works on _currentPreviewObject, so it has to follow the assignment above; the object then
    // has its scene and pose before the preview receives it.
    InitializePreview(position, rotation, scale);
    preview->Add(original->Name(), _currentPreviewObject);
    callback();
}

// Needs a placed object: _currentPreviewObject is used without a null test, so a caller from
// outside must wait for the set-up callback.
void TemplatePreview::InitializePreview(Vector3 position, Quaternion rotation, Vector3 scale) {
    _currentPreviewObject->Initialize(preview->GetScene(), Orientation(position, rotation, scale));
}

void TemplatePreview::ReleasePreview() {
    preview->Release();
    _currentPreviewObject = nullptr;
}

// Null when nothing has been placed or the preview was released.
Ref<Animator> TemplatePreview::GetPreviewAnimator() const {
    return _currentPreviewObject ? _currentPreviewObject->GetComponentInChildren<Animator>(true) : nullptr;
}

std::vector<Ref<Animator>> TemplatePreview::GetAllPreviewAnimators() const {
    return _currentPreviewObject ? _currentPreviewObject->Animators() : std::vector<Ref<Animator>>();
}

Ref<RawImage> TemplatePreview::PreviewRawImage() const {
    return preview->GetRawImage();
}

}  // namespace Qivra::UI::Elements
