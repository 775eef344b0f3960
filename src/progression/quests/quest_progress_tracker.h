#pragma once

#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class RectTransform;
class Text;

namespace Qivra::UI::Elements {

class TemplatePreview;

/// One quest on the HUD: its resource or creature, its bar, and a check mark once it is done.
class QuestProgressTracker : public Component {
public:
    static constexpr Color ActiveColor{1, 1, 1, 1};
    static constexpr Color CompletedColor{0.5f, 0.5f, 0.5f, 1};

    void Setup(int questIndex);
    bool CanShowProgressTracker() const;
    void RefreshProgress();
    void RefreshQuestVisibility();
    void Show();
    void Hide();
    void SetupQuestIcon();
    void SetupStatusRelatedVisuals();
    void ShowExtended();
    void HideExtended();
    /// Puts the progress details where they rest between pops: folded away, except sideways to the left, where they
    /// never pop and so stay out.
    void RestDetails();
    void ButtonPressed();
    bool Visible() const { return _visible; }

    void Describe(Fields& fields) override;

private:
    Routine Scale(Vector3 from, Vector3 to);
    Routine HideLater();

    Ref<CanvasGroup> progressCanvasGroup;
    Ref<RectTransform> progressTransform;
    Ref<SceneObject> checkMarkObject;
    Ref<SceneObject> progressBarObject;
    Ref<Image> resourceIcon;
    Ref<Image> progressFill;
    Ref<Text> progressAmountLabel;
    Ref<TemplatePreview> templatePreview;

    int _questIndex = 0;
    bool _visible = true;
    bool _extended = false;
    int _iconSerial = 0;
    RoutineToken _scale;
    RoutineToken _hide;
};

}  // namespace Qivra::UI::Elements
