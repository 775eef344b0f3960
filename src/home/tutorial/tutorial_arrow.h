#pragma once

#include <optional>

#include "engine/core/scene_event.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "world/level/level_element.h"

class Animator;

/// The tutorial's 3D arrow: on the planet it stands on a tile and turns towards the camera, over the interface it
/// points at a button.
class TutorialArrow : public LevelElement {
public:
    using LevelElement::Initialize;
    void Initialize(Ref<Level> level, bool billboard);
    /// A bounce when already shown; `position` also sets the arrow upright on the planet there.
    void Show(std::optional<Vector3> position, std::optional<Vector3> rotation, bool animate);
    void Hide();
    bool Visible() const { return _visible; }

    SceneEvent<> OnShow;
    SceneEvent<> OnHide;

    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;

private:
    void Place(Vector3 position);
    Routine Turn(Quaternion target);

    Ref<Animator> animator;
    Quaternion billboardRotationOffset = Quat::Euler(0, 90, 0);

    bool _visible = false;
    bool _billboard = false;
    RoutineToken _rotation;
};
