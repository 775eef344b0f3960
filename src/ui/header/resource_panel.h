#pragma once

#include <optional>
#include <set>

#include "engine/core/shared.h"
#include "shell/config/resource_type.h"
#include "ui/header/header_panel.h"

class RectTransform;
class ResourceData;
class ResourcePanelElement;

/// The header's column of resource counters. The kind that came last is on top and pushes the others down.
class ResourcePanel : public HeaderPanel {
public:
    static constexpr int MaxResourceCount = 3;

    /// One counter as it stands: its kind, its slot and whether it is in use.
    struct CounterState {
        ResourceType type = ResourceType::None;
        int pivotIndex = 0;
        bool inUse = false;
    };

    ResourcePanel() : HeaderPanel("ResourcePanel/Visibility") {}

    void Initialize();
    void Show(bool animate, int visibleResourceCount = MaxResourceCount);
    int MaxResources() const { return _maxResources; }
    void SetMaxVisibleResourceCount(int count);

    void SetResource(ResourceType type, int amount, bool animate = true);
    /// Shows the saved amount.
    void Refresh(ResourceType type, bool animate = true);
    void PreviewResources(const std::vector<ResourceType>& types);
    void ClearAllResources();
    /// Every counter as it stands, to be given back to `RestoreCounters`.
    std::vector<CounterState> KeepCounters() const;
    /// Puts the counters back in the kinds and slots kept; a counter whose kind changed shows its saved amount.
    void RestoreCounters(const std::vector<CounterState>& counters);
    void UpdateLayout();
    /// Over a full screen the column starts below that screen's header bar; over play, below the tickets.
    /// `extraDrop` (reference units) moves it further down, below what a screen puts under its header.
    void Dock(bool overScreen, float extraDrop = 0);

    /// Where particles of a kind fly to.
    Ref<RectTransform> GetResourcePivot(ResourceType type) const;
    Ref<RectTransform> GetResourcePivotByIndex(int index) const;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    struct LayoutData {
        void Describe(Fields& fields);

        float panelPadding = 0;
        float panelSizePerResource = 0;
        Ref<RectTransform> layoutParent;
        Ref<RectTransform> slideInPivot;
        Ref<RectTransform> particlePivot;
        std::vector<Ref<RectTransform>> layoutPivots;  ///< One for each counter.
    };

    void Teardown() override;
    Ref<ResourcePanelElement> FindVisible(ResourceType type) const;
    void PushResource(ResourceType type, int amount, bool animate);
    void MoveToSlot(ResourcePanelElement& element, bool animate) const;
    void UpdateResourcePanel(bool animate);

    LayoutData verticalLayoutData;
    std::vector<ResourceType> defaultResources;
    std::vector<Ref<ResourcePanelElement>> resourcePanelElements;
    float screenDrop = 0;  ///< Reference units that the column moves down over a full screen.

    std::set<ResourceType> _resourceQueue;  ///< Kinds being loaded, and kinds that the panel never shows.
    int _visibleResourceCount = 0;
    int _maxResources = MaxResourceCount;
    std::optional<float> _playY;  ///< The column's anchored height over play.
    RoutineToken _sizeRoutine;
};
