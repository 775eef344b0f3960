#pragma once

#include "engine/scene/component.h"

class ScrollView;

/// The page of one inventory tab: a scrolling list that is laid out only when it is filled.
class InventoryModule : public Component {
public:
    /// Each time its tab is selected.
    virtual void Setup() = 0;

    void Describe(Fields& fields) override;

protected:
    /// Lays the list out now, and switches its layout off again so that animating an item costs nothing.
    void RebuildLayouts();
    /// A list that cannot scroll shows its top.
    void AllowScrolling(bool allowed);
    Ref<Transform> ListContent() const;

private:
    Ref<ScrollView> scrollRect;
};
