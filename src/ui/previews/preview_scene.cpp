/*
 * A pooled rig holds models by key and draws them through its camera into a texture. Initialize
 * must come before the first Add, since it sets the override material that Add applies. OnReturn
 * gives up the models and turns the camera off, and the next Initialize turns it on again.
 */
#include "ui/previews/preview_scene.h"

#include "engine/data/fields.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "shell/pools/trash_manager.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/preview_scene_settings.h"

using Qivra::UI::Elements::PreviewSceneSettings;

REGISTER_COMPONENT(PreviewScene);

void PreviewSceneSettings::Describe(Fields& fields) {
    fields("cameraClearFlags", cameraClearFlags);
    fields("backgroundColor", backgroundColor);
    fields("projectionType", projectionType);
    fields("orthographicSize", orthographicSize);
    fields("fov", fov);
    fields.Optional("overrideMaterial", overrideMaterial);
}

void PreviewScene::Describe(Fields& fields) {
    fields("camera", camera);
}

void PreviewScene::Initialize(Asset<RenderTexture> texture, const PreviewSceneSettings& settings) {
    _renderTexture = std::move(texture);
    camera->targetTexture = _renderTexture;
    camera->SetEnabled(true);
    SetSceneSettings(settings);
}

void PreviewScene::SetSceneSettings(const PreviewSceneSettings& settings) {
    camera->clear = settings.cameraClearFlags;
    camera->backgroundColor = settings.backgroundColor;
    camera->orthographic = settings.projectionType == CameraProjectionType::Orthographic;
    camera->orthographicSize = settings.orthographicSize;
    camera->fieldOfView = settings.fov;
    // Reaches only models added from now on; those already in the map keep their material.
    _overrideMaterial = settings.overrideMaterial;
}

Ref<PreviewObject> PreviewScene::GetPreviewObject(const std::string& key) const {
    const auto found = _previewObjects.find(key);
    return found == _previewObjects.end() ? nullptr : found->second;
}

void PreviewScene::Add(const std::string& key, Ref<PreviewObject> model) {
    // A taken key keeps its first model, and the material goes only to a model that was stored.
    if (_previewObjects.emplace(key, model).second && _overrideMaterial) model->ChangeMaterial(_overrideMaterial);
}

void PreviewScene::Enable(const std::string& key) {
    for (const auto& [name, model] : _previewObjects) {
        // A key that matches no model hides them all.
        if (model) model->Toggle(name == key);
    }
}

void PreviewScene::EnableAll() {
    for (const auto& [name, model] : _previewObjects) {
        if (model) model->Toggle(true);
    }
}

void PreviewScene::OnReturn() {
    // The map is emptied before the first model goes, so the next user of the rig starts without
    // any keys.
    for (const auto& [name, model] : std::exchange(_previewObjects, {})) {
        if (model) TrashManager::Trash(model);
    }
    camera->SetEnabled(false);
}
