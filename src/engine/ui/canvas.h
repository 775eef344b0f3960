#pragma once

#include <optional>
#include <span>

#include "engine/core/enum.h"
#include "engine/ui/ui_component.h"

class Camera;

/// The root of a piece of interface, or a part of one with its own sorting. Disabling it hides all below it and keeps
/// touches off, without deactivating anything.
class Canvas : public UiComponent {
public:
    /// A `ScreenSpace` root covers its camera's view; a `WorldSpace` root stands where its transform puts it.
    NESTED_ENUM(Mode, ScreenSpace, WorldSpace);

    ~Canvas() override;

    /// The active, enabled canvases that lie in no other.
    static std::span<Canvas* const> Roots();
    /// The topmost canvas at or above an entity, enabled or not.
    static Ref<Canvas> RootOf(Ref<SceneEntity> entity);
    /// Brings all screen canvases and layouts up to date now; otherwise that happens once a frame.
    static void UpdateAll();

    bool IsRoot() const { return RootOf(GetTransform()) == this; }

    /// Mode, camera and distance count only on a root.
    Mode GetMode() const { return mode; }
    void SetMode(Mode newMode);
    Ref<Camera> GetCamera() const { return camera; }
    void SetCamera(Ref<Camera> newCamera);
    void SetPlaneDistance(float distance) { planeDistance = distance; }
    /// The camera that it is seen and touched through. Without one of its own, the root uses the main camera in the
    /// world, and on the screen a camera that draws over all others.
    Ref<Camera> ViewCamera() const;
    /// The same for a canvas that is its own root (`RootOf`), which need not be found again.
    Ref<Camera> RootViewCamera() const;
    /// Screen pixels for each unit of a screen canvas.
    float ScaleFactor() const;

    /// Higher orders are drawn later and touched first. A nested canvas has its parent's unless it overrides it.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool overrides) { overrideSorting = overrides; }
    /// Whether meshes in front of a world canvas hide it.
    bool DepthTest() const { return depthTest; }

    /// Makes a root screen canvas cover its camera's view now.
    void FitToScreen();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    int HookOrder() const override { return -100; }
    void OnActivated() override;
    void OnDeactivated() override;
    void OnParentChanged() override;

private:
    struct Fit {
        Vector2 size;
        Vector3 position;
        Quaternion rotation;
        float scale = 1;

        bool operator==(const Fit&) const = default;
    };

    void Register();

    Mode mode = Mode::ScreenSpace;
    Ref<Camera> camera;
    float planeDistance = 10;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool depthTest = false;

    std::optional<Fit> _fit;  ///< Set while it covers a camera's view.
};

/// Beside a canvas: while it is disabled, touches pass through that canvas.
class CanvasRaycaster : public Component {};
