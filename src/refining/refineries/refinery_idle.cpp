/*
 * Works out from a refinery's saved queue and time stamp how many products have been finished
 * since, pays for them and sets the rest refining again. CollectIdleProducts leads: it loads the
 * queued amount into the core, has CountFinishedProducts compare the clock with the refine
 * duration, and passes the number to PayIdleProducts, which takes the entries off the save. Both
 * saves are written last, after the queue and the payouts have changed.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/date_time.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "refining/new_ui/new_refinery_ui.h"
#include "refining/popups/refinery_timer.h"
#include "refining/refineries/labels/refinery_ui.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "shell/game/game_manager.h"

// The queue runs on the device's clock, so that it also finishes what was made while the game was closed.

namespace {

bool SameProducts(const std::vector<ProductInfo>& first, const std::vector<ProductInfo>& second) {
    return std::ranges::equal(first, second, [](const ProductInfo& a, const ProductInfo& b) {
        return a.productKey == b.productKey && a.amount == b.amount;
    });
}

}  // namespace

void Refinery::CollectIdleProducts() {
    if (!GameManager::I || !GameManager::I->GameStarted() || !_core) return;
    const auto saved = SaveManager::I->CurrentLevel()->GetRefinerySaveData(elementIndex);
    if (saved->productQueue.empty()) return;

    // Summed in 64 bits because several large entries could overflow an int; negative amounts
    // count as 0.
    std::int64_t queued = 0;
    for (const LevelSave::RefineryQueueSaveData& entry : saved->productQueue) queued += std::max(entry.amount, 0);
    _core->SetAmountQueued(static_cast<int>(std::min<std::int64_t>(queued, std::numeric_limits<int>::max())));
    const int finished = CountFinishedProducts(saved->previousRefinedTime);
    if (_core->AmountQueued() <= 0 && finished < 1) return;

    // The count is lowered here, once for the whole batch, because the idle payouts tell Refined
    // not to do it.
    _core->SetAmountQueued(_core->AmountQueued() - finished);
    PayIdleProducts(finished);
    if (_core->AmountQueued() > 0) _core->StartRefiningSequence();
    if (_newRefineryUI && _core->AmountQueued() > 0) {
        _timer->StartTimer();
        _newRefineryUI->SetRefining(true);
    }
    _core->ShowAmountQueued();
    SaveManager::I->CurrentLevel()->Save(true);
    SaveManager::I->Game()->Save(true);
}

/// How many of the queued products are done since the saved moment. A duration of 0 finishes them all at once.
int Refinery::CountFinishedProducts(std::int64_t sinceTicks) const {
    const int queued = _core->AmountQueued();
    if (queued <= 0) return 0;
    const double duration =
        GetUIType() == UIType::New ? refineryData->GetRefineDurationCurrent() : refineryData->RefiningDuration();
    if (duration <= 0) return queued;
    const double elapsed =
        static_cast<double>(DateTime::Now().Ticks() - sinceTicks) / static_cast<double>(TimeSpan::TICKS_PER_SECOND);
    // At 3 seconds each, 10 seconds finish 3 products, or 2 if only 2 were queued. A clock set
    // back gives a negative count, which becomes 0.
    const double count = std::floor(elapsed / duration);
    return static_cast<int>(std::clamp(count, 0.0, static_cast<double>(queued)));
}

// Takes entries off one by one, as each may carry a different tier, then pays equal products
// together: tiers 0, 0, 1, 0, 1 with different products become two payouts, of 3 and 2 times. An
// entry whose tier has no products still leaves the queue.
void Refinery::PayIdleProducts(int count) {
    LevelSave& save = *SaveManager::I->CurrentLevel();
    std::vector<std::pair<std::vector<ProductInfo>, int>> payouts;
    for (int index = 0; index < count; ++index) {
        const int tier = save.DequeueRefineryProduct(elementIndex);
        if (tier < 0) continue;
        std::vector<ProductInfo> products = refineryData->GetProducts(tier);
        if (products.empty()) continue;
        const auto same = [&](const auto& payout) { return SameProducts(payout.first, products); };
        if (const auto found = std::ranges::find_if(payouts, same); found != payouts.end()) {
            ++found->second;
        } else {
            payouts.emplace_back(std::move(products), 1);
        }
    }
    for (auto& [products, times] : payouts) {
        _core->Refined(std::move(products), times,
                       {.dequeue = true, .updateAmountQueued = false, .idle = true, .refreshResources = true});
    }
}
