#pragma once

#include "engine/core/shared.h"
#include "engine/ui/ui_component.h"
#include "ui/orientation/rect_transform_data.h"
#include "ui/orientation/screen_extension.h"

class Animator;
class RectTransform;
class AnimatorController;

namespace UI::OrientationSwitch {

/// The base of the components that change one thing with the orientation.
class OrientationListener : public UiComponent, public IOrientationListener {
public:
    void OnOrientationChanged(Screen::Orientation orientation) override;

protected:
    virtual void SetPortrait() = 0;
    virtual void SetLandscape() = 0;
};

/// Keeps its object active in one orientation only: `only: portrait`.
class ActivityOrientationListener : public OrientationListener {
public:
    void Describe(Fields& fields) override;
    /// Hidden, the object stays inactive in both orientations, through turns and the screen's reopening, until it is
    /// shown again.
    void SetShown(bool shown);

private:
    void SetPortrait() override { SetActive(_shown && activeAt == SimplifiedOrientation::Portrait); }
    void SetLandscape() override { SetActive(_shown && activeAt == SimplifiedOrientation::Landscape); }

    SimplifiedOrientation activeAt = SimplifiedOrientation::Portrait;
    bool _shown = true;
};

/// Gives an animator the controller of the orientation.
class AnimatorOrientationListener : public OrientationListener {
public:
    void Describe(Fields& fields) override;

private:
    void SetPortrait() override { Use(portraitController); }
    void SetLandscape() override { Use(landscapeController); }
    void Use(const Asset<AnimatorController>& controller);

    Ref<Animator> animator;
    Asset<AnimatorController> portraitController;
    Asset<AnimatorController> landscapeController;
};

/// Places its rectangle by the orientation: `landscape: {anchor: left, at: [40, 0]}`.
class RectTransformOrientationListener : public OrientationListener {
public:
    const RectTransformData& GetCurrentOrientationData() const {
        return ScreenExtension::IsPortrait() ? portraitData : landscapeData;
    }
    void SetData(const RectTransformData& data);
    /// The rectangle it drives: the one named on the template, else its own.
    Ref<RectTransform> DrivenRect();

    void Describe(Fields& fields) override;

    RectTransformData portraitData;
    RectTransformData landscapeData;

protected:
    void SetPortrait() override { SetData(portraitData); }
    void SetLandscape() override { SetData(landscapeData); }

private:
    void SetRectTransform() { _rectTransform = GetRectTransform(); }

    Ref<RectTransform> _rectTransform;
};

/// Moves its object among its siblings.
class SiblingIndexOrientationListener : public OrientationListener {
public:
    void Describe(Fields& fields) override;

private:
    void SetPortrait() override;
    void SetLandscape() override;

    int portraitSiblingIndex = 0;
    int landscapeSiblingIndex = 0;
};

}  // namespace UI::OrientationSwitch
