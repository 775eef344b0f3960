/*
 * A raw image shows either the texture of a preview scene borrowed from GameUI or a spinning
 * loading icon. Setup borrows the scene and puts up the icon; Show, Add and ShowAll swap in the
 * texture, Hide goes back to the icon, and Release returns the scene.
 */
#include "ui/previews/preview.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview_scene.h"
#include "ui/transitions/transitions.h"

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(Preview);

void Preview::Describe(Fields& fields) {
    fields("previewSceneSettings", previewSceneSettings);
}

Ref<RawImage> Preview::GetRawImage() const {
    return GetComponent<RawImage>();
}

void Preview::Initialize() {
    // Must run before Hide shrinks the rect, or the icon's size would be stored as the full size.
    // Later calls keep the first value.
    if (!std::exchange(_initialized, true)) _defaultSize = GetRectTransform()->Size();
}

void Preview::Setup() {
    Initialize();
    if (_scene) return;
    _scene = GameUI::I->GetPreviewTexture(_defaultSize, previewSceneSettings);
    Hide();
}

void Preview::Release() {
    // The exchange clears _scene as it is handed back, so a second Release does nothing and Setup
    // can borrow again.
    if (_scene && GameUI::I) GameUI::I->ReleasePreviewTexture(std::exchange(_scene, nullptr));
}

void Preview::Teardown() {
    if (GameUI::I && GameUI::I->ActiveAndEnabled() && !GameUI::I->AwaitingDestruction()) Release();
}

bool Preview::Show(const std::string& previewObjectKey) {
    // An unknown key leaves the image as it is, loading icon included.
    if (!_scene || !_scene->Contains(previewObjectKey)) return false;
    _scene->Enable(previewObjectKey);
    HideLoadingIcon();
    return true;
}

void Preview::Add(const std::string& previewObjectKey, Ref<PreviewObject> previewObject) {
    if (!_scene) return;
    _scene->Add(previewObjectKey, previewObject);
    Show(previewObjectKey);
}

void Preview::ShowAll() {
    if (!_scene) return;
    _scene->EnableAll();
    HideLoadingIcon();
}

Ref<PreviewObject> Preview::Get(const std::string& previewObjectKey) const {
    return _scene ? _scene->GetPreviewObject(previewObjectKey) : nullptr;
}

void Preview::Hide() {
    // A running icon is left alone, so repeated calls do not restart its spin.
    if (_iconProcess.Running()) return;
    Initialize();
    // The shorter side counts: 400 by 200 gives 200 * 0.25 = 50.
    GetRectTransform()->SetSize(Vector2(std::min(_defaultSize.x, _defaultSize.y) * LoadingIconScale));
    GetRawImage()->SetTexture(AssetManager::Assets().loadingSprite->texture);
    if (!ActiveInHierarchy()) return;
    const TransitionLocalRotation spin(GetTransform(), CustomTransition::Axis::Z,
                                       AssetManager::Curves().rotatingClockwise, {}, CustomTransition::Type::Looping);
    _iconProcess.Run(spin.GetTransition(true));
}

// Needs a scene for its texture; Show and ShowAll check for one first.
void Preview::HideLoadingIcon() {
    _iconProcess.Kill();
    // The spin can be stopped at any angle, so the image is turned upright again.
    GetTransform()->SetLocalRotation(Quat::IDENTITY);
    GetRectTransform()->SetSize(_defaultSize);
    GetRawImage()->SetTexture(_scene->GetRenderTexture());
}

}  // namespace Qivra::UI::Elements
