/*
 * Keeps a process-wide list of the active, enabled root canvases and makes the screen-space ones
 * cover their camera's view. Activation and a change of parent go through `Register`, and once a
 * frame `UpdateAll` fits the listed canvases and then flushes the layouts. The last fit is
 * remembered, so an unchanged view leaves the transform alone. A nested canvas takes its view
 * camera and scale factor from its topmost canvas.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/layout.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasRaycaster);

namespace {

struct Canvases {
    std::vector<Canvas*> roots;
    Ref<Camera> screenCamera;
};

/// Shows the screen canvases that have no camera of their own, and nothing else.
Ref<Camera> ScreenCamera() {
    Ref<Camera>& camera = ProcessWide<Canvases>().screenCamera;
    if (camera) return camera;
    const Ref<SceneObject> object = SceneObject::Create("ScreenCamera");
    // A single scene load would otherwise destroy the camera that canvases of later scenes share.
    object->KeepAcrossScenes();
    camera = object->AddComponent<Camera>();
    camera->clear = CameraClear::Depth;
    camera->orthographic = true;
    camera->depth = 1000;
    camera->cullingMask = {};
    return camera;
}

const FrameHook layOut(FramePhase::Layout, &Canvas::UpdateAll);

}  // namespace

Canvas::~Canvas() {
    // The list holds raw pointers, so none may outlive its canvas.
    std::erase(ProcessWide<Canvases>().roots, this);
}

void Canvas::Describe(Fields& fields) {
    fields("mode", mode);
    fields.Optional("camera", camera);
    fields("planeDistance", planeDistance);
    fields("sortingOrder", sortingOrder);
    fields("overrideSorting", overrideSorting);
    fields("depthTest", depthTest);
}

void Canvas::Validate(std::vector<std::string>& problems) {
    if (mode == Mode::ScreenSpace && camera && camera->GetTransform()->IsChildOf(GetTransform())) {
        problems.push_back("a screen canvas follows its camera, so the camera cannot lie below it");
    }
}

std::span<Canvas* const> Canvas::Roots() {
    return ProcessWide<Canvases>().roots;
}

Ref<Canvas> Canvas::RootOf(Ref<SceneEntity> entity) {
    Ref<Canvas> topmost;
    for (Ref<Transform> node = entity->GetTransform(); node; node = node->Parent()) {
        // The walk goes on past a match, so the last one found is the topmost; without any canvas
        // the result is null.
        if (const Ref<Canvas> canvas = node->GetComponent<Canvas>()) topmost = canvas;
    }
    return topmost;
}

void Canvas::UpdateAll() {
    // By index: a change of size reaches components, which may switch canvases.
    for (size_t at = 0; at < Roots().size(); ++at) Roots()[at]->FitToScreen();
    // Comes after the fits, so that the layouts work with the new canvas sizes.
    Layout::Flush();
}

void Canvas::SetMode(Mode newMode) {
    mode = newMode;
    FitToScreen();
}

void Canvas::SetCamera(Ref<Camera> newCamera) {
    camera = newCamera;
    FitToScreen();
}

Ref<Camera> Canvas::ViewCamera() const {
    return RootOf(GetTransform())->RootViewCamera();
}

Ref<Camera> Canvas::RootViewCamera() const {
    if (camera) return camera;
    return mode == Mode::WorldSpace ? Camera::Main() : ScreenCamera();
}

float Canvas::ScaleFactor() const {
    const Ref<Canvas> root = RootOf(GetTransform());
    if (root->mode == Mode::WorldSpace) return 1;
    const Vector2 screen = Screen::Size();
    if (const auto* scaler = EnabledComponent<CanvasScaler>(*root)) return scaler->ScaleFactorFor(screen);
    // Short side is compared with short and long with long, so turning the screen changes nothing.
    // Were the reference 1000 by 2000, a screen of 3000 by 1200 would give the lesser of 1.2 and
    // 1.5.
    return Math::Min(Math::Min(screen.x, screen.y) / CanvasScaler::PORTRAIT_REFERENCE.x,
                     Math::Max(screen.x, screen.y) / CanvasScaler::PORTRAIT_REFERENCE.y);
}

void Canvas::FitToScreen() {
    if (mode != Mode::ScreenSpace || !ActiveInHierarchy() || !IsRoot()) return;
    const Ref<Camera> view = ViewCamera();
    const Ref<Transform> eye = view->GetTransform();
    // Keeps the plane off both clip planes: with a near clip of 1, a distance of 0.5 becomes 1.1.
    const float distance = Math::Clamp(planeDistance, view->nearClip * 1.1f, view->farClip * 0.9f);
    Fit fit{view->PixelSize() / ScaleFactor(), eye->Position() + eye->Forward() * distance, eye->Rotation()};
    // World height of the view over the canvas height in units: 8 over 800 gives 0.01.
    fit.scale = 2 * view->HalfSizeAt(distance).y / fit.size.y;
    if (fit == _fit) return;
    // Stored before the rect changes, so a call that comes back here with the same view ends at
    // the comparison above.
    _fit = fit;

    const Ref<RectTransform> rect = GetRectTransform();
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSize(fit.size);
    rect->SetPose(fit.position, fit.rotation);
    // Divides out the parent's scale, so that the world scale comes to `fit.scale`.
    rect->SetLocalScale(Vec3::ONE * fit.scale / (rect->Parent() ? rect->Parent()->LossyScale() : Vec3::ONE));
}

void Canvas::OnActivated() {
    Register();
}

void Canvas::OnDeactivated() {
    std::erase(ProcessWide<Canvases>().roots, this);
}

void Canvas::OnParentChanged() {
    if (_fit && !IsRoot()) {
        // What covered the screen goes on to cover its new parent.
        const Ref<RectTransform> rect = GetRectTransform();
        rect->SetLocalScale(Vec3::ONE);
        rect->SetLocalRotation(Quat::IDENTITY);
        rect->SetLocalPosition(Vec3::ZERO);
        rect->FillParent();
    }
    // Forgotten so that a canvas that is still a root is fitted afresh, as its local scale depends
    // on the new parent.
    _fit.reset();
    Register();
}

void Canvas::Register() {
    std::vector<Canvas*>& roots = ProcessWide<Canvases>().roots;
    // Removed first, so a canvas is never listed twice and one that no longer qualifies drops out.
    std::erase(roots, this);
    if (!Enabled() || !ActiveInHierarchy() || !IsRoot()) return;
    roots.push_back(this);
    FitToScreen();
}
