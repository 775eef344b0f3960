/*
 * Answers what a book has to show: how many of its puzzles are unlocked, whether its reward was
 * taken, and its chest, planet picture and title. Progress is read from the puzzle save on each
 * call and nothing is cached here, so callers ask again after a claim or an unlock. Pictures
 * arrive through callbacks, possibly after the caller has moved on.
 */
#include "daily/puzzle/puzzle_book_display.h"

#include <algorithm>

#include "daily/puzzle/daily_puzzle_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "shell/levels/level_planet_data.h"

namespace UI::Screens::DailyPuzzleScreen {

DailyPuzzleSave& PuzzleSave() {
    return *SaveManager::I->GetDailyPuzzleSave();
}

DailyPuzzle::DailyPuzzleManager& PuzzleManager() {
    return *DailyPuzzle::DailyPuzzleManager::I;
}

int CompletedCount(const DailyPuzzleBookEntity& book) {
    return static_cast<int>(std::ranges::count_if(
        book.PuzzleIds, [](const std::string& id) { return !id.empty() && PuzzleSave().PuzzleUnlocked(id); }));
}

// A claim time above 0 marks the reward as taken; 0 means it is still open.
bool BookClaimed(const DailyPuzzleBookEntity& book) {
    return PuzzleSave().GetBookSave(book.Id)->claimEpoch > 0;
}

void SetChestSprite(const Asset<Data::Repositories::DailyPuzzleRepository::PoolData>& pool, const Ref<Image>& image,
                    const Tracked* owner) {
    if (!pool || !image) return;
    pool->GetChestSprite({owner, [image](Asset<Sprite> sprite) {
                              // Both are checked on arrival: the image may have gone while
                              // loading, and a missing sprite leaves the current picture in place.
                              if (image && sprite) image->SetSprite(sprite);
                          }});
}

void SetPlanetSprite(const DailyPuzzleBookEntity& book, const Ref<Image>& image, const Tracked* owner) {
    if (!book.PlanetData || !image) return;
    book.PlanetData->LoadSprite({owner, [image](Asset<Sprite> sprite) {
                                     if (image && sprite) image->SetSprite(sprite);
                                 }});
}

std::string PlanetTitle(const DailyPuzzleBookEntity& book) {
    return book.PlanetData ? book.PlanetData->title : std::string();
}

// `OutBack` runs a little past `to` before settling, which gives the spring.
Tween GrowTo(const Ref<Transform>& target, float to, float duration, float delay) {
    return Tween::Scale(target, to, duration).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

}  // namespace UI::Screens::DailyPuzzleScreen
