#include "ui/widgets/info_popup.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(InfoPopup);

namespace {

constexpr float START_SCALE = 0.35f;
constexpr float GROW_DURATION = 0.22f;
constexpr float RISE = 0.1f;
constexpr float RISE_DURATION = 1.35f;

}  // namespace

void InfoPopup::Describe(Fields& fields) {
    fields("rect", rect);
    fields("titleText", titleText);
    fields("animationType", animationType);
    fields("titleTextAlphaCurve", titleTextAlphaCurve);
    fields("titleTextCustomCurve", titleTextCustomCurve);
    fields("useUnscaledTime", useUnscaledTime);
    fields.Method("Show", &InfoPopup::ShowAsAuthored);
}

void InfoPopup::Show(const std::string& text, Action<> callback) {
    Show(rect->Position(), rect->Rotation(), rect->LocalScale(), nullptr, text, std::move(callback));
}

void InfoPopup::Show(Vector3 position, Quaternion rotation, Vector3 localScale, Ref<Transform> parent,
                     const std::string& text, Action<> callback) {
    if (parent) GetTransform()->SetParent(parent);
    rect->SetPose(position, rotation);
    rect->SetLocalScale(localScale);
    if (!text.empty()) titleText->SetText(text);
    Clear();
    _showProcess.Run(animationType == AnimationType::UI ? UIAnimation() : WorldAnimation(localScale), {},
                     std::move(callback));
}

void InfoPopup::Clear() {
    _showProcess.Kill();
    titleText->GetTransform()->SetLocalScale(Vec3::ONE);
    titleText->SetAlpha(0);
}

std::vector<Routine> InfoPopup::UIAnimation() const {
    return Routines(
        TransitionTextAlpha(titleText, titleTextAlphaCurve).GetTransition(true),
        TransitionAnchoredPosition(titleText->GetRectTransform(), CustomTransition::Axis::Y, titleTextCustomCurve)
            .GetTransition(true));
}

std::vector<Routine> InfoPopup::WorldAnimation(Vector3 localScale) const {
    const Vector3 start = rect->LocalPosition();
    return Routines(
        TransitionTextAlpha(titleText, titleTextAlphaCurve).GetTransition(useUnscaledTime),
        TransitionLocalScale(titleText->GetTransform(), titleTextCustomCurve).GetTransition(useUnscaledTime),
        TransitionLocalScale(rect, GROW_DURATION, Vector3(START_SCALE), localScale).GetTransition(useUnscaledTime),
        TransitionLocalPosition(rect, RISE_DURATION, start, start + rect->Up() * RISE).GetTransition(useUnscaledTime));
}
