/*
 * Gives the inventory's pages their shared list handling: scrolling, the parent for new items and
 * an explicit layout pass.
 */
#include "ui/screens/inventory/inventory_module.h"

#include "engine/data/fields.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"

void InventoryModule::Describe(Fields& fields) {
    fields("scrollRect", scrollRect);
}

// The layout components are switched on only during this call, so a page has to call it again
// after adding, hiding or reordering items.
void InventoryModule::RebuildLayouts() {
    const Ref<RectTransform> content = scrollRect->GetContent();
    const auto enableLayout = [&](bool enable) {
        content->GetComponent<LayoutGroup>()->SetEnabled(enable);
        content->GetComponent<SizeFitter>()->SetEnabled(enable);
    };
    enableLayout(true);
    Layout::Rebuild(content);
    enableLayout(false);
}

void InventoryModule::AllowScrolling(bool allowed) {
    if (!allowed) scrollRect->GetContent()->SetAnchoredPosition(Vec2::ZERO);
    scrollRect->SetEnabled(allowed);
}

Ref<Transform> InventoryModule::ListContent() const {
    return scrollRect->GetContent();
}
