#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Image;
class Refinery;
class Text;

/// The countdown of a refinery's run in its popup, with a ring that fills and a tick when it is done.
class RefineryTimerPanel : public Component {
public:
    void Setup(Ref<Refinery> refinery);
    void SetActive(bool value);
    void UpdateTimerUI();
    void ToggleCheckmark(bool enable);

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;

    Ref<SceneObject> timerPanel;
    Ref<Image> timerProgressFill;
    Ref<Text> timerText;
    Ref<Transform> checkmark;

    Ref<Refinery> _refinery;
    bool _checkmarkShown = false;
    Tween _checkmarkScale;
};

/// What the popup's timer panel and the world label share: the fill follows the timer, and the tick shows when the
/// text has run out.
namespace RefineryCountdown {

void ShowFill(Image& fill, float normalizedValue);
/// False when the tick was so already.
bool ToggleCheckmark(Transform& checkmark, Tween& animation, bool& shown, bool enable);

}  // namespace RefineryCountdown
