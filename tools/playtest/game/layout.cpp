// Where things lie on the screen relative to each other.

#include <algorithm>
#include <ranges>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_inspector.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"
#include "ui/core/game_ui.h"
#include "ui/world/hud_clearance.h"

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

/// `margin.TEXT|BOX`: the room left between the letters of the text TEXT, as they are drawn after shrinking, and the
/// nearer side of BOX's rectangle, as a share of BOX's width; below 0 when they reach past it.
std::string ReadMargin(Session&, const std::string& argument) {
    const auto [text, box] = OnScreenPair(argument, "margin");
    const Ref<SceneObject> node = GetNode(std::string_view(argument).substr(0, argument.find('|')));
    const Ref<Text> label = node->GetComponent<Text>();
    const Ref<RectTransform> rect = node->GetComponent<RectTransform>();
    if (!label || !rect || rect->Size().x <= 0) throw Failure(Format("{0} is no text", node->Path()));
    const float scale = text.width / rect->Size().x;
    const float letters =
        std::min(text.width, label->PreferredWidth() * label->FittedFontSize() / label->FontSize() * scale);
    const float middle = text.Center().x;
    const float room = std::min(middle - letters / 2 - box.x, box.XMax() - (middle + letters / 2));
    return Format("{0:F3}", room / box.width);
}

/// `clashes.A,B,...`: the pairs of the listed nodes whose rectangles on the screen overlap, each with the share of the
/// smaller one that the other covers, or `none`. Every node must show. A pixel or two of anti-aliased edge is no clash.
/// `fontScale.TEXT`: the share of its font size that the text TEXT is drawn at once it has shrunk to fit its box.
std::string ReadFontScale(Session&, const std::string& path) {
    const Ref<SceneObject> node = GetNode(path);
    const Ref<Text> label = node->GetComponent<Text>();
    if (!label || label->FontSize() <= 0) throw Failure(Format("{0} is no text", node->Path()));
    return Format("{0:F3}", label->FittedFontSize() / label->FontSize());
}

std::string ReadClashes(Session&, const std::string& argument) {
    std::vector<std::pair<std::string_view, Rect>> parts;
    for (const auto piece : std::views::split(std::string_view(argument), ',')) {
        const std::string_view path(piece.begin(), piece.end());
        parts.emplace_back(path, OnScreen(path));
    }
    if (parts.size() < 2) throw Failure("clashes wants two nodes or more: clashes.A,B,...");
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const Rect common = parts[i].second.Intersection(parts[j].second);
            if (common.width <= 2 || common.height <= 2) continue;
            const float smaller = std::min(parts[i].second.width * parts[i].second.height,
                                           parts[j].second.width * parts[j].second.height);
            list += Format("{0}{1}|{2} {3:F2}", list.empty() ? "" : ", ", parts[i].first, parts[j].first,
                           common.width * common.height / smaller);
        }
    }
    return list.empty() ? "none" : list;
}

/// `rect.NODE`: the rectangle on the screen, `x y width height` in screen units from the bottom left.
std::string ReadRect(Session&, const std::string& path) {
    const Rect rect = OnScreen(path);
    const Vector2 screen = Screen::Size();
    return Format("{0:F3} {1:F3} {2:F3} {3:F3}", rect.x / screen.x, rect.y / screen.y, rect.width / screen.x,
                  rect.height / screen.y);
}

/// `hudCovered`: the world labels that show something over the header, the objective card or a button of the gameplay
/// screen, by the rectangles of their shown graphics (a text's by its letters); `none` when all are clear. A faded one
/// shows nothing.
std::string ReadHudCovered(Session&, const std::string&) {
    if (!GameUI::I) return "none";
    const std::vector<Rect>& hud = GameUI::I->HudAreas();
    std::vector<std::string> covered;
    for (const UiInspector::VisibleNode& node : UiInspector::VisibleTree()) {
        const Ref<Canvas> root = Canvas::RootOf(node.object->GetTransform());
        const Ref<Graphic> graphic = node.object->GetComponent<Graphic>();
        if (!root || root->GetMode() != Canvas::Mode::WorldSpace || !graphic || !graphic->Enabled() ||
            graphic->Alpha() <= 0.01f)
            continue;
        std::optional<Rect> rect = UiInspector::ScreenRect(node.object);
        if (!rect || rect->width <= 0 || rect->height <= 0) continue;
        // A text shows its letters, not the rest of its box.
        rect = HudClearance::LettersOnScreen(*node.object, *rect);
        // A pixel or two of anti-aliased edge is no overlap that a player reads.
        const auto over = [&](const Rect& area) {
            const Rect common = area.Intersection(*rect);
            return common.width > 2 && common.height > 2;
        };
        if (std::ranges::any_of(hud, over)) covered.push_back(node.object->Path());
    }
    if (covered.empty()) return "none";
    std::string list;
    for (const std::string& path : covered) list += (list.empty() ? "" : ", ") + path;
    return list;
}

const RegisterProbe RECT("rect", ReadRect);
const RegisterProbe HUD_COVERED("hudCovered", ReadHudCovered);
const RegisterProbe OVERLAP("overlap", ReadOverlap);
const RegisterProbe INSIDE("inside", ReadInside);
const RegisterProbe CLASHES("clashes", ReadClashes);
const RegisterProbe MARGIN("margin", ReadMargin);
const RegisterProbe FONT_SCALE("fontScale", ReadFontScale);

}  // namespace

}  // namespace Playtest
