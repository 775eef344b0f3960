#pragma once

#include "engine/core/enum.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class CanvasGroup;
class RectTransform;
class Text;

/// A short text that pops up and drifts away, in the world or in a panel (`use: ui/tooltip`). In a panel, on the
/// screen or on a world label, it stands wholly inside the safe area, moved in from where it was placed when a side
/// would cut it.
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
    /// A show cut short by the panel closing leaves no title behind, and the tooltip where it was placed.
    void OnDeactivated() override;
    void ShowAsAuthored() { Show(); }
    std::vector<Routine> WorldAnimation(Vector3 localScale) const;
    std::vector<Routine> UIAnimation() const;
    struct Area {
        Rect pixels;
        Vector2 pixelsPerUnit{1};  ///< Of the tooltip's own units, across and up.
    };
    /// What the tooltip and its title take up on the screen over the whole show.
    std::optional<Area> ShownArea() const;
    void KeepOnScreen();
    /// Keeps it inside the screen as what it stands on moves or scales during the show.
    Routine StayOnScreen();
    void ReturnToPlace();
    Routine CloseAtNextTouch();

    Ref<RectTransform> rect;
    Ref<Text> titleText;
    AnimationType animationType = AnimationType::World;
    Curve titleTextAlphaCurve;
    Curve titleTextCustomCurve;  ///< The title's scale in the world, its anchored y in a panel.
    bool useUnscaledTime = false;
    Ref<CanvasGroup> backdrop;   ///< Optional: a panel behind the title, shown and faded with it.
    bool closesOnTouch = false;  ///< For a tooltip over other texts: the next touch anywhere ends the show.

    std::optional<Vector2>
        _placedAt;       ///< Its anchored position as placed, while a show keeps it moved onto the screen.
    Vector2 _movedTo{};  ///< Where the show moved it to, while `_placedAt` holds.
    ProcessHandle _showProcess{"InfoPopup/Show"};
    ProcessHandle _closeProcess{"InfoPopup/CloseAtNextTouch"};
};
