#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

class Component;
class ScrollView;

/// The pieces shared by the catalogue screens that show a tab as a vertical stack of titled blocks, each block a grid
/// of cards filled from assets that arrive late (the skin shop, the home shop). A screen keeps its own tabs, blocks and
/// cards and uses these for the arithmetic and the bookkeeping:
///
///   - `CardGridMetrics` holds the grid numbers the screen authors; `LayoutCardGrid` gives a block's card centres and
///     height, `CardSlotCount` pads an item count with filler slots.
///   - A tab change sets up each visible block (which sizes it), then `StackBlocks` gives the blocks' y and the content
///     height, and `FitScrollContent` applies that height to the vertical panel.
///   - A block renews its `CardSlots<T>` at the start of every load run and requests its items through `Filler(i)`;
///     an item of a stopped run fills only that run's array, never a card of the next tab. Its set-up routine waits on
///     `At(i)` slot by slot.
///   - The screen runs the blocks' load routines one after another, and the set-up routines likewise, side by side:
///     `RunInOrder`.
///   - `AssetLoadLog` counts the loads the screen made and gives them back in one pass some seconds after closing;
///     reopening in between cancels that pass and keeps the counts.
///   - `StepTab` moves to the next or previous usable tab, wrapping, and gives up after one round.
namespace CardGrid {

/// Grid numbers in UI units.
struct CardGridMetrics {
    int columns = 3;
    Vector2 cardSize{300, 300};
    Vector2 cardSpacing{50, 100};  ///< Horizontal and vertical gap between cards.
    float headerHeight = 120;      ///< Above the first row, for the block's title.
};

/// Card centres as anchored positions from the block's top left, and the block's height.
struct CardGridLayout {
    std::vector<Vector2> centres;
    float height = 0;
};

/// Rows of `metrics.columns` cards, centred in a block `blockWidth` wide, below the header. No cards give the header
/// height alone.
CardGridLayout LayoutCardGrid(const CardGridMetrics& metrics, float blockWidth, int count);

/// `count` rounded up to a multiple of `multiple` (none when it is below 1), and at least `minimum`.
int CardSlotCount(int count, int multiple, int minimum = 0);

/// Space around and between the stacked blocks of a panel, in UI units.
struct BlockStackSpacing {
    float paddingTop = 50;
    float paddingBottom = 500;
    float spacing = 50;  ///< Between two blocks; none after the last.
};

struct BlockStack {
    std::vector<float> tops;  ///< Anchored y of each block's top edge, going down from 0.
    float contentHeight = 0;
};

/// Blocks of the given heights, one under the other.
BlockStack StackBlocks(const std::vector<float>& heights, const BlockStackSpacing& spacing);

/// Gives the vertical panel's content that height, scrolls it to the top and lets it scroll only when the content is
/// taller than the viewport.
void FitScrollContent(ScrollView& panel, float contentHeight);

/// The next usable tab after `current` (`step` 1) or before it (`step` -1), wrapping; none when no other tab and not
/// `current` itself is usable after one round. `current` -1 starts before the first tab.
std::optional<int> StepTab(int current, int count, int step, const std::function<bool(int)>& usable);

/// Runs the routines that the steps make, one after another, each to its end.
Routine RunInOrder(std::vector<std::function<Routine()>> steps);

/// The items of one block's load run: one slot per card, filled as the assets arrive.
template <class T>
class CardSlots {
public:
    /// Starts a run with `count` empty slots. Deliveries of earlier runs go to their own arrays, which nothing reads.
    void Renew(int count) {
        _run = std::make_shared<Run>();
        _run->items.resize(std::max(count, 0));
        _run->delivered.resize(_run->items.size());
    }
    /// Fills slot `index` of the current run at once: the placeholder of a filler card.
    void Fill(int index, Asset<T> item) { Store(_run, index, std::move(item)); }
    /// A delivery into slot `index` of the current run. A failed load (nothing) leaves the slot empty, and
    /// `Delivered` tells it from one still on its way.
    std::function<void(Asset<T>)> Filler(int index) const {
        return [run = _run, index](Asset<T> item) { Store(run, index, std::move(item)); };
    }
    /// Whether slot `index` of the current run has had its delivery, an item or a failure.
    bool Delivered(int index) const {
        return _run && index >= 0 && index < std::ssize(_run->delivered) && _run->delivered[index];
    }
    /// The item of slot `index` of the current run, or nothing while it has not arrived.
    Asset<T> At(int index) const {
        if (!_run || index < 0 || index >= std::ssize(_run->items)) return nullptr;
        return _run->items[index];
    }
    int Loaded() const { return _run ? _run->loaded : 0; }
    int Count() const { return _run ? static_cast<int>(_run->items.size()) : 0; }

private:
    struct Run {
        std::vector<Asset<T>> items;
        std::vector<bool> delivered;
        int loaded = 0;
    };

    static void Store(const std::shared_ptr<Run>& run, int index, Asset<T> item) {
        if (!run || index < 0 || index >= std::ssize(run->items)) return;
        run->delivered[index] = true;
        if (!item) return;
        if (!run->items[index]) ++run->loaded;
        run->items[index] = std::move(item);
    }

    std::shared_ptr<Run> _run;
};

/// The loads a screen made, by address, given back together some time after it closed.
class AssetLoadLog : public Tracked {
public:
    static constexpr float RELEASE_DELAY = 3;  ///< Unscaled seconds after closing.

    void Log(const std::string& address) {
        ++_counts[address];
        ++logged;
    }
    /// Waits `RELEASE_DELAY` on `host`, which has to outlive the closed screen, then releases every count once.
    void ReleaseLater(Component& host);
    /// Stops a waiting release; its counts stay for the next one.
    void CancelRelease();
    bool ReleasePending() const;
    const std::map<std::string, int>& Counts() const { return _counts; }

    int logged = 0;  ///< Loads counted and not yet given back, for inspection.

private:
    Routine Release();

    std::map<std::string, int> _counts;
    RoutineToken _release;
};

}  // namespace CardGrid
