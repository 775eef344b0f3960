/*
 * Runs the daily puzzle from start-up to reward claims, keeping its lasting state in the daily
 * puzzle save. Initialize checks the remote switch and the level requirement, then has the
 * generator build the books; OnBooksGenerated receives them, lights the dots of waiting rewards
 * and has today's puzzle generated or loaded, which arrives in OnPuzzleReady. The piece sprite
 * loads on a separate path, and OnUpdate does nothing until it has produced the drop controller.
 * Each claim clears its dot, saves the claim and only then hands the reward pool to ClaimReward.
 */
#include "daily/puzzle/daily_puzzle_manager.h"

#include <algorithm>
#include <set>

#include "daily/puzzle/daily_puzzle_drop_controller.h"
#include "daily/puzzle/daily_puzzle_generator.h"
#include "daily/puzzle/daily_puzzle_progress.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "persistence/level_save_ids.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(DailyPuzzle::DailyPuzzleManager);

namespace DailyPuzzle {

namespace {

// Both pointers are dereferenced unchecked, so nothing that reads the save may run before the save
// manager exists and has its daily puzzle record.
DailyPuzzleSave& Save() {
    return *SaveManager::I->GetDailyPuzzleSave();
}

const Data::Repositories::RepositoryCollection& Repositories() {
    return AssetManager::Repositories();
}

// Without a breadcrumb manager the change is dropped, so claims and start-up work without dots.
// The calls are relative, Increment or Decrement, so a dot switched on once must be switched off
// once.
void SetDot(const std::string& path, bool on) {
    if (!BreadcrumbManager::I) return;
    BreadcrumbManager& dots = *BreadcrumbManager::I;
    on ? dots.Increment(path) : dots.Decrement(path);
}

}  // namespace

std::int64_t ServerNow() {
    return GameManager::I ? GameManager::I->ServerEpochTime() : 0;
}

std::int64_t Stamp() {
    // With no server time this gives 1, which passes the tests used here for a set moment:
    // Activated() > 0 counts as switched on, and a claimEpoch of 1 is no longer below 1.
    return std::max<std::int64_t>(ServerNow(), 1);
}

// Constructor and destructor are defined here because the header only forward-declares the types
// held by unique_ptr, and destroying those needs the complete types.
DailyPuzzleManager::DailyPuzzleManager() = default;
DailyPuzzleManager::~DailyPuzzleManager() = default;

// The registered names are plain strings, so renaming a C++ member leaves the name it is
// registered under unchanged.
void DailyPuzzleManager::Describe(Fields& fields) {
    fields("puzzleBookCollection", puzzleBookCollection);
    fields.Inspect("puzzleEventActive", _puzzleEventActive);
    fields.Inspect("dropControllerInitialized", _dropControllerInitialized);
    fields.Inspect("activePuzzle", _activePuzzleId);
    fields.Method("DebugRegenerate", &DailyPuzzleManager::DebugRegenerate);
    fields.Method("DebugCompleteAll", &DailyPuzzleManager::DebugCompleteAll);
}

// Book "b1" with puzzle "p3" gives "DailyPuzzle.PuzzleBook.b1.p3". The claim must clear exactly
// the path that was lit, so both sides build it here.
std::string DailyPuzzleManager::PuzzleDot(const std::string& bookId, const std::string& puzzleId) {
    return std::string(DailyPuzzleBookBreadcrumb) + "." + bookId + "." + puzzleId;
}

// Book "b1" and page 2 give "DailyPuzzle.PuzzleBook.b1.b1_PageReward2". The book id is repeated in
// the last part so that pages of different books do not share a leaf name.
std::string DailyPuzzleManager::PageDot(const std::string& bookId, int pageIndex) {
    return Format("{0}.{1}.{2}_PageReward{3}", DailyPuzzleBookBreadcrumb, bookId, bookId, pageIndex);
}

// Book "b1" gives "DailyPuzzle.PuzzleBook.b1.b1Reward", a sibling of its puzzle and page dots.
std::string DailyPuzzleManager::BookDot(const std::string& bookId) {
    return std::string(DailyPuzzleBookBreadcrumb) + "." + bookId + "." + bookId + "Reward";
}

void DailyPuzzleManager::Validate(std::vector<std::string>& problems) {
    if (!puzzleBookCollection) return;
    static const std::set<std::string> RESERVED{"Daily", "Ad",          "Vip",        "Pass",       "True",
                                                "False", "DailyPuzzle", "PuzzleBook", "PuzzlePiece"};
    // One set serves books and puzzles across the whole collection, so a puzzle that shares its id
    // with any book is reported too. An id used three times is reported twice, since the first use
    // is the one that inserts.
    std::set<std::string> seen;
    const auto check = [&](const std::string& id, const std::string& what) {
        if (RESERVED.contains(id)) problems.push_back(what + " id '" + id + "' is a reserved name of the dot tree");
        if (!seen.insert(id).second) problems.push_back(what + " id '" + id + "' is used twice");
    };
    for (const auto& book : puzzleBookCollection->puzzleBooks) {
        if (!book) continue;
        check(book->Id(), "puzzle book");
        // Empty entries count towards the size as well: 20 entries pass and 21 are reported. The
        // number in the message is written out, so it must be changed together with
        // MaxPuzzlePieces.
        if (std::ssize(book->puzzles) > MaxPuzzlePieces) {
            problems.push_back("puzzle book '" + book->Id() + "' holds more than 20 puzzles");
        }
        for (const auto& puzzle : book->puzzles) {
            if (puzzle) check(puzzle->Id(), "puzzle");
        }
    }
}

void DailyPuzzleManager::Initialize() {
    // A disabled feature stops before it subscribes, builds books or loads the sprite.
    // SetEnabled(false) also makes OnUpdate return at once.
    if (PuzzlesDisabled()) {
        _puzzleEventActive = false;
        _dropControllerInitialized = false;
        SetEnabled(false);
        return;
    }
    DailyPuzzleSave& save = Save();
    // This has to come before _puzzleEventActive is read from the save below, or a player
    // activated here would count as inactive until the next start.
    if (ForceActivate()) {
        save.SetActivated(Stamp());
        save.Save(true);
    }
    // One Increment stands for all saved pieces, however many there are.
    if (save.PuzzleElements() > 0) SetDot(PuzzlePieceBreadcrumb, true);
    _dropControllerInitialized = false;
    _puzzleEventActive = save.Activated() > 0;
    EventManager::Events.OnActivateDailyPuzzle.Add(this, &DailyPuzzleManager::ActivateDailyPuzzle);
    _chestPrizeController = &PuzzleChest();
    TicketPuzzlePrice = Remotes::Config().puzzlePieceTicketPrice;
    if (!puzzleBookCollection || puzzleBookCollection->puzzleBooks.empty()) {
        // With no books there is nothing to build and OnBooksGenerated will not be called, so the
        // status is set directly.
        GetPuzzleStatus();
    } else {
        // Made before it builds: books that are all cached finish inside `Build`, and the day's choice needs it.
        _dailyPuzzleGenerator = std::make_unique<DailyPuzzleGenerator>(
            puzzleBookCollection, DailyPuzzleGenerator::OnBooks{this, &DailyPuzzleManager::OnBooksGenerated});
        _dailyPuzzleGenerator->Build();
    }
    // Loaded independently of the books, so the sprite may arrive before or after today's puzzle.
    // The flag turns true only after the controller exists.
    if (puzzleBookCollection) {
        AssetManager::LoadAsset<Sprite>(puzzleBookCollection->puzzlePieceSpriteReference,
                                        {this,
                                         [this](Asset<Sprite> sprite) {
                                             _dailyPuzzleDropController =
                                                 std::make_unique<DailyPuzzleDropController>(sprite);
                                             _dropControllerInitialized = true;
                                         }},
                                        true);
    }
}

void DailyPuzzleManager::Teardown() {
    EventManager::Events.OnActivateDailyPuzzle.RemoveOwner(this);
    _dailyPuzzleDropController.reset();
    _dailyPuzzleProgressTracker.reset();
    _dailyPuzzleGenerator.reset();
}

bool DailyPuzzleManager::PuzzlesDisabled() const {
    const RemoteGameConfig& config = Remotes::Config();
    // Only the exact value 1 enables the feature; 0, 2 or any other number disables it.
    if (config.puzzleEventEnabled != 1) return true;
    // An empty or unknown level keeps the feature off.
    return IsBlank(config.puzzleActivationLevelKey) || !LevelIdUnlocked(config.puzzleActivationLevelKey);
}

// Tells whether the save should be activated for a player who already passed the activation point,
// and changes nothing itself; Initialize writes the stamp. A save that is already activated gives
// false, so its first moment is not overwritten. An unknown level, or one without saved
// constructions, also gives false.
bool DailyPuzzleManager::ForceActivate() const {
    if (Save().Activated() >= 1) return false;
    const RemoteGameConfig& config = Remotes::Config();
    const auto level = Repositories().levelRepository->Get(config.puzzleActivationLevelKey);
    if (!level) return false;
    const auto levelSave = SaveManager::I->LoadLevelSave(level->saveId, false);
    if (!levelSave || levelSave->Constructions().empty()) return false;
    // The first site with the configured index decides: if it is saved but unfinished the answer
    // is false. If no saved site has that index, the loop falls through to true.
    for (const auto& site : levelSave->Constructions()) {
        if (site->levelElementIndex == config.puzzleActivationElementIndex) return site->completed;
    }
    return true;
}

void DailyPuzzleManager::ActivateDailyPuzzle() {
    // At least 1: a switch-on made without a server time would otherwise read as none at the next start.
    Save().SetActivated(Stamp());
    Save().Save(true);
    // Initialize reads the flag from the save only once, so the running session needs it set here
    // too.
    _puzzleEventActive = true;
}

void DailyPuzzleManager::OnBooksGenerated(std::vector<Shared<DailyPuzzleBookEntity>> books) {
    // Stored first, because the dots, the status and the progress tracker made in OnPuzzleReady
    // all read _puzzleBooks.
    _puzzleBooks = std::move(books);
    GatherUnclaimedRewardDataBreadcrumbs();
    if (DayEnded()) {
        if (_dailyPuzzleGenerator->HaveAvailablePuzzle()) {
            if (Save().Completed() <= 0) Analytics::AnalyticsTracker::TrackPuzzleFailed();
            _dailyPuzzleGenerator->Generate({this, &DailyPuzzleManager::OnPuzzleReady});
        } else {
            GetPuzzleStatus();
        }
    } else if (HaveActivePuzzle()) {
        _dailyPuzzleGenerator->Load({this, &DailyPuzzleManager::OnPuzzleReady});
    } else {
        GetPuzzleStatus();
    }
}

bool DailyPuzzleManager::DayEnded() const {
    const std::int64_t now = ServerNow();
    if (!GameManager::I->InternetIsOn() || now <= 0) return false;
    // Compares calendar dates, not elapsed time: saved second 86399 and current second 86400 are
    // one second apart but fall on 1 and 2 January 1970, so the day has ended. A server date
    // earlier than the saved one counts as ended too.
    return DateTime::FromUnixSeconds(Save().Epoch()).Date() != DateTime::FromUnixSeconds(now).Date();
}

// The puzzle must not be null, as its id is read at once. The id comes from the member because the
// parameter has already been moved from.
void DailyPuzzleManager::OnPuzzleReady(Shared<DailyPuzzleEntity> puzzle) {
    _dailyPuzzleProgressTracker = std::make_unique<DailyPuzzleProgressTracker>(_puzzleBooks);
    _activePuzzle = std::move(puzzle);
    _activePuzzleId = _activePuzzle->Id;
}

void DailyPuzzleManager::GetPuzzleStatus() {
    _puzzleDisabilityStatus = PuzzleDisabilityStatus::AllCompleted;
    for (const auto& book : _puzzleBooks) {
        if (BookPlanetUnlocked(*book)) {
            _puzzleDisabilityStatus = PuzzleDisabilityStatus::PlayMore;
            return;
        }
    }
}

bool DailyPuzzleManager::HaveActivePuzzle() const {
    return !IsBlank(Save().CurrentPuzzleKey());
}

bool DailyPuzzleManager::PuzzleIsActive() const {
    // Needs both an uncompleted save and a loaded entity, so it stays false between start-up and
    // OnPuzzleReady even when the save holds a puzzle key.
    return Save().Completed() < 1 && _activePuzzle;
}

bool DailyPuzzleManager::PuzzleRewardAvailableToClaim(const std::string& puzzleId) const {
    return Save().PuzzleUnlocked(puzzleId) && !Save().PuzzleRewardClaimed(puzzleId);
}

// Searches the id lists rather than the puzzle entities, and returns the first book that matches.
Shared<DailyPuzzleBookEntity> DailyPuzzleManager::GetPuzzleBookByPuzzleId(const std::string& puzzleId) const {
    for (const auto& book : _puzzleBooks) {
        if (std::ranges::find(book->PuzzleIds, puzzleId) != book->PuzzleIds.end()) return book;
    }
    return nullptr;
}

bool DailyPuzzleManager::IsBookPageClaimable(const DailyPuzzleBookEntity& book, int pageIndex) const {
    if (pageIndex < 0) return false;
    // Widened before multiplying, so that a large page index cannot overflow int.
    const std::int64_t first = std::int64_t{pageIndex} * DailyPuzzleBookEntity::PAGE_SIZE;
    const std::int64_t last =
        std::min<std::int64_t>(first + DailyPuzzleBookEntity::PAGE_SIZE, std::ssize(book.Puzzles));
    for (std::int64_t index = first; index < last; ++index) {
        const Shared<DailyPuzzleEntity>& puzzle = book.Puzzles[index];
        if (puzzle && !Save().PuzzleUnlocked(puzzle->Id)) return false;
    }
    // A page past a short book's last puzzle has none left to wait for, so its chest waits only for its claim.
    return Save().GetBookSave(book.Id)->PageRewardClaimed(pageIndex);
}

bool DailyPuzzleManager::CanClaimBookReward(const DailyPuzzleBookEntity& book) const {
    // Relies on Stamp never giving less than 1: any claimed book has a claimEpoch of at least 1.
    return book.IsCompleted && Save().GetBookSave(book.Id)->claimEpoch < 1;
}

// Shared last step of all three claims. A missing pool, or a call before Initialize has set the
// chest, ends without a draw. Without a game UI the reward is still granted, just not shown.
void DailyPuzzleManager::ClaimReward(const Asset<PoolData>& rewardPool) {
    if (!rewardPool || !_chestPrizeController) return;
    Qivra::QuestSystem::GrandReward reward = _chestPrizeController->Draw(*rewardPool);
    _chestPrizeController->Grant(reward);
    if (SaveManager::I->Game()->VipActivated()) _chestPrizeController->Boost(reward);
    if (GameUI::I) {
        GameUI::I->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeRewardPopUp, rewardPool, reward);
    }
}

// Does not check that the reward is available; the caller must ask PuzzleRewardAvailableToClaim
// first. An id the book does not hold returns before any dot, save or chest is touched.
void DailyPuzzleManager::ClaimPuzzleReward(const DailyPuzzleBookEntity& book, const std::string& puzzleId) {
    const auto found =
        std::ranges::find_if(book.Puzzles, [&](const auto& puzzle) { return puzzle && puzzle->Id == puzzleId; });
    if (found == book.Puzzles.end()) return;
    SetDot(PuzzleDot(book.Id, puzzleId), false);
    // The claim is stored first, in the same frame as the grant, so that a second press finds it claimed.
    Save().ClaimPuzzleReward(puzzleId, Stamp());
    Save().Save(true);
    ClaimReward((*found)->ChestReward);
}

// Appends a claim record on every call without looking for an existing one, so it must be called
// once per page. As with puzzles, the record is saved before the chest is drawn.
void DailyPuzzleManager::ClaimBookPageReward(const DailyPuzzleBookEntity& book, int pageIndex) {
    SetDot(PageDot(book.Id, pageIndex), false);
    Save().GetBookSave(book.Id)->pages.push_back({pageIndex, Stamp()});
    Save().Save(true);
    ClaimReward(book.PageReward);
}

void DailyPuzzleManager::ClaimBookReward(const DailyPuzzleBookEntity& book, int /*index*/) {
    SetDot(BookDot(book.Id), false);
    Save().GetBookSave(book.Id)->claimEpoch = Stamp();
    Save().Save(true);
    ClaimReward(book.BookReward);
}

// Calls Increment for every waiting reward, so running it again without claims in between would
// raise the same paths twice. It belongs to the one moment the books arrive.
void DailyPuzzleManager::GatherUnclaimedRewardDataBreadcrumbs() {
    for (const auto& book : _puzzleBooks) {
        SetPuzzleBookBreadcrumbs(*book);
        SetPuzzleBookPuzzleBreadcrumbs(*book);
        SetPuzzleBookPageBreadcrumbs(*book);
    }
}

void DailyPuzzleManager::SetPuzzleBookBreadcrumbs(const DailyPuzzleBookEntity& book) {
    if (CanClaimBookReward(book)) SetDot(BookDot(book.Id), true);
}

void DailyPuzzleManager::SetPuzzleBookPuzzleBreadcrumbs(const DailyPuzzleBookEntity& book) {
    for (const auto& puzzle : book.Puzzles) {
        if (puzzle && PuzzleRewardAvailableToClaim(puzzle->Id)) SetDot(PuzzleDot(book.Id, puzzle->Id), true);
    }
}

void DailyPuzzleManager::SetPuzzleBookPageBreadcrumbs(const DailyPuzzleBookEntity& book) {
    // MaxPuzzlePieces serves here as the limit on puzzles per book, the same one Validate
    // enforces, so the loop covers the pages of the largest allowed book whatever this book's
    // size.
    for (int page = 0; page < MaxPuzzlePieces / DailyPuzzleBookEntity::PAGE_SIZE; ++page) {
        if (IsBookPageClaimable(book, page)) SetDot(PageDot(book.Id, page), true);
    }
}

void DailyPuzzleManager::DebugRegenerate() {
    // Epoch 0 is 1 January 1970, so DayEnded is true as soon as a server time is known. Nothing is
    // regenerated now; the check runs when the books are next generated.
    Save().SetEpoch(0);
    Save().Save(true);
}

// Only adds unlock records, all with the same stamp. It claims nothing and lights no dots; those
// are gathered when the books are next generated.
void DailyPuzzleManager::DebugCompleteAll() {
    const std::int64_t now = Stamp();
    for (const auto& book : _puzzleBooks) {
        for (const auto& puzzle : book->Puzzles) {
            if (puzzle) Save().AddUnlockedPuzzle(puzzle->Id, now);
        }
    }
    Save().Save(true);
}

void DailyPuzzleManager::OnUpdate() {
    if (!Enabled() || !_dropControllerInitialized || !_dailyPuzzleDropController) return;
    _dailyPuzzleDropController->OnUpdate();
}

}  // namespace DailyPuzzle
