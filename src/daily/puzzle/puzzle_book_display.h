#pragma once

#include <string>

#include "daily/puzzle/daily_puzzle_repository.h"
#include "engine/animation/tween.h"

class DailyPuzzleSave;
class Image;
class Transform;
namespace DailyPuzzle {
class DailyPuzzleManager;
}

// What a book's tile in the collection and the book's own screen both show of it.

namespace UI::Screens::DailyPuzzleScreen {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookEntity;

DailyPuzzleSave& PuzzleSave();
DailyPuzzle::DailyPuzzleManager& PuzzleManager();
/// The book's puzzles that are unlocked.
int CompletedCount(const DailyPuzzleBookEntity& book);
bool BookClaimed(const DailyPuzzleBookEntity& book);
/// Shows the pool's chest on the image once it has loaded.
void SetChestSprite(const Asset<Data::Repositories::DailyPuzzleRepository::PoolData>& pool, const Ref<Image>& image,
                    const Tracked* owner);
/// Shows the book's planet on the image once it has loaded.
void SetPlanetSprite(const DailyPuzzleBookEntity& book, const Ref<Image>& image, const Tracked* owner);
/// The title of the book's planet; empty without one.
std::string PlanetTitle(const DailyPuzzleBookEntity& book);
/// Grows the target to `to` with a spring, on unscaled time.
Tween GrowTo(const Ref<Transform>& target, float to, float duration, float delay);

}  // namespace UI::Screens::DailyPuzzleScreen
