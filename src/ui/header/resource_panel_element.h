/*
 * Declares a counter that keeps its kind and slot number and leaves the choice of both to its
 * owner.
 */
#pragma once

#include "engine/math/vector.h"
#include "engine/ui/ui_component.h"
#include "shell/config/resource_type.h"

class Image;
class Text;

/// One counter of the resource panel.
class ResourcePanelElement : public UiComponent {
public:
    void Initialize(int pivotIndex);
    void Setup(ResourceType type, int amount);
    void SetAmount(int amount);
    void Clear();
    void Pop();
    void Move(Vector2 anchoredPosition, bool animate);
    void OpenInventoryButton();

    ResourceType GetResourceType() const { return _resourceType; }
    /// Its slot; 0 is the top.
    int PivotIndex() const { return _pivotIndex; }
    // Only records the slot; the counter changes place on screen through Move.
    void SetPivotIndex(int index) { _pivotIndex = index; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;

    Ref<Image> resourceIcon;
    Ref<Text> resourceText;

    ResourceType _resourceType = ResourceType::None;
    int _pivotIndex = 0;
    // Separate tokens, so that a pop and a move can run together and be stopped on their own.
    RoutineToken _scaleRoutine;
    RoutineToken _movementRoutine;
};
