/*
 * Lays out a bar of tabs and moves each tab between its initial and its selected look. `Select`
 * and `Deselect` flip `_selected`, from which `TargetLook` derives the colours, height and
 * positions to reach; `Show` then either fades there or applies them at once. A single process
 * holds the fade, and it is killed before a look is applied directly, so that the two do not write
 * over each other.
 */
#include "ui/widgets/tab_button.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"

namespace TabFades {

namespace {

constexpr float DURATION = TabButton::FadeDuration;

}  // namespace

// The present colour is read at the call, not at the first step, so a fade that replaces another
// starts from where that one stood. The true asks for unscaled time.
Routine Tint(Ref<Graphic> graphic, Color color) {
    return TransitionGraphicColor(graphic, DURATION, graphic->GetColor(), color).GetTransition(true);
}

Routine MoveToHeight(Ref<RectTransform> rect, float y) {
    // The x read here is held throughout the fade: from (12, -8) to a height of 20, it ends at
    // (12, 20).
    const Vector2 start = rect->AnchoredPosition();
    return TransitionAnchoredPosition(rect, DURATION, start, {start.x, y}).GetTransition(true);
}

Routine Resize(Ref<RectTransform> rect, float height) {
    const Vector2 start = rect->SizeDelta();
    return TransitionSizeDelta(rect, DURATION, start, {start.x, height}).GetTransition(true);
}

}  // namespace TabFades

namespace {

using TabFades::MoveToHeight;
using TabFades::Resize;
using TabFades::Tint;

void SetHeightAboveAnchor(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

}  // namespace

// Places the active buttons end to end along one axis, leaves their other coordinate alone and
// fits the content to their total length. Widths of 100, 60 and 80 give positions of 50, 130 and
// 200 and a length of 240.
void LayOutTabBar(const std::vector<Ref<RectTransform>>& buttons, RectTransform& content, int axis) {
    const int count = static_cast<int>(buttons.size());
    float length = 0;
    for (int place = 0; place < count; ++place) {
        // Heights count upwards, so a vertical bar is filled from its last button at the bottom to
        // its first at the top.
        const Ref<RectTransform> rect = buttons[axis == 0 ? place : count - 1 - place];
        // A hidden button takes up no room, so the ones after it close the gap.
        if (!rect->GetObject()->IsActive()) continue;
        Vector2 position = rect->AnchoredPosition();
        position[axis] = length + rect->Size()[axis] / 2;
        rect->SetAnchoredPosition(position);
        length += rect->Size()[axis];
    }
    content.SetSizeAlong(axis, length);
}

void TabButton::Describe(Fields& fields) {
    fields("button", button);
    fields("outlineImage", outlineImage);
    fields("backgroundImage", backgroundImage);
    fields("iconImage", iconImage);
    fields("titleText", titleText);
    fields("selectedBackgroundColor", selectedBackgroundColor);
    fields("selectedBackgroundHeight", selectedBackgroundHeight);
    fields("selectedIconPosition", selectedIconPosition);
    fields("selectedTitlePosition", selectedTitlePosition);
    fields.Inspect("selected", _selected);
}

// A hidden bar (the one of the other orientation) has its button tint its background as it goes, so the look is set
// again when the bar shows.
void TabButton::OnActivated() {
    if (!_lookKnown) return;
    _fadeProcess.Kill();
    Apply(TargetLook());
}

void TabButton::OnDeactivated() {
    // A fade cut off halfway would leave the tab between two looks, so it jumps to the end. With
    // no fade running there is nothing to finish.
    if (!_fadeProcess.Running()) return;
    _fadeProcess.Kill();
    Apply(TargetLook());
}

void TabButton::Select(bool animate) {
    // Selecting a selected tab does nothing, so its fade does not start over. The flag must change
    // before `Show`, which picks the look by it.
    if (std::exchange(_selected, true)) return;
    if (!movesOnly) button->Disable(animate);
    Show(animate);
}

void TabButton::Deselect(bool animate) {
    if (!std::exchange(_selected, false)) return;
    if (!movesOnly) button->Enable(animate);
    Show(animate);
}

// Reads the same values that `Apply` writes.
TabButton::Look TabButton::CurrentLook() const {
    return {.outline = outlineImage->GetColor(),
            .background = backgroundImage->GetColor(),
            .icon = iconImage->GetColor(),
            .title = titleText->GetColor(),
            .backgroundHeight = RectOf(backgroundImage)->SizeDelta().y,
            .iconY = RectOf(iconImage)->AnchoredPosition().y,
            .titleY = RectOf(titleText)->AnchoredPosition().y};
}

TabButton::Look TabButton::TargetLook() const {
    if (!_selected) return _initialLook;
    Look look{.outline = _initialLook.outline,
              .background = selectedBackgroundColor,
              .icon = {1, 1, 1, 1},
              .title = {1, 1, 1, 1},
              .backgroundHeight = selectedBackgroundHeight,
              .iconY = selectedIconPosition,
              .titleY = selectedTitlePosition};
    // Only the alpha changes, so the outline fades out in its own colour.
    look.outline.a = 0;
    return look;
}

void TabButton::Show(bool animate) {
    if (animate) return FadeTo(TargetLook());
    _fadeProcess.Kill();
    Apply(TargetLook());
}

void TabButton::FadeTo(const Look& look) {
    std::vector<Routine> fades;
    // With `movesOnly` the colours are left alone here and in `Apply`, as is the button's enabled
    // state in `Select` and `Deselect`; sizes and positions still change.
    if (!movesOnly) {
        fades.push_back(Tint(outlineImage, look.outline));
        fades.push_back(Tint(backgroundImage, look.background));
        fades.push_back(Tint(iconImage, look.icon));
        fades.push_back(Tint(titleText, look.title));
    }
    fades.push_back(Resize(RectOf(backgroundImage), look.backgroundHeight));
    fades.push_back(MoveToHeight(RectOf(iconImage), look.iconY));
    fades.push_back(MoveToHeight(RectOf(titleText), look.titleY));
    _fadeProcess.Run(std::move(fades));
}

void TabButton::Apply(const Look& look) {
    if (!movesOnly) {
        outlineImage->SetColor(look.outline);
        backgroundImage->SetColor(look.background);
        iconImage->SetColor(look.icon);
        titleText->SetColor(look.title);
    }
    RectOf(backgroundImage)->SetSizeAlong(1, look.backgroundHeight);
    SetHeightAboveAnchor(*RectOf(iconImage), look.iconY);
    SetHeightAboveAnchor(*RectOf(titleText), look.titleY);
}
