#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "daily/puzzle/daily_puzzle_repository.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Qivra::QuestSystem {
class PrizeChest;
}

namespace DailyPuzzle {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookCollection;
using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookEntity;
using Data::Repositories::DailyPuzzleRepository::DailyPuzzleEntity;
using Data::Repositories::DailyPuzzleRepository::PoolData;

class DailyPuzzleDropController;
class DailyPuzzleGenerator;
class DailyPuzzleProgressTracker;

/// Why there is no puzzle today; 0 while none was set.
ENUM(PuzzleDisabilityStatus, AllCompleted = 1, PlayMore = 2);

/// The daily puzzle: one picture of 20 pieces a UTC day, won while playing or bought, whose completed puzzles fill
/// books page by page; puzzles, pages and books pay chests. Reach it through `DailyPuzzleManager::I`; the start-up
/// starts it once the level has loaded and the game manager ticks it every frame.
class DailyPuzzleManager : public Component {
public:
    static inline Ref<DailyPuzzleManager> I;

    static constexpr char PuzzlePieceBreadcrumb[] = "DailyPuzzle.PuzzlePiece";
    static constexpr char DailyPuzzleBookBreadcrumb[] = "DailyPuzzle.PuzzleBook";
    static constexpr int MaxPuzzlePieces = 20;

    DailyPuzzleManager();
    ~DailyPuzzleManager() override;

    void Initialize();
    void OnUpdate();

    bool PuzzlesDisabled() const;
    bool ForceActivate() const;
    void ActivateDailyPuzzle();
    /// The saved day is not the server's; false without a server time.
    bool DayEnded() const;
    bool HaveActivePuzzle() const;
    /// A puzzle is in progress.
    bool PuzzleIsActive() const;
    bool PuzzleRewardAvailableToClaim(const std::string& puzzleId) const;
    /// Absent when no book holds it.
    Shared<DailyPuzzleBookEntity> GetPuzzleBookByPuzzleId(const std::string& puzzleId) const;
    /// Its puzzles are all completed and its chest unclaimed; a page without puzzles never is.
    bool IsBookPageClaimable(const DailyPuzzleBookEntity& book, int pageIndex) const;
    bool CanClaimBookReward(const DailyPuzzleBookEntity& book) const;

    void ClaimPuzzleReward(const DailyPuzzleBookEntity& book, const std::string& puzzleId);
    void ClaimBookPageReward(const DailyPuzzleBookEntity& book, int pageIndex);
    void ClaimBookReward(const DailyPuzzleBookEntity& book, int index);
    void ClaimReward(const Asset<PoolData>& rewardPool);

    void DebugRegenerate();
    void DebugCompleteAll();

    /// The dot of a completed puzzle whose chest waits, of a page and of a book.
    static std::string PuzzleDot(const std::string& bookId, const std::string& puzzleId);
    static std::string PageDot(const std::string& bookId, int pageIndex);
    static std::string BookDot(const std::string& bookId);

    const std::vector<Shared<DailyPuzzleBookEntity>>& PuzzleBooks() const { return _puzzleBooks; }
    const Shared<DailyPuzzleEntity>& ActivePuzzle() const { return _activePuzzle; }
    /// Set once the manager has started.
    const Qivra::QuestSystem::PrizeChest* ChestPrizeController() const { return _chestPrizeController; }
    DailyPuzzleDropController* DropController() const { return _dailyPuzzleDropController.get(); }
    PuzzleDisabilityStatus DisabilityStatus() const { return _puzzleDisabilityStatus; }
    bool PuzzleEventActive() const { return _puzzleEventActive; }
    bool DropControllerInitialized() const { return _dropControllerInitialized; }
    int TicketPuzzlePrice = 1;

    void Describe(Fields& fields) override;
    /// Book and puzzle ids name dots of one tree, so each is used once and none is a word the tree reserves; a book
    /// holds at most five pages.
    void Validate(std::vector<std::string>& problems) override;

    Asset<DailyPuzzleBookCollection> puzzleBookCollection;

private:
    void OnCreated() override { ClaimInstance(I); }
    void Teardown() override;
    void OnBooksGenerated(std::vector<Shared<DailyPuzzleBookEntity>> books);
    void OnPuzzleReady(Shared<DailyPuzzleEntity> puzzle);
    void GetPuzzleStatus();
    void GatherUnclaimedRewardDataBreadcrumbs();
    void SetPuzzleBookBreadcrumbs(const DailyPuzzleBookEntity& book);
    void SetPuzzleBookPuzzleBreadcrumbs(const DailyPuzzleBookEntity& book);
    void SetPuzzleBookPageBreadcrumbs(const DailyPuzzleBookEntity& book);

    std::unique_ptr<DailyPuzzleGenerator> _dailyPuzzleGenerator;
    std::unique_ptr<DailyPuzzleProgressTracker> _dailyPuzzleProgressTracker;
    std::unique_ptr<DailyPuzzleDropController> _dailyPuzzleDropController;
    const Qivra::QuestSystem::PrizeChest* _chestPrizeController = nullptr;
    PuzzleDisabilityStatus _puzzleDisabilityStatus = static_cast<PuzzleDisabilityStatus>(0);
    std::vector<Shared<DailyPuzzleBookEntity>> _puzzleBooks;
    Shared<DailyPuzzleEntity> _activePuzzle;
    bool _puzzleEventActive = false;
    bool _dropControllerInitialized = false;
    std::string _activePuzzleId;  ///< For play scripts.
};

/// The server epoch second; 0 or less is no server time.
std::int64_t ServerNow();
/// The moment a piece, a completion or a claim is stamped with: never below 1, so that a stamp taken without a server
/// time still counts as done.
std::int64_t Stamp();

}  // namespace DailyPuzzle
