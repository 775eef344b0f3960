#pragma once

#include <optional>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"
#include "foundation/animation/orientation.h"

class Animator;
class Material;
class PreviewScene;
class Renderer;

/// On a model in a preview scene: spins it, turns it with a drag and lets a flick die down, all in unscaled time.
class PreviewObject : public Component {
public:
    static constexpr float PreviewRotationSensitivity = 1;

    /// Puts the model into the scene. Without an orientation it keeps its local pose.
    void Initialize(Ref<PreviewScene> scene, const std::optional<Orientation>& orientation = std::nullopt);
    void Toggle(bool enable) { SetActive(enable); }
    void ChangeMaterial(const Asset<Material>& material);
    std::vector<Ref<Animator>> Animators() const;
    /// For screens that pause the game: its animators and animated parts run on unscaled time.
    void AnimateInRealTime() const;

    /// The idle spin, in degrees a second about the model's own axes.
    void SetRotation(Vector3 rotation) { _rotation = rotation; }
    void SetDrag(bool value);
    void AddTorque(Vector3 torque) { _torque += torque; }
    /// Stops the model for a moment.
    void ResetTorque();

private:
    void OnFrame() override;

    std::vector<Ref<Renderer>> _renderers;
    bool _dragging = false;
    Vector3 _torque;
    Vector3 _rotation;
    Vector3 _eulersOnDragStart;
    std::optional<float> _resetTime;  ///< Unscaled.
};

/// Over a preview's image: tells whether it is touched, and passes spins on to the model, if it has one.
class PreviewRotator : public Component, public PressHandler {
public:
    void SetPreview(Ref<PreviewObject> previewObject) { _previewObject = previewObject; }
    bool IsRotatingTouch() const { return _isRotatingTouch; }

    void SetRotating(bool rotating);
    void AddPreviewTorque(Vector3 torque);
    void ResetPreviewTorque();

    void OnPointerDown(const PointerEvent& event) override { _isRotatingTouch = true; }
    void OnPointerUp(const PointerEvent& event) override { _isRotatingTouch = false; }

private:
    Ref<PreviewObject> _previewObject;
    bool _isRotatingTouch = false;
};
