/*
 * Shows resource amounts on a fixed set of counters that are reused in rotation. Each counter has
 * a pivot index naming its slot, with 0 for the newest. A new amount for a visible type goes
 * straight to its counter; for another type the resource data is loaded first, then all counters
 * move on one slot and the one that wraps round takes the type. The body's height follows the
 * number of active counters, up to the maximum set when the panel is shown.
 */
#include "ui/header/resource_panel.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel_element.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(ResourcePanel);

void ResourcePanel::LayoutData::Describe(Fields& fields) {
    fields("panelPadding", panelPadding);
    fields("panelSizePerResource", panelSizePerResource);
    fields("layoutParent", layoutParent);
    fields("slideInPivot", slideInPivot);
    fields("particlePivot", particlePivot);
    fields("layoutPivots", layoutPivots);
}

void ResourcePanel::Describe(Fields& fields) {
    HeaderPanel::Describe(fields);
    fields("verticalLayoutData", verticalLayoutData);
    fields("defaultResources", defaultResources);
    fields("resourcePanelElements", resourcePanelElements);
    fields("screenDrop", screenDrop);
    fields.Inspect("visibleResourceCount", _visibleResourceCount);
}

void ResourcePanel::Validate(std::vector<std::string>& problems) {
    // `GetResourcePivotByIndex` clamps its index, so with 5 counters and 4 pivots the counters in
    // slots 3 and 4 would lie on top of each other.
    if (verticalLayoutData.layoutPivots.size() < resourcePanelElements.size())
        problems.push_back("every counter needs a layout pivot");
}

void ResourcePanel::Initialize() {
    RectTransform& body = *verticalLayoutData.layoutParent;
    // Height and visible count are reset together, because `UpdateResourcePanel` leaves the height
    // alone while the count stays the same.
    body.SetSizeDelta({body.SizeDelta().x, 0});
    _visibleResourceCount = 0;
    for (int slot = 0; const auto& element : resourcePanelElements) element->Initialize(slot++);

    for (const ResourceType type : defaultResources) {
        const int amount = SaveManager::I->Resources()->GetResourceAmount(type);
        if (amount > 0) SetResource(type, amount, false);
    }
    Hide(false);
    EventManager::Events.OnActiveResourcesChanged.Add(this, &ResourcePanel::PreviewResources);
}

void ResourcePanel::Teardown() {
    EventManager::Events.OnActiveResourcesChanged.RemoveOwner(this);
}

// Counters and body are put in place without animation before the fade starts. The maximum has to
// be set before the layout, which sizes the body by it.
void ResourcePanel::Show(bool animate, int visibleResourceCount) {
    CountShow();
    SetMaxVisibleResourceCount(visibleResourceCount);
    UpdateLayout();
    FadeIn(animate);
}

void ResourcePanel::SetMaxVisibleResourceCount(int count) {
    // Larger requests are cut to the limit, but 0 or less is kept: no type then counts as visible,
    // and the body keeps its last height.
    _maxResources = std::min(count, MaxResourceCount);
    UpdateResourcePanel(false);
}

void ResourcePanel::SetResource(ResourceType type, int amount, bool animate) {
    // A change keeps the panel up by stopping the hide timer, while `Hiding` still reports that a
    // hide was due.
    SuspendDelayedHide();
    if (const auto element = FindVisible(type)) {
        element->SetAmount(amount);
        return;
    }
    // A type already in the queue is not loaded again, so two quick requests do not push two
    // counters for it.
    if (!_resourceQueue.insert(type).second) return;
    AssetManager::Assets().LoadResourceData(type, {this, [=, this](Asset<ResourceData> data) {
                                                       if (!data || !data->showInResourcePanel) return;
                                                       PushResource(type, amount, animate);
                                                       _resourceQueue.erase(type);
                                                   }});
}

void ResourcePanel::Refresh(ResourceType type, bool animate) {
    SetResource(type, SaveManager::I->Resources()->GetResourceAmount(type), animate);
}

void ResourcePanel::PreviewResources(const std::vector<ResourceType>& types) {
    if (!GameUI::I->CurrentScreen() || GameUI::I->CurrentScreenIs(GameScreenType::Shop)) return;
    for (const ResourceType type : types) Refresh(type);
}

void ResourcePanel::PushResource(ResourceType type, int amount, bool animate) {
    for (const auto& element : resourcePanelElements) {
        // With four counters, slots 0, 1, 2, 3 become 1, 2, 3, 0: the counter in the last slot
        // gives up its old type and takes the new one.
        element->SetPivotIndex((element->PivotIndex() + 1) % static_cast<int>(resourcePanelElements.size()));
        if (element->PivotIndex() == 0) {
            // The jump to the slide-in pivot comes first, so that the animated move below starts
            // there and not from the last slot.
            element->Move(verticalLayoutData.slideInPivot->AnchoredPosition(), false);
            element->Setup(type, amount);
        }
        MoveToSlot(*element, true);
    }
    UpdateResourcePanel(animate);
}

void ResourcePanel::ClearAllResources() {
    for (const auto& element : resourcePanelElements) element->Clear();
}

// The states are in the order of `resourcePanelElements`, and `RestoreCounters` matches them by
// that position, not by type.
std::vector<ResourcePanel::CounterState> ResourcePanel::KeepCounters() const {
    std::vector<CounterState> counters;
    for (const auto& element : resourcePanelElements)
        counters.push_back({element->GetResourceType(), element->PivotIndex(), element->IsActive()});
    return counters;
}

void ResourcePanel::RestoreCounters(const std::vector<CounterState>& counters) {
    for (std::size_t i = 0; i < counters.size() && i < resourcePanelElements.size(); ++i) {
        ResourcePanelElement& element = *resourcePanelElements[i];
        const CounterState& kept = counters[i];
        element.SetPivotIndex(kept.pivotIndex);
        // A counter with the right type and state needs no new set-up, but its slot may have
        // rotated since, which is why the index is set before this check.
        if (kept.type == element.GetResourceType() && kept.inUse == element.IsActive()) continue;
        if (kept.type == ResourceType::None) {
            element.Clear();
        } else {
            // Only the type was kept; the amount is read afresh, so changes made in the meantime
            // show.
            element.Setup(kept.type, SaveManager::I->Resources()->GetResourceAmount(kept.type));
        }
        // Comes after `Clear` or `Setup` so that the kept state has the last word.
        element.SetActive(kept.inUse);
    }
    // Only the indices have changed so far; this moves the counters to their slots.
    UpdateLayout();
}

void ResourcePanel::UpdateLayout() {
    for (const auto& element : resourcePanelElements) {
        const Ref<Transform> counter = element->GetTransform();
        if (counter->Parent() != verticalLayoutData.layoutParent)
            counter->SetParent(verticalLayoutData.layoutParent, false);
        MoveToSlot(*element, false);
    }
    UpdateResourcePanel(false);
}

void ResourcePanel::Dock(bool overScreen, float extraDrop) {
    const Ref<RectTransform> rect = RectOf(this);
    // The resting height is remembered at the first call and each drop is measured from it, so
    // repeated docking does not add up. With a resting y of -100, a screen drop of 80 and an extra
    // drop of 20, the panel goes to -200 however often this runs, and back to -100 when not over a
    // screen.
    if (!_playY) _playY = rect->AnchoredPosition().y;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, *_playY - (overScreen ? screenDrop + extraDrop : 0)});
}

void ResourcePanel::MoveToSlot(ResourcePanelElement& element, bool animate) const {
    element.Move(GetResourcePivotByIndex(element.PivotIndex())->AnchoredPosition(), animate);
}

void ResourcePanel::UpdateResourcePanel(bool animate) {
    const auto inUse =
        std::ranges::count_if(resourcePanelElements, [](const auto& element) { return element->ActiveInHierarchy(); });
    const int visible = std::min(_maxResources, static_cast<int>(inUse));
    // An unchanged count returns early, which also lets an animated resize to that height go on.
    // At 0 the count is stored but the height stays, so the next counter triggers a resize.
    if (std::exchange(_visibleResourceCount, visible) == visible || visible <= 0) return;

    const Ref<RectTransform> body = verticalLayoutData.layoutParent;
    // With 5 active counters, a maximum of 3, a padding of 20 and 60 per resource, the height is
    // 20 + 60 * 3 = 200.
    const Vector2 size{body->SizeDelta().x,
                       verticalLayoutData.panelPadding + verticalLayoutData.panelSizePerResource * visible};
    if (animate) {
        CustomAnimator::Play(this, TransitionSizeDelta(body, ToggleDuration, body->SizeDelta(), size), _sizeRoutine,
                             true);
    } else {
        // A resize still running would otherwise overwrite the size set below.
        _sizeRoutine.Stop();
        body->SetSizeDelta(size);
    }
}

Ref<ResourcePanelElement> ResourcePanel::FindVisible(ResourceType type) const {
    Ref<ResourcePanelElement> topmost;
    for (const auto& element : resourcePanelElements) {
        // A counter in a slot at or past the maximum is passed over, so `SetResource` brings its
        // type in again at the top. Two counters can then hold the same type, and the one with the
        // lowest slot is chosen.
        if (element->GetResourceType() != type || element->PivotIndex() >= _maxResources) continue;
        if (!topmost || element->PivotIndex() < topmost->PivotIndex()) topmost = element;
    }
    return topmost;
}

Ref<RectTransform> ResourcePanel::GetResourcePivot(ResourceType type) const {
    const auto element = FindVisible(type);
    // A type that is not visible, or that sits in slot 0, gives the fixed particle pivot; a
    // counter further down gives its own rectangle.
    return element && element->PivotIndex() > 0 ? element->GetRectTransform() : verticalLayoutData.particlePivot;
}

Ref<RectTransform> ResourcePanel::GetResourcePivotByIndex(int index) const {
    const auto& pivots = verticalLayoutData.layoutPivots;
    // An index beyond the last pivot gives the last one. The list must not be empty, as there
    // would be no valid range to clamp to.
    return pivots.at(std::clamp(index, 0, static_cast<int>(pivots.size()) - 1));
}
