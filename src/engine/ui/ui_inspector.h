#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/geometry.h"
#include "engine/render/camera.h"

class Canvas;
class RectTransform;
class SceneObject;

/// The interface as the player sees it, for play scripts and tests.
namespace UiInspector {

/// A node that shows something on the screen, itself or below it.
struct VisibleNode {
    Ref<SceneObject> object;
    int depth = 0;                    ///< 0 for a root canvas.
    std::optional<std::string> text;  ///< Without tags.
    bool tappable = false;            ///< It handles presses or clicks, and a touch can reach it.
};

/// All visible nodes, each before its children.
std::vector<VisibleNode> VisibleTree();
/// The same as indented lines.
std::string DescribeTree();
/// The visible node whose path ends with these names ("ok", "ConfirmPopUp/ok"); one that can be tapped is preferred.
Ref<SceneObject> FindVisible(std::string_view path);
bool IsVisible(Ref<SceneObject> node);

/// The pixels that a node's rectangle covers; none for a node outside a canvas or behind the camera.
std::optional<Rect> ScreenRect(Ref<SceneObject> node);

/// One node's `ScreenRect`, kept from one look to the next: it is worked out again only once the node's world pose or
/// its rectangle, or what its canvas's camera sees, holds other bits than at the last look, since the same ones give
/// the same pixels.
class MeasuredRect {
public:
    std::optional<Rect> Of(const RectTransform& node);

private:
    /// The node's topmost canvas, looked for again once the tree has changed (`TreeChanges::Count`).
    const RectTransform* _node = nullptr;
    Ref<Canvas> _root;
    std::uint64_t _rootAt = 0;
    std::optional<ScreenProjection> _view;
    Matrix4 _world;
    Rect _local;
    std::optional<Rect> _rect;
};
/// A screen point at which a touch reaches the node or something below it; none when it is hidden or covered.
std::optional<Vector2> TapPoint(Ref<SceneObject> node);

}  // namespace UiInspector
