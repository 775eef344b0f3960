/*
 * Computes card and block positions for scrolling panels, steps between tabs, chains routines and
 * gives counted asset loads back after a delay. Positions run downwards as negative y while
 * heights stay positive, which is why the height formulas subtract y.
 */
#include "ui/grids/card_grid.h"

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"
#include "shell/assets/asset_manager.h"

namespace CardGrid {

// With the default metrics, a width of 1200 and 4 cards, a row is 1000 wide, so the first centre
// is at x 250, y -270. The next two are at x 600 and 950, the fourth wraps to 250, -670, and the
// height is 150 + 670 = 820.
CardGridLayout LayoutCardGrid(const CardGridMetrics& metrics, float blockWidth, int count) {
    CardGridLayout layout;
    const int columns = std::max(metrics.columns, 1);
    const Vector2 half = metrics.cardSize * 0.5f;
    const float rowWidth = metrics.cardSize.x * columns + metrics.cardSpacing.x * (columns - 1);
    const float startX = half.x + (blockWidth - rowWidth) * 0.5f;
    Vector2 centre{startX, -metrics.headerHeight - half.y};
    for (int index = 0; index < count; ++index) {
        if (index > 0 && index % columns == 0) {
            centre.x = startX;
            centre.y -= metrics.cardSize.y + metrics.cardSpacing.y;
        } else if (index > 0) {
            centre.x += metrics.cardSize.x + metrics.cardSpacing.x;
        }
        layout.centres.push_back(centre);
    }
    layout.height = count > 0 ? half.y - centre.y : metrics.headerHeight;
    return layout;
}

int CardSlotCount(int count, int multiple, int minimum) {
    count = std::max(count, 0);
    if (multiple > 0 && count % multiple != 0) count += multiple - count % multiple;
    // The minimum applies after the rounding and is not rounded itself: 7 cards with multiple 3
    // give 9, but 10 with a minimum of 10.
    return std::max(count, minimum);
}

BlockStack StackBlocks(const std::vector<float>& heights, const BlockStackSpacing& spacing) {
    BlockStack stack;
    float y = -spacing.paddingTop;
    for (std::size_t index = 0; index < heights.size(); ++index) {
        stack.tops.push_back(y);
        y -= heights[index];
        if (index + 1 < heights.size()) y -= spacing.spacing;
    }
    // Heights 100 and 200 with the default spacing give tops -50 and -200; y ends at -400, so the
    // content is 900 high.
    stack.contentHeight = spacing.paddingBottom - y;
    return stack;
}

void FitScrollContent(ScrollView& panel, float contentHeight) {
    const Ref<RectTransform> content = panel.GetContent();
    content->SetSizeAlong(1, contentHeight);
    content->SetAnchoredPosition(Vec2::ZERO);
    panel.StopMovement();
    panel.SetVertical(contentHeight > panel.ViewRect()->Size().y);
}

std::optional<int> StepTab(int current, int count, int step, const std::function<bool(int)>& usable) {
    if (count <= 0 || step == 0) return std::nullopt;
    step = step > 0 ? 1 : -1;
    int index = current;
    for (int tried = 0; tried < count; ++tried) {
        // A remainder keeps its negative sign in C++, hence the added `count`: one step back from
        // tab 0 of 4 gives 3. Stepping back from -1 has to start at the last tab, which the
        // formula alone would miss by one.
        index = index < 0 && step < 0 ? count - 1 : ((index + step) % count + count) % count;
        if (usable(index)) return index;
    }
    return std::nullopt;
}

// The steps are taken by value so that they live in the routine itself across its waits. Each is
// called only when its turn comes.
Routine RunInOrder(std::vector<std::function<Routine()>> steps) {
    for (const auto& step : steps) co_yield step();
}

void AssetLoadLog::ReleaseLater(Component& host) {
    _release.Stop();
    _release = host.StartRoutine(Release());
}

void AssetLoadLog::CancelRelease() {
    _release.Stop();
}

bool AssetLoadLog::ReleasePending() const {
    return _release.Running();
}

Routine AssetLoadLog::Release() {
    co_yield Wait::UnscaledSeconds(RELEASE_DELAY);
    // The counts are taken out only after the wait, so a cancelled release loses none, and loads
    // logged later start a fresh map.
    const auto counts = std::exchange(_counts, {});
    logged = 0;
    for (const auto& [address, count] : counts) AssetManager::ReleaseAssetInstances(address, count);
}

}  // namespace CardGrid
