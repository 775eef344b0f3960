/*
 * Keeps a process-wide list of the cameras that are active and does the arithmetic between world,
 * viewport and screen points. A camera enters the list on activation and leaves it on deactivation
 * or destruction; drawing order is worked out afresh from it on request. Conversions pass through
 * viewport space: pixels are divided by the picture's size, then scaled by half the extent seen at
 * the point's depth. `ScreenProjection` copies what the world-to-screen direction needs, so later
 * changes to the camera do not reach an existing one.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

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
    // The list holds bare pointers, so a camera must not outlive its entry. Erasing one that
    // deactivation already removed does nothing.
    std::erase(ActiveCameras(), this);
}

Ref<Camera> Camera::Main() {
    Camera* fallback = nullptr;
    // The list is in order of activation, so `depth` plays no part in this choice. With no camera
    // drawing to the screen the result is null.
    for (Camera* camera : ActiveCameras()) {
        if (camera->targetTexture) continue;
        if (camera->ClearsColor()) return camera;
        if (!fallback) fallback = camera;
    }
    return fallback;
}

std::vector<Camera*> Camera::Active() {
    std::vector<Camera*> cameras = ActiveCameras();
    // False sorts before true, so a texture camera of depth 5 comes before a screen camera of
    // depth -1. Equal keys keep their order of activation.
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
    return ScreenProjection(*this).ToScreen(point);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    return ScreenProjection(*this).ToViewport(point);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    Ref<Transform> eye = GetTransform();
    // Maps 0 to 1 onto -1 to 1 around the centre. With a field of 90 degrees and z 10, a viewport
    // y of 0.75 becomes 0.5 * 10 = 5 units up.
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
    // Orthographic rays all run parallel to the z axis. In perspective the offset at distance 1,
    // paired with z 1, points from the eye through the point.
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
    // An orthographic view ignores the distance. The field of view is the full vertical angle,
    // hence the halving.
    float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * Math::DEG_TO_RAD / 2);
    return {height * Aspect(), height};
}

Matrix4 Camera::ViewMatrix() const {
    Ref<Transform> eye = GetTransform();
    // Undoes the position first, then the rotation. The transform's scale takes no part.
    return Mat4::Rotate(Quat::Inverse(eye->Rotation())) * Mat4::Translate(-eye->Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!orthographic) return Mat4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
    Vector2 half = HalfSizeAt(0);
    return Mat4::Orthographic(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

float Camera::SortingDistance(Vector3 point) const {
    // Real distances are never negative, so -1 is below them all.
    return ClearsColor() ? Distance(point, GetTransform()->Position()) : -1;
}

void Camera::DrawMesh(LooseMesh mesh) {
    // The first call in a frame drops the meshes of an earlier one, even if its own mesh is then
    // refused for lacking a mesh or material.
    if (std::exchange(_looseMeshFrame, Time::Frame()) != Time::Frame()) _looseMeshes.clear();
    if (mesh.mesh && mesh.material) _looseMeshes.push_back(std::move(mesh));
}

std::span<const Camera::LooseMesh> Camera::LooseMeshes() const {
    // Without a `DrawMesh` call this frame the list still holds old meshes, which must not be
    // drawn again. The span returned below is good only until the next `DrawMesh`.
    if (_looseMeshFrame != Time::Frame()) return {};
    return _looseMeshes;
}

ScreenProjection::ScreenProjection(const Camera& camera)
    : _eye(camera.GetTransform()->Position()),
      _inverseTurn(Quat::Inverse(camera.GetTransform()->Rotation())),
      _orthographic(camera.orthographic),
      _height(camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * Math::DEG_TO_RAD / 2)),
      _aspect(camera.Aspect()),
      _pixels(camera.PixelSize()) {}

Vector3 ScreenProjection::ToViewport(Vector3 point) const {
    const Vector3 seen = _inverseTurn * (point - _eye);
    // As `Camera::HalfSizeAt(seen.z)`.
    const float height = _orthographic ? _height : seen.z * _height;
    const Vector2 half{height * _aspect, height};
    // A perspective point level with the eye has no extent to divide by, so it is put at the
    // centre. Points behind have a negative z and come out mirrored, so callers should look at z.
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    return {0.5f + 0.5f * seen.x / half.x, 0.5f + 0.5f * seen.y / half.y, seen.z};
}

Vector3 ScreenProjection::ToScreen(Vector3 point) const {
    const Vector3 viewport = ToViewport(point);
    return {Vector2(viewport) * _pixels, viewport.z};
}

bool ScreenProjection::operator==(const ScreenProjection& other) const {
    // By the bits: a zero of the other sign, or a value that is undefined, may project another way.
    const auto bits = [](const ScreenProjection& p) {
        // The 11 values are 3 of position, 4 of rotation, 2 of shape and 2 of pixel size. A new
        // member that affects projection must be added here too, or differing projections would
        // compare equal.
        return std::bit_cast<std::array<std::uint32_t, 11>>(
            std::array{p._eye.x, p._eye.y, p._eye.z, p._inverseTurn.w, p._inverseTurn.x, p._inverseTurn.y,
                       p._inverseTurn.z, p._height, p._aspect, p._pixels.x, p._pixels.y});
    };
    return _orthographic == other._orthographic && bits(*this) == bits(other);
}
