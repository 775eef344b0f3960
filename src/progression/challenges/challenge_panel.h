#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"

class GameUI;
class Image;
class RectTransform;
class Text;

/// The HUD card of a running challenge: the share of its enemies that have fallen, and a check mark once all have.
class ChallengePanel : public UiComponent {
public:
    void Initialize(Ref<GameUI> gameUI);
    void Toggle(bool show);
    /// 0 to 1.
    void SetProgress(float progress);

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    void ShowCheckmark();

    Ref<Image> progressBarFill;
    Ref<SceneObject> progressContent;
    Ref<RectTransform> infoRect;
    Ref<Text> infoText;
    Ref<Text> titleText;
    Ref<RectTransform> checkmarkRect;
    Ref<Image> checkmarkImage;
    Vector3 checkmarkScaleStart{3, 3, 3};
    Vector2 checkmarkPositionStart{0, -100};
    float checkmarkDuration = 0.5f;  ///< Unscaled seconds.
    Curve checkmarkCurve;

    Color _checkmarkStartColor;
    Color _checkmarkEndColor;
    Vector3 _checkmarkEndScale;
    Vector2 _checkmarkEndPosition;

    ProcessHandle _progressBarProcess{"ChallengePanel/Progress Bar"};
    ProcessHandle _infoRectProcess{"ChallengePanel/Info Rect"};
    ProcessHandle _checkmarkProcess{"ChallengePanel/Checkmark"};
};
