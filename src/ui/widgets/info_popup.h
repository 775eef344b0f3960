#pragma once

#include "engine/core/enum.h"
#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class RectTransform;
class Text;

/// A short text that pops up and drifts away, in the world or in a panel (`use: ui/tooltip`).
class InfoPopup : public Component {
public:
    NESTED_ENUM(AnimationType, World, UI);

    /// An empty text keeps the present one. The callback runs when the animation ends or is cut short.
    void Show(const std::string& text = {}, Action<> callback = {});
    void Show(Vector3 position, Quaternion rotation, Vector3 localScale, Ref<Transform> parent, const std::string& text,
              Action<> callback = {});
    /// Makes the title invisible, cutting a showing short.
    void Clear();
    /// Seconds from a show until the title has faded out.
    float ShowDuration() const { return titleTextAlphaCurve.Duration(); }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { Clear(); }
    /// A show cut short by the panel closing leaves no title behind.
    void OnDeactivated() override { Clear(); }
    void ShowAsAuthored() { Show(); }
    std::vector<Routine> WorldAnimation(Vector3 localScale) const;
    std::vector<Routine> UIAnimation() const;

    Ref<RectTransform> rect;
    Ref<Text> titleText;
    AnimationType animationType = AnimationType::World;
    Curve titleTextAlphaCurve;
    Curve titleTextCustomCurve;  ///< The title's scale in the world, its anchored y in a panel.
    bool useUnscaledTime = false;

    ProcessHandle _showProcess{"InfoPopup/Show"};
};
