#pragma once

#include <map>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "shell/pools/pool_manager.h"

class Camera;
class Material;
class PreviewObject;
class RenderTexture;
namespace Qivra::UI::Elements {
struct PreviewSceneSettings;
}

/// A pooled rig far from the level, whose camera draws the models placed in it into a texture. The camera looks at the
/// rig's origin from +z, so an unturned model faces it.
class PreviewScene : public Component, public IPoolable {
public:
    void Initialize(Asset<RenderTexture> texture, const Qivra::UI::Elements::PreviewSceneSettings& settings);
    void SetSceneSettings(const Qivra::UI::Elements::PreviewSceneSettings& settings);

    bool Contains(const std::string& key) const { return _previewObjects.contains(key); }
    /// Absent for an unknown key.
    Ref<PreviewObject> GetPreviewObject(const std::string& key) const;
    /// Ignored for a key that is taken.
    void Add(const std::string& key, Ref<PreviewObject> model);
    /// Shows only this model.
    void Enable(const std::string& key);
    void EnableAll();

    Ref<Camera> GetCamera() const { return camera; }
    const Asset<RenderTexture>& GetRenderTexture() const { return _renderTexture; }

    void OnSpawn() override {}
    void OnReturn() override;
    void Describe(Fields& fields) override;

private:
    Ref<Camera> camera;

    Asset<Material> _overrideMaterial;
    Asset<RenderTexture> _renderTexture;
    std::map<std::string, Ref<PreviewObject>> _previewObjects;
};
