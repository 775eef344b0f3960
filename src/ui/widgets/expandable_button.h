#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class RectTransform;

/// A HUD button with a wide and a narrow face. It appears wide and folds up after a while, in unscaled time.
class ExpandableButton : public Component {
public:
    static constexpr float FADE_DURATION = 0.1f;          ///< Seconds of unscaled time.
    static constexpr float ICON_FADE_DURATION = 0.6f;     ///< Seconds of unscaled time.
    static constexpr float SIZE_CHANGE_DURATION = 0.25f;  ///< Seconds of unscaled time.
    static constexpr float HIDE_DELAY = 3;                ///< Seconds of unscaled time.

    void Expand(bool animate) { SetExpanded(true, animate); }
    void Collapse(bool animate) { SetExpanded(false, animate); }
    void SetExpandedGraphics(bool expanded);
    /// Starts over when it is already appearing.
    RoutineToken ButtonAppear(float appearDelay);

    void Describe(Fields& fields) override;

private:
    void SetExpanded(bool expanded, bool animate);
    Routine SizeSequence(Vector2 startSize, bool expanded, float sizeDuration, bool withFadeOut);
    Routine AppearSequence(float appearDelay);
    Routine Fade(Ref<CanvasGroup> group, float from, float to, float duration);

    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> expandableCanvasGroup;
    Ref<CanvasGroup> collapsedCanvasGroup;
    Ref<CanvasGroup> iconCanvasGroup;
    Ref<SceneObject> expandedGameObject;
    Ref<SceneObject> collapsedGameObject;
    Vector2 collapsedSize;
    Vector2 expandedSize;
    Curve fadeCurve = Curve::EaseInOut();

    RoutineToken _sizeCoroutine;
    RoutineToken _buttonSequence;
    RoutineToken _iconAlphaCoroutine;
};

/// The two arrows of a panel that folds, of which one shows.
class ExpandedArrow : public Component {
public:
    void ResetArrows();
    void SwapArrowIcon();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ResetArrows(); }

    Ref<Image> expandArrowIcon;
    Ref<Image> shrinkArrowIcon;
};
