#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(Camera);

namespace {

std::vector<Camera*>& ActiveCameras() {
    return ProcessWide<std::vector<Camera*>>();
}

}  // namespace

Camera::~Camera() {
    std::erase(ActiveCameras(), this);
}

Ref<Camera> Camera::Main() {
    Camera* fallback = nullptr;
    for (Camera* camera : ActiveCameras()) {
        if (camera->targetTexture) continue;
        if (camera->ClearsColor()) return camera;
        if (!fallback) fallback = camera;
    }
    return fallback;
}

std::vector<Camera*> Camera::Active() {
    std::vector<Camera*> cameras = ActiveCameras();
    std::ranges::stable_sort(cameras, {},
                             [](Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
    return cameras;
}

void Camera::Describe(Fields& fields) {
    fields("clear", clear);
    fields("backgroundColor", backgroundColor);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("fieldOfView", fieldOfView);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("depth", depth);
    fields("cullingMask", cullingMask);
    fields("replacementShader", replacementShader);
    fields("replacementTag", replacementTag);
}

void Camera::OnActivated() {
    ActiveCameras().push_back(this);
}

void Camera::OnDeactivated() {
    std::erase(ActiveCameras(), this);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    Ref<Transform> eye = GetTransform();
    Vector3 seen = eye->InverseTransformDirection(point - eye->Position());
    Vector2 half = HalfSizeAt(seen.z);
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    return {0.5f + 0.5f * seen.x / half.x, 0.5f + 0.5f * seen.y / half.y, seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    Ref<Transform> eye = GetTransform();
    Vector2 across = (Vector2(point) * 2 - 1.0f) * HalfSizeAt(point.z);
    return eye->Position() + eye->TransformDirection({across, point.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    return {Vector2(point) / PixelSize(), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return {Vector2(point) * PixelSize(), point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(point / PixelSize());
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    Vector2 slope = orthographic ? Vec2::ZERO : (point * 2 - 1.0f) * HalfSizeAt(1);
    return {ViewportToWorldPoint({point, nearClip}), GetTransform()->TransformDirection({slope, 1})};
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    Vector2 size = PixelSize();
    return size.x / size.y;
}

Vector2 Camera::HalfSizeAt(float distance) const {
    float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * Math::DEG_TO_RAD / 2);
    return {height * Aspect(), height};
}

Matrix4 Camera::ViewMatrix() const {
    Ref<Transform> eye = GetTransform();
    return Mat4::Rotate(Quat::Inverse(eye->Rotation())) * Mat4::Translate(-eye->Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!orthographic) return Mat4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
    Vector2 half = HalfSizeAt(0);
    return Mat4::Orthographic(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

float Camera::SortingDistance(Vector3 point) const {
    return ClearsColor() ? Distance(point, GetTransform()->Position()) : -1;
}

void Camera::DrawMesh(LooseMesh mesh) {
    if (std::exchange(_looseMeshFrame, Time::Frame()) != Time::Frame()) _looseMeshes.clear();
    if (mesh.mesh && mesh.material) _looseMeshes.push_back(std::move(mesh));
}

std::span<const Camera::LooseMesh> Camera::LooseMeshes() const {
    if (_looseMeshFrame != Time::Frame()) return {};
    return _looseMeshes;
}
