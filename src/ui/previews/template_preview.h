#pragma once

#include "engine/core/action.h"
#include "engine/core/shared.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

class Animator;
class PreviewObject;
class RawImage;
struct AssetKey;
namespace Data::Pawns {
class PawnData;
}

namespace Qivra::UI::Elements {

class Preview;

/// Loads a template into a preview and places it with a local pose. A template that the preview already holds is only
/// shown again: it is not moved, and the callback does not run.
class TemplatePreview : public Component {
public:
    /// `key` is an address or an `AssetReference`.
    void SetupPreview(const AssetKey& key, Vector3 position, Quaternion rotation, Vector3 scale,
                      Action<> callback = {});
    void SetupSkinPreview(const Asset<::Data::Pawns::PawnData>& pawnData, Vector3 position, Quaternion rotation,
                          Vector3 scale, Action<> callback = {});
    void SetupSkinPreview(Ref<SceneObject> pawnSkin, Vector3 position, Quaternion rotation, Vector3 scale,
                          Action<> callback = {});
    void InitializePreview(Vector3 position, Quaternion rotation, Vector3 scale);
    void ReleasePreview();

    Ref<PreviewObject> CurrentPreviewObject() const { return _currentPreviewObject; }
    Ref<Animator> GetPreviewAnimator() const;
    std::vector<Ref<Animator>> GetAllPreviewAnimators() const;
    Ref<RawImage> PreviewRawImage() const;

    void Describe(Fields& fields) override;

private:
    void Place(Ref<SceneObject> original, Vector3 position, Quaternion rotation, Vector3 scale,
               const Action<>& callback);

    Ref<Preview> preview;

    Ref<PreviewObject> _currentPreviewObject;
};

}  // namespace Qivra::UI::Elements
