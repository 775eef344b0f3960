// Where things lie on the screen relative to each other.

#include "engine/render/screen.h"
#include "engine/ui/ui_inspector.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

Rect OnScreen(std::string_view path) {
    const Ref<SceneObject> node = GetNode(path);
    if (!UiInspector::IsVisible(node)) throw Failure(Format("{0} does not show", node->Path()));
    const std::optional<Rect> rect = UiInspector::ScreenRect(node);
    if (!rect || rect->width <= 0 || rect->height <= 0)
        throw Failure(Format("{0} has no rectangle on the screen", node->Path()));
    return *rect;
}

std::pair<Rect, Rect> OnScreenPair(const std::string& argument, std::string_view probe) {
    const std::size_t bar = argument.find('|');
    if (bar == std::string::npos) throw Failure(Format("{0} wants two nodes: {0}.A|B", probe));
    return {OnScreen(std::string_view(argument).substr(0, bar)), OnScreen(std::string_view(argument).substr(bar + 1))};
}

/// `overlap.A|B`: the share of A's rectangle on the screen that B's covers, from 0 to 1.
std::string ReadOverlap(Session&, const std::string& argument) {
    const auto [first, second] = OnScreenPair(argument, "overlap");
    const Rect common = first.Intersection(second);
    return Format("{0:F2}", common.width * common.height / (first.width * first.height));
}

/// `inside.A|B`: whether the centre of A's rectangle lies in B's. A world text's rectangle is wider than its
/// letters, but its centre is theirs.
std::string ReadInside(Session&, const std::string& argument) {
    const auto [first, second] = OnScreenPair(argument, "inside");
    return second.Contains(first.Center()) ? "true" : "false";
}

/// `rect.NODE`: the rectangle on the screen, `x y width height` in screen units from the bottom left.
std::string ReadRect(Session&, const std::string& path) {
    const Rect rect = OnScreen(path);
    const Vector2 screen = Screen::Size();
    return Format("{0:F3} {1:F3} {2:F3} {3:F3}", rect.x / screen.x, rect.y / screen.y, rect.width / screen.x,
                  rect.height / screen.y);
}

const RegisterProbe RECT("rect", ReadRect);
const RegisterProbe OVERLAP("overlap", ReadOverlap);
const RegisterProbe INSIDE("inside", ReadInside);

}  // namespace

}  // namespace Playtest
