/*
 * Moves a label's text down the screen each late frame, just far enough to clear the characters'
 * badges. The text first returns to its resting position, is measured there in pixels, and is
 * compared with the badges of the level's active pawns. The drop in pixels is then turned into a
 * distance in the world along the camera's up direction. The resting position is recorded once, in
 * the first late frame, and every later move starts from it.
 */
#include "characters/labels/badge_clearance.h"

#include "characters/labels/pawn_ui.h"
#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_inspector.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(BadgeClearance);

void BadgeClearance::Describe(Fields& fields) {
    fields("titleText", titleText);
    fields("gap", gap);
}

// Undoes the last drop, so that the label starts from rest when it is shown again. Before the
// first late frame nothing is recorded, and nothing needs undoing.
void BadgeClearance::OnDeactivated() {
    if (_restingPosition) titleText->GetRectTransform()->SetAnchoredPosition(*_restingPosition);
}

void BadgeClearance::OnLateFrame() {
    const Ref<RectTransform> rect = titleText->GetRectTransform();
    if (!_restingPosition) _restingPosition = rect->AnchoredPosition();
    // Measured where the label itself puts the text, since the badges and the label move from frame to frame.
    rect->SetAnchoredPosition(*_restingPosition);
    const std::optional<Rect> letters = LettersOnScreen();
    if (!letters) return;
    const float drop = DropBelowBadges(*letters);
    // Without a drop, a canvas or a camera the text simply stays at rest, where it was just put.
    const Ref<Canvas> canvas = drop > 0 ? Canvas::RootOf(rect) : nullptr;
    const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
    if (!camera) return;
    const Vector3 middle = rect->Position();
    const Vector3 up = camera->GetTransform()->Up();
    // The height on screen of one world unit at the text's own place. At 50 pixels a unit, a drop
    // of 20 pixels moves the text by 0.4 units. Zero or less cannot be divided by, or would turn
    // the move upward.
    const float pixelsPerUnit = camera->WorldToScreenPoint(middle + up).y - camera->WorldToScreenPoint(middle).y;
    if (pixelsPerUnit <= 0) return;
    rect->SetPosition(middle - up * (drop / pixelsPerUnit));
}

std::optional<Rect> BadgeClearance::LettersOnScreen() const {
    if (!titleText->ActiveInHierarchy() || titleText->GetText().empty()) return std::nullopt;
    const std::optional<Rect> area = UiInspector::ScreenRect(titleText->GetObject());
    if (!area || area->width <= 0 || area->height <= 0) return std::nullopt;
    const Vector2 size = titleText->GetRectTransform()->Size();
    // Text fitted into its rectangle may be drawn smaller than its nominal size, and the preferred
    // size is scaled to match: 20 instead of 40 halves it.
    const float shrink = titleText->FittedFontSize() / std::max(titleText->FontSize(), 1e-4f);
    const Vector2 letters(std::min(titleText->PreferredWidth() * shrink, size.x),
                          std::min(titleText->PreferredHeight() * shrink, size.y));
    // Letters of 50 by 20 in a rectangle of 200 by 50 take a share of 0.25 by 0.4. If that
    // rectangle covers 80 by 20 pixels, the result is 20 by 8 around its center. The lower bound
    // avoids a division by zero.
    const Vector2 share = ComponentMin(letters / ComponentMax(size, Vector2(1e-4f)), Vector2(1));
    const Vector2 extent = area->Size() * share;
    return Rect::FromMinMax(area->Center() - extent / 2, area->Center() + extent / 2);
}

float BadgeClearance::DropBelowBadges(Rect letters) const {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level) return 0;
    std::vector<Rect> badges;
    for (const Ref<Pawn>& pawn : level->ActivePawns()) {
        const Ref<PawnUI> ui = pawn ? pawn->UI() : nullptr;
        if (!ui || !ui->ActiveInHierarchy()) continue;
        if (const std::optional<Rect> badge = ui->ScreenArea()) badges.push_back(*badge);
    }
    // Each pass clears one more badge, and the letters only go down, so the passes end.
    const float top = letters.YMax();
    for (size_t pass = 0; pass <= badges.size(); ++pass) {
        const auto covered = std::ranges::find_if(badges, [&](const Rect& badge) { return badge.Overlaps(letters); });
        if (covered == badges.end()) break;
        // Places the top of the letters a gap below the badge's lower edge. Letters 20 high from
        // 90 to 110, with a gap of 0.15 and a badge starting at 100, move to 77. Their top is then
        // at 97, a drop of 13. The next pass tests the new place against all badges again.
        letters.y = covered->y - letters.height * (1 + gap);
    }
    return top - letters.YMax();
}
