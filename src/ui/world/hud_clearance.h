#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_inspector.h"

class Canvas;
class CanvasGroup;
class RectTransform;

/// Fades a world label out while it lies under the header, the objective card or a button of the gameplay screen, where
/// the two would be read as one jumble, or reaches past the top or a side of the screen, and back in once it is clear
/// of them. A label with buttons, which must stay in reach, moves down the screen instead until it is clear of the
/// header, or up until it is clear of the buttons at the foot of the screen; where that still leaves it under a button,
/// as beside a column of buttons down a side, it comes in from the side of the screen instead.
class HudClearance : public Component {
public:
    void Describe(Fields& fields) override;
    /// The part of a node's rectangle on screen that its letters take when it is a text, as drawn after shrinking;
    /// the rectangle itself otherwise.
    static Rect LettersOnScreen(const SceneObject& node, Rect rect);
    /// Whether any label that fades rests while the loading screen hides the game; waking them brings each back into
    /// the frame's late pass, to be measured again.
    static bool AnyUnseen();
    static void WakeUnseen();

private:
    /// Where the label shows on screen, measured once a frame.
    struct OnScreen {
        Rect whole;                ///< The area with the parts that move with it.
        std::optional<Rect> area;  ///< The area alone.
        /// What shows of them: a text area by its letters, not its box, so that a short name in a wide box fades only
        /// once its letters reach a part of the HUD.
        std::optional<Rect> shown;
    };

    void OnLateFrame() override;
    void OnDeactivated() override;
    static bool GameHidden();
    void RestUnseen();
    bool CanvasOff() const;
    Ref<Canvas> OwnCanvas() const;
    bool UnderHeader(const OnScreen& label) const;
    bool OverPlayer(const OnScreen& label) const;
    std::optional<OnScreen> AreaOnScreen() const;
    /// The area's rectangle on screen, narrowed to its letters when it is a text.
    std::optional<Rect> InkOnScreen(std::optional<Rect> ink) const;
    bool CutBySide(const OnScreen& label) const;
    std::optional<Rect> PartOnScreen(const Ref<RectTransform>& part, UiInspector::MeasuredRect& measured) const;
    /// The rectangles of the area and of the parts that move with it, those that show.
    std::vector<Rect> PartsOnScreen() const;
    /// How far down the screen, in pixels, the parts must go to clear the header, the buttons under it and the top of
    /// the screen.
    float DropBelowHeader(std::vector<Rect> label) const;
    /// How far up the screen, in pixels, the parts must go to clear the buttons in the lower half of the screen; 0 when
    /// that would bring them under the header or past the top.
    float RiseAboveFooter(std::vector<Rect> label) const;
    /// Whether the parts, moved that far in pixels, still lie under a part of the HUD.
    bool StillCovered(std::vector<Rect> label, Vector2 move) const;
    /// How far right, in pixels, the parts must go to come inside the screen and clear the buttons at the side they
    /// stand nearer; none when that leaves them covered or cut.
    std::optional<float> SlideFromSide(std::vector<Rect> label) const;
    void Lower();

    Ref<CanvasGroup> group;   ///< Fades the whole label; a label that moves down in place of the fade needs none.
    Ref<RectTransform> area;  ///< What has to keep clear.
    float fadeSeconds = 0.15f;
    Ref<RectTransform> lower;   ///< When given, this moves down the screen in place of the fade.
    bool clearsPlayer = false;  ///< It fades out too while it hides much of the player's character.
    float gap = 0.1f;           ///< Between the header and the area when lowered, as a share of the area's height.
    /// Parts shown above or beside `lower` that keep clear and move down with it, such as a reward card over buttons.
    std::vector<Ref<RectTransform>> together;

    bool _covered = false;
    bool _placed = false;  ///< Whether it has been measured since it became active.
    /// The unscaled time of the frame before it went to rest under the loading screen, when it had been placed.
    std::optional<float> _unseenFrom;
    bool _listedUnseen = false;  ///< Whether it waits among the labels that the loading screen's end wakes.
    std::optional<Vector2> _restingPosition;  ///< The anchored position of `lower` as authored.
    std::vector<Vector2> _togetherResting;    ///< Those of `together`.
    /// `SceneEntity::ActivationChanges` when no part was found showing; 0 when one showed.
    mutable std::uint64_t _hiddenAtChanges = 0;
    /// The labels follow what they name and the camera, and many stand still from one frame to the next.
    mutable UiInspector::MeasuredRect _areaMeasured;
    mutable std::vector<UiInspector::MeasuredRect> _togetherMeasured;  ///< Those of `together`.
    /// The label's own canvas, found again only once the tree has changed since (`TreeChanges::Count`).
    mutable Ref<Canvas> _canvas;
    mutable std::optional<std::uint64_t> _canvasAt;
};
