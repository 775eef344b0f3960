#pragma once

#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"
#include "ui/previews/preview_scene_settings.h"

class PreviewObject;
class PreviewScene;
class RawImage;

namespace Qivra::UI::Elements {

/// Shows live models in the interface (`use: ui/preview`, with a fixed `size`), and a spinning icon until one is ready.
/// It holds a preview scene from `Setup` to `Release`.
class Preview : public UiComponent {
public:
    static constexpr float LoadingIconScale = 0.25f;

    void Setup();
    /// Discards the models too.
    void Release();

    /// Shows only the model of the key; false when there is none.
    bool Show(const std::string& previewObjectKey);
    /// Stores a model that has been initialised in `GetScene`, and shows only that.
    void Add(const std::string& previewObjectKey, Ref<PreviewObject> previewObject);
    void ShowAll();
    /// Shows the loading icon.
    void Hide();

    Ref<PreviewObject> Get(const std::string& previewObjectKey) const;
    Ref<PreviewScene> GetScene() const { return _scene; }
    Ref<RawImage> GetRawImage() const;

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override { _iconProcess.Kill(); }
    void Teardown() override;
    void Initialize();
    void HideLoadingIcon();

    PreviewSceneSettings previewSceneSettings;

    bool _initialized = false;
    Vector2 _defaultSize;
    Ref<PreviewScene> _scene;
    ProcessHandle _iconProcess{"Preview/Icon"};
};

}  // namespace Qivra::UI::Elements
