#include "ui/world/hud_clearance.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/tree_changes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_inspector.h"
#include "ui/core/game_ui.h"
#include "ui/screens/loading/loading_screen.h"
#include "ui/world/player_view.h"

REGISTER_COMPONENT(HudClearance);

void HudClearance::Describe(Fields& fields) {
    fields.Optional("group", group);
    fields("area", area);
    fields("fadeSeconds", fadeSeconds);
    fields.Optional("lower", lower);
    fields.Optional("gap", gap);
    fields.Optional("together", together);
    fields.Optional("clearsPlayer", clearsPlayer);
    fields.Inspect("covered", _covered);
}

void HudClearance::OnDeactivated() {
    _covered = false;
    _placed = false;
    _unseenFrom.reset();
    if (group) group->SetAlpha(1);
    if (lower && _restingPosition) lower->SetAnchoredPosition(*_restingPosition);
    for (size_t i = 0; i < _togetherResting.size(); ++i) together[i]->SetAnchoredPosition(_togetherResting[i]);
}

void HudClearance::OnLateFrame() {
    if (lower) return Lower();
    if (!CanvasOff() && GameHidden()) return RestUnseen();
    const std::optional<OnScreen> label = AreaOnScreen();
    _covered = label && (UnderHeader(*label) || (clearsPlayer && OverPlayer(*label)));
    // Back from under the loading screen, the fade goes on as far as the time since would have taken it.
    const float seconds =
        _unseenFrom ? Time::Unscaled() - *std::exchange(_unseenFrom, std::nullopt) : Time::UnscaledDelta();
    if (group) {
        // A label that appears where it is covered, as a number that a hit throws up, never shows at all.
        const float step = fadeSeconds > 0 && std::exchange(_placed, true) ? seconds / fadeSeconds : 1;
        const float alpha = group->Alpha();
        group->SetAlpha(_covered ? std::max(alpha - step, 0.0f) : std::min(alpha + step, 1.0f));
    }
    // Most of a planet's labels are out of the player's range, their canvases off: such a label, once faded in, has
    // nothing to do until its canvas comes on, which wakes it.
    if (!_covered && (!group || group->Alpha() == 1) && CanvasOff()) SceneGraph::RestFrom(*this, Hook::LateFrame);
}

namespace {

/// The labels that rest while the loading screen hides the game.
std::vector<Ref<HudClearance>>& Unseen() {
    static std::vector<Ref<HudClearance>> labels;
    return labels;
}

}  // namespace

bool HudClearance::GameHidden() {
    return GameUI::I && GameUI::I->loadingScreen && GameUI::I->loadingScreen->HidesGame();
}

void HudClearance::RestUnseen() {
    // A label that fades shows nothing under the loading screen, and nothing but its look follows from where it
    // stands, so it waits there out of the pass.
    if (_placed && !_unseenFrom) _unseenFrom = Time::Unscaled() - Time::UnscaledDelta();
    if (!std::exchange(_listedUnseen, true)) Unseen().emplace_back(this);
    SceneGraph::RestFrom(*this, Hook::LateFrame);
}

bool HudClearance::AnyUnseen() {
    return !Unseen().empty();
}

void HudClearance::WakeUnseen() {
    for (const Ref<HudClearance>& label : std::exchange(Unseen(), {})) {
        if (!label) continue;
        label->_listedUnseen = false;
        SceneGraph::WakeFor(*label, Hook::LateFrame);
    }
}

bool HudClearance::CanvasOff() const {
    const Ref<Canvas> canvas = OwnCanvas();
    return canvas && !canvas->Enabled();
}

Ref<Canvas> HudClearance::OwnCanvas() const {
    if (_canvasAt != TreeChanges::Count()) {
        _canvas = GetComponent<Canvas>();
        _canvasAt = TreeChanges::Count();
    }
    return _canvas;
}

std::optional<Rect> HudClearance::PartOnScreen(const Ref<RectTransform>& part,
                                               UiInspector::MeasuredRect& measured) const {
    if (!part || !part->ActiveInHierarchy()) return std::nullopt;
    const std::optional<Rect> rect = measured.Of(*part);
    if (!rect || rect->width <= 0 || rect->height <= 0) return std::nullopt;
    return rect;
}

std::optional<HudClearance::OnScreen> HudClearance::AreaOnScreen() const {
    // Most labels of a planet are hidden at any time, their parts switched off; they stay so until something is
    // switched on or off.
    if (_hiddenAtChanges == SceneEntity::ActivationChanges()) return std::nullopt;
    const auto shown = [](const Ref<RectTransform>& part) { return part && part->ActiveInHierarchy(); };
    if (!shown(area) && std::ranges::none_of(together, shown)) {
        _hiddenAtChanges = SceneEntity::ActivationChanges();
        return std::nullopt;
    }
    _hiddenAtChanges = 0;
    // A label whose canvas is off shows nothing, whatever lies over it.
    const Ref<Canvas> canvas = OwnCanvas();
    if (!GameUI::I || (canvas && !canvas->Enabled())) return std::nullopt;
    const std::optional<Rect> own = PartOnScreen(area, _areaMeasured);
    const auto join = [](std::optional<Rect> into, const Rect& rect) {
        return into ? Rect::FromMinMax(glm::min(into->Min(), rect.Min()), glm::max(into->Max(), rect.Max())) : rect;
    };
    std::optional<Rect> whole = own;
    std::optional<Rect> ink = InkOnScreen(own);
    _togetherMeasured.resize(together.size());
    for (size_t i = 0; i < together.size(); ++i) {
        const std::optional<Rect> rect = PartOnScreen(together[i], _togetherMeasured[i]);
        if (!rect) continue;
        whole = join(whole, *rect);
        ink = join(ink, *rect);
    }
    if (!whole) return std::nullopt;
    return OnScreen{*whole, own, ink};
}

Rect HudClearance::LettersOnScreen(const SceneObject& node, Rect rect) {
    const Ref<Text> text = node.GetComponent<Text>();
    const Ref<RectTransform> box = node.GetComponent<RectTransform>();
    if (!text || !box || box->Size().x <= 0) return rect;
    // A short name in a wide box reads whole until its letters themselves reach the edge.
    const float scale = rect.width / box->Size().x;
    const float width =
        std::min(rect.width, text->PreferredWidth() * text->FittedFontSize() / text->FontSize() * scale);
    switch (text->Alignment()) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft: break;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight: rect.x += rect.width - width; break;
        default: rect.x += (rect.width - width) / 2; break;
    }
    rect.width = width;
    return rect;
}

std::optional<Rect> HudClearance::InkOnScreen(std::optional<Rect> ink) const {
    if (!ink || !area) return ink;
    return LettersOnScreen(*area->GetObject(), *ink);
}

bool HudClearance::CutBySide(const OnScreen& label) const {
    const std::optional<Rect> ink = InkOnScreen(label.area);
    return ink && (ink->x < 0 || ink->XMax() > static_cast<float>(Screen::Width()));
}

bool HudClearance::UnderHeader(const OnScreen& label) const {
    // One cut by the top of the screen, as those of sites beyond the horizon are, goes the same way, and so does one
    // that a side of the screen cuts, which would read as another word.
    if (label.whole.YMax() > static_cast<float>(Screen::Height()) || CutBySide(label)) return true;
    const std::vector<Rect>& hud = GameUI::I->HudAreas();
    const Rect& shown = label.shown ? *label.shown : label.whole;
    return std::ranges::any_of(hud, [&](const Rect& part) { return part.Overlaps(shown); });
}

bool HudClearance::OverPlayer(const OnScreen& label) const {
    const std::optional<Rect> player = PlayerView::OnScreen();
    if (!player || player->width <= 0 || player->height <= 0) return false;
    const Rect common = label.whole.Intersection(*player);
    // A bubble that only touches an arm or the head's top still lets the character be seen.
    return common.width * common.height > 0.25f * player->width * player->height;
}

std::vector<Rect> HudClearance::PartsOnScreen() const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!GameUI::I || (canvas && !canvas->Enabled())) return {};
    std::vector<Rect> parts;
    if (const std::optional<Rect> rect = PartOnScreen(area, _areaMeasured)) parts.push_back(*rect);
    _togetherMeasured.resize(together.size());
    for (size_t i = 0; i < together.size(); ++i) {
        if (const std::optional<Rect> rect = PartOnScreen(together[i], _togetherMeasured[i])) parts.push_back(*rect);
    }
    return parts;
}

namespace {

void Shift(std::vector<Rect>& parts, float pixels) {
    for (Rect& part : parts) part.y += pixels;
}

/// The first part of the label that a part of the HUD covers, with that part of the HUD.
std::optional<std::pair<Rect, Rect>> Covering(const std::vector<Rect>& label, const std::vector<Rect>& hud) {
    for (const Rect& part : label) {
        const auto over = std::ranges::find_if(hud, [&](const Rect& piece) { return piece.Overlaps(part); });
        if (over != hud.end()) return std::pair{part, *over};
    }
    return std::nullopt;
}

}  // namespace

float HudClearance::DropBelowHeader(std::vector<Rect> label) const {
    // Each part is tested on its own: the box round a narrow card over a wide row of buttons holds corners that show
    // nothing.
    float drop = 0;
    for (const Rect& part : label) drop = std::max(drop, part.YMax() - static_cast<float>(Screen::Height()));
    Shift(label, -drop);
    // What hangs from the top of the screen: the header, the objective card and the buttons under it. Moving down
    // clears none of those at the bottom.
    std::vector<Rect> header;
    for (const Rect& part : GameUI::I->HudAreas()) {
        if (part.Center().y > static_cast<float>(Screen::Height()) / 2) header.push_back(part);
    }
    // Each pass clears one more pair, and the label only goes down, so the passes end.
    for (size_t pass = 0; pass <= header.size() * label.size(); ++pass) {
        const auto covering = Covering(label, header);
        if (!covering) break;
        const auto& [part, over] = *covering;
        const float more = part.YMax() - (over.y - part.height * gap);
        drop += more;
        Shift(label, -more);
    }
    return drop;
}

float HudClearance::RiseAboveFooter(std::vector<Rect> label) const {
    const auto middle = static_cast<float>(Screen::Height()) / 2;
    std::vector<Rect> header;
    std::vector<Rect> footer;
    for (const Rect& part : GameUI::I->HudAreas()) (part.Center().y > middle ? header : footer).push_back(part);
    float rise = 0;
    const auto clear = [&] {
        for (size_t pass = 0; pass <= footer.size() * label.size(); ++pass) {
            const auto covering = Covering(label, footer);
            if (!covering) break;
            const auto& [part, over] = *covering;
            const float more = over.YMax() + part.height * gap - part.y;
            rise += more;
            Shift(label, more);
        }
    };
    clear();
    // Raised under the header or past the top of the screen, it would be no better off: then it stays.
    const auto blocked = [&] {
        return Covering(label, header) || std::ranges::any_of(label, [](const Rect& part) {
                   return part.YMax() > static_cast<float>(Screen::Height());
               });
    };
    if (blocked()) return 0;
    // Once raised, it goes past the player's character and the middle of the screen above it too, where a finger
    // comes down to walk: settled there, its button would take that press, and the tap would open what it offers.
    // Where that would take it under the header, as on a low screen, it stays just above the buttons.
    const std::optional<Rect> player = rise > 0 ? PlayerView::OnScreen() : std::nullopt;
    if (player && player->width > 0 && player->height > 0) {
        const float aboveButtons = rise;
        const Vector2 centre = Vector2(Screen::Width(), Screen::Height()) / 2.0f;
        footer.push_back(Rect::FromMinMax(glm::min(player->Min(), centre), glm::max(player->Max(), centre)));
        clear();
        if (blocked()) return aboveButtons;
    }
    return rise;
}

namespace {

void Move(std::vector<Rect>& parts, Vector2 pixels) {
    for (Rect& part : parts) {
        part.x += pixels.x;
        part.y += pixels.y;
    }
}

/// How far right, in pixels, the parts must go to come inside the screen's sides; 0 when they are inside.
float IntoScreen(const std::vector<Rect>& label) {
    const auto width = static_cast<float>(Screen::Width());
    float left = width;
    float right = 0;
    for (const Rect& part : label) {
        left = std::min(left, part.x);
        right = std::max(right, part.XMax());
    }
    return left < 0 ? -left : right > width ? width - right : 0;
}

}  // namespace

bool HudClearance::StillCovered(std::vector<Rect> label, Vector2 move) const {
    Move(label, move);
    return Covering(label, GameUI::I->HudAreas()).has_value();
}

std::optional<float> HudClearance::SlideFromSide(std::vector<Rect> label) const {
    // Into the screen first, then on past the buttons of the side that it stands nearer, towards the middle.
    float slide = IntoScreen(label);
    float middle = 0;
    for (const Rect& part : label) middle += part.Center().x / static_cast<float>(label.size());
    const float away = slide != 0 ? slide : middle < static_cast<float>(Screen::Width()) / 2 ? 1.0f : -1.0f;
    Move(label, Vector2(slide, 0));
    const std::vector<Rect>& hud = GameUI::I->HudAreas();
    for (size_t pass = 0; pass <= hud.size() * label.size(); ++pass) {
        const auto covering = Covering(label, hud);
        if (!covering) break;
        const auto& [part, over] = *covering;
        const float more =
            away > 0 ? over.XMax() + part.height * gap - part.x : over.x - part.height * gap - part.XMax();
        // One that would have to turn back towards the side it came from is no better off.
        if (more * away <= 0) return std::nullopt;
        slide += more;
        Move(label, Vector2(more, 0));
    }
    if (IntoScreen(label) != 0 || StillCovered(label, Vector2(0))) return std::nullopt;
    return slide;
}

void HudClearance::Lower() {
    if (!_restingPosition) {
        _restingPosition = lower->AnchoredPosition();
        for (const Ref<RectTransform>& part : together) _togetherResting.push_back(part->AnchoredPosition());
    }
    // Measured where the label itself puts it, since the label and the camera move from frame to frame.
    lower->SetAnchoredPosition(*_restingPosition);
    for (size_t i = 0; i < _togetherResting.size(); ++i) together[i]->SetAnchoredPosition(_togetherResting[i]);
    const std::vector<Rect> label = PartsOnScreen();
    const float drop = label.empty() ? 0 : DropBelowHeader(label);
    // Pixels up the screen: down below the header, or else up above the buttons at the foot of the screen.
    const float rise = drop > 0 ? -drop : label.empty() ? 0 : RiseAboveFooter(label);
    // Where a move up or down still leaves it under a button, as beside a column of buttons down a side of the screen,
    // it comes in from a side that cuts it as far as the edge asks, or else slides in from the side past the buttons,
    // whichever clears it.
    Vector2 move(0, rise);
    if (!label.empty() && StillCovered(label, move)) {
        std::vector<Rect> moved = label;
        Move(moved, move);
        const Vector2 nudged(IntoScreen(moved), rise);
        if (nudged.x != 0 && !StillCovered(label, nudged)) {
            move = nudged;
        } else if (const std::optional<float> slide = SlideFromSide(label)) {
            move = Vector2(*slide, 0);
        }
    }
    _covered = move != Vector2(0);
    const Ref<Canvas> canvas = _covered ? Canvas::RootOf(lower) : nullptr;
    const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
    if (!camera) return;
    const Vector3 middle = lower->Position();
    const Vector3 up = camera->GetTransform()->Up();
    const Vector3 right = camera->GetTransform()->Right();
    const float pixelsUp = camera->WorldToScreenPoint(middle + up).y - camera->WorldToScreenPoint(middle).y;
    const float pixelsRight = camera->WorldToScreenPoint(middle + right).x - camera->WorldToScreenPoint(middle).x;
    if (pixelsUp <= 0 || pixelsRight <= 0) return;
    const Vector3 shift = up * (move.y / pixelsUp) + right * (move.x / pixelsRight);
    lower->SetPosition(middle + shift);
    for (const Ref<RectTransform>& part : together) part->SetPosition(part->Position() + shift);
}
