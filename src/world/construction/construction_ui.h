#pragma once

#include <string>
#include <vector>

#include "ui/world/world_ui.h"

class Construction;
class RectTransform;
class Text;

/// The label over a site: a row for each resource of the stage, with what has arrived and what is needed.
class ConstructionUI : public WorldUI {
public:
    using WorldUI::Initialize;
    void Initialize(Ref<Construction> construction, Action<> onInitialized = {});

    void Refresh(bool animate);
    void UpdateVisibility(bool animate);
    /// The text changes once the rows' icons have loaded.
    void UpdateRequirements();

    void OnFixedStep(float fixedDeltaTime, bool force) override;
    /// Unlike other labels it stays while the player carries something.
    void RefreshUpdateBehaviour() override;

    void Describe(Fields& fields) override;

private:
    struct Rows;

    void OnSpriteNamed(const Shared<Rows>& rows, std::size_t row, const std::string& spriteName);

    Ref<RectTransform> requirementsRect;
    Ref<Text> requirementsText;
    float requirementsRowSize = 200;
    float requirementsPadding = 100;
    Curve popCurve, showCurve, hideCurve;  ///< Scale over seconds.

    bool _visible = false;
    Ref<Construction> _construction;
    Shared<Rows> _rows;  ///< The latest; older ones that are still loading are dropped.
    RoutineToken _popRoutine;
    RoutineToken _visibilityRoutine;
};
