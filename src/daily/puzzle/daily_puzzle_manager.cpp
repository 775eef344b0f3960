#include "daily/puzzle/daily_puzzle_manager.h"

#include <algorithm>
#include <set>

#include "daily/puzzle/daily_puzzle_drop_controller.h"
#include "daily/puzzle/daily_puzzle_progress.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/random_choice.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"

REGISTER_COMPONENT(DailyPuzzle::DailyPuzzleManager);

namespace DailyPuzzle {

namespace {

DailyPuzzleSave& Save() {
    return *SaveManager::I->GetDailyPuzzleSave();
}

const Data::Repositories::RepositoryCollection& Repositories() {
    return AssetManager::Repositories();
}

bool LevelUnlocked(const std::string& levelId) {
    const auto level = Repositories().levelRepository->Get(levelId);
    return level && SaveManager::I->Game()->LevelUnlocked(level->saveId);
}

bool PlanetUnlocked(const DailyPuzzleBookEntity& book) {
    return book.PlanetData && book.PlanetData->levelRecord && LevelUnlocked(book.PlanetData->levelRecord->id);
}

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
    return std::max<std::int64_t>(ServerNow(), 1);
}

DailyPuzzleBuilder::~DailyPuzzleBuilder() {
    for (const auto& process : _buildPuzzleBooksProcessCollection) process->Kill();
    _buildPuzzleBooksProcessCollection.clear();
}

void DailyPuzzleBuilder::BuildPuzzle(const std::string& id, OnPuzzle onComplete) {
    Repositories().dailyPuzzleRepository->Get(id, onComplete);
}

void DailyPuzzleBuilder::BuildPuzzleBook(const std::string& id, int index, OnBook onComplete) {
    Repositories().dailyPuzzleBookRepository->Get(
        id, {this, [this, id, index, onComplete](Shared<DailyPuzzleBookEntity> book) {
                 auto& process = *_buildPuzzleBooksProcessCollection.emplace_back(
                     std::make_unique<ProcessManagement::ProcessHandle>("DailyPuzzleBuilder/" + id));
                 process.Run(FillPuzzleBook(book), {this, [book, index, onComplete] { onComplete(book, index); }});
             }});
}

Routine DailyPuzzleBuilder::FillPuzzleBook(Shared<DailyPuzzleBookEntity> book) {
    book->ClearPuzzleList();
    auto loaded = MakeShared<int>(0);
    int toLoad = book->PuzzleCount;
    for (int index = 0; index < std::ssize(book->PuzzleIds); ++index) {
        const std::string& id = book->PuzzleIds[index];
        if (IsBlank(id)) {
            --toLoad;
            continue;
        }
        Repositories().dailyPuzzleRepository->Get(id, {this, [book, index, loaded](Shared<DailyPuzzleEntity> puzzle) {
                                                           // A puzzle that failed to load leaves its slot empty.
                                                           if (!puzzle->Empty())
                                                               book->AddPuzzleEntityToList(puzzle, index);
                                                           ++*loaded;
                                                       }});
    }
    while (*loaded < toLoad) co_yield Wait::NextFrame();
}

DailyPuzzleGenerator::DailyPuzzleGenerator(Asset<DailyPuzzleBookCollection> collection, OnBooks onBooksGenerated)
    : _puzzleBookCollection(std::move(collection)), _onBooksGenerated(std::move(onBooksGenerated)) {}

void DailyPuzzleGenerator::Build() {
    _availablePuzzleBooks.clear();
    const auto& records = _puzzleBookCollection->puzzleBooks;
    _puzzleBooks.assign(records.size(), nullptr);
    for (int index = 0; index < std::ssize(records); ++index) {
        // A record that is missing still takes its place, as an empty book.
        const std::string id = records[index] ? records[index]->Id() : std::string();
        _dailyPuzzleBuilder.BuildPuzzleBook(id, index, {this, &DailyPuzzleGenerator::AddPuzzleBookToList});
    }
}

void DailyPuzzleGenerator::AddPuzzleBookToList(Shared<DailyPuzzleBookEntity> book, int index) {
    if (book->Empty()) {
        Log::Warning("The puzzle book at {0} did not load and is left out", index);
    } else if (PlanetUnlocked(*book)) {
        _availablePuzzleBooks.push_back(book);
    }
    if (!book->Empty()) book->CheckCompletion();
    _puzzleBooks.at(index) = book;
    if (std::ranges::any_of(_puzzleBooks, [](const auto& slot) { return !slot; })) return;
    CollectAvailablePuzzles();
    std::vector<Shared<DailyPuzzleBookEntity>> books;
    for (const auto& slot : _puzzleBooks) {
        if (!slot->Empty()) books.push_back(slot);
    }
    _onBooksGenerated(std::move(books));
}

void DailyPuzzleGenerator::CollectAvailablePuzzles() {
    _availablePuzzles.clear();
    DailyPuzzleSave& save = Save();
    for (const auto& book : _availablePuzzleBooks) {
        if (save.GetBookSave(book->Id)->claimEpoch >= 1) continue;
        for (const Shared<DailyPuzzleEntity>& puzzle : book->Puzzles) {
            if (puzzle && save.CanUsePuzzle(puzzle->Id)) _availablePuzzles.push_back(puzzle);
        }
    }
}

void DailyPuzzleGenerator::ResetProgress() const {
    DailyPuzzleSave& save = Save();
    save.PuzzleProgress().assign(DailyPuzzleManager::MaxPuzzlePieces, 0);
    save.SetPuzzleElements(0);
    save.SetCompleted(0);
    save.Save(true);
}

void DailyPuzzleGenerator::Generate(OnPuzzle onPuzzleReady) {
    _onPuzzleReady = std::move(onPuzzleReady);
    if (_availablePuzzles.empty()) return;
    DailyPuzzleSave& save = Save();
    Shared<DailyPuzzleEntity> candidate = _availablePuzzles.front();
    if (_availablePuzzles.size() > 1) {
        std::vector<Shared<DailyPuzzleEntity>> others;
        for (const auto& puzzle : _availablePuzzles) {
            if (puzzle->Id != save.CurrentPuzzleKey()) others.push_back(puzzle);
        }
        candidate = CollectionExt::GetRandomElement(others);
    }
    ResetProgress();
    save.SetCurrentPuzzleKey(candidate->Id);
    save.SetEpoch(ServerNow());
    save.Save(true);
    _onPuzzleReady(candidate);
}

void DailyPuzzleGenerator::Load(OnPuzzle onPuzzleReady) {
    _onPuzzleReady = std::move(onPuzzleReady);
    _dailyPuzzleBuilder.BuildPuzzle(Save().CurrentPuzzleKey(), {this, [this](Shared<DailyPuzzleEntity> puzzle) {
                                                                    // A saved puzzle that is gone means none today.
                                                                    if (puzzle->Empty()) return;
                                                                    _onPuzzleReady(puzzle);
                                                                }});
}

DailyPuzzleManager::DailyPuzzleManager() = default;
DailyPuzzleManager::~DailyPuzzleManager() = default;

void DailyPuzzleManager::Describe(Fields& fields) {
    fields("puzzleBookCollection", puzzleBookCollection);
    fields.Inspect("puzzleEventActive", _puzzleEventActive);
    fields.Inspect("dropControllerInitialized", _dropControllerInitialized);
    fields.Inspect("activePuzzle", _activePuzzleId);
    fields.Method("DebugRegenerate", &DailyPuzzleManager::DebugRegenerate);
    fields.Method("DebugCompleteAll", &DailyPuzzleManager::DebugCompleteAll);
}

std::string DailyPuzzleManager::PuzzleDot(const std::string& bookId, const std::string& puzzleId) {
    return std::string(DailyPuzzleBookBreadcrumb) + "." + bookId + "." + puzzleId;
}

std::string DailyPuzzleManager::PageDot(const std::string& bookId, int pageIndex) {
    return Format("{0}.{1}.{2}_PageReward{3}", DailyPuzzleBookBreadcrumb, bookId, bookId, pageIndex);
}

std::string DailyPuzzleManager::BookDot(const std::string& bookId) {
    return std::string(DailyPuzzleBookBreadcrumb) + "." + bookId + "." + bookId + "Reward";
}

void DailyPuzzleManager::Validate(std::vector<std::string>& problems) {
    if (!puzzleBookCollection) return;
    static const std::set<std::string> RESERVED{"Daily", "Ad",          "Vip",        "Pass",       "True",
                                                "False", "DailyPuzzle", "PuzzleBook", "PuzzlePiece"};
    std::set<std::string> seen;
    const auto check = [&](const std::string& id, const std::string& what) {
        if (RESERVED.contains(id)) problems.push_back(what + " id '" + id + "' is a reserved name of the dot tree");
        if (!seen.insert(id).second) problems.push_back(what + " id '" + id + "' is used twice");
    };
    for (const auto& book : puzzleBookCollection->puzzleBooks) {
        if (!book) continue;
        check(book->Id(), "puzzle book");
        if (std::ssize(book->puzzles) > MaxPuzzlePieces) {
            problems.push_back("puzzle book '" + book->Id() + "' holds more than 20 puzzles");
        }
        for (const auto& puzzle : book->puzzles) {
            if (puzzle) check(puzzle->Id(), "puzzle");
        }
    }
}

void DailyPuzzleManager::Initialize() {
    if (PuzzlesDisabled()) {
        _puzzleEventActive = false;
        _dropControllerInitialized = false;
        SetEnabled(false);
        return;
    }
    DailyPuzzleSave& save = Save();
    if (ForceActivate()) {
        save.SetActivated(ServerNow());
        save.Save(true);
    }
    if (save.PuzzleElements() > 0) SetDot(PuzzlePieceBreadcrumb, true);
    _dropControllerInitialized = false;
    _puzzleEventActive = save.Activated() > 0;
    EventManager::Events.OnActivateDailyPuzzle.Add(this, &DailyPuzzleManager::ActivateDailyPuzzle);
    _chestPrizeController = &PuzzleChest();
    TicketPuzzlePrice = Remotes::Config().puzzlePieceTicketPrice;
    if (!puzzleBookCollection || puzzleBookCollection->puzzleBooks.empty()) {
        GetPuzzleStatus();
    } else {
        // Made before it builds: books that are all cached finish inside `Build`, and the day's choice needs it.
        _dailyPuzzleGenerator = std::make_unique<DailyPuzzleGenerator>(
            puzzleBookCollection, DailyPuzzleGenerator::OnBooks{this, &DailyPuzzleManager::OnBooksGenerated});
        _dailyPuzzleGenerator->Build();
    }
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
    if (config.puzzleEventEnabled != 1) return true;
    // An empty or unknown level keeps the feature off.
    return IsBlank(config.puzzleActivationLevelKey) || !LevelUnlocked(config.puzzleActivationLevelKey);
}

bool DailyPuzzleManager::ForceActivate() const {
    if (Save().Activated() >= 1) return false;
    const RemoteGameConfig& config = Remotes::Config();
    const auto level = Repositories().levelRepository->Get(config.puzzleActivationLevelKey);
    if (!level) return false;
    const auto levelSave = SaveManager::I->LoadLevelSave(level->saveId, false);
    if (!levelSave || levelSave->Constructions().empty()) return false;
    for (const auto& site : levelSave->Constructions()) {
        if (site->levelElementIndex == config.puzzleActivationElementIndex) return site->completed;
    }
    return true;
}

void DailyPuzzleManager::ActivateDailyPuzzle() {
    Save().SetActivated(ServerNow());
    Save().Save(true);
    _puzzleEventActive = true;
}

void DailyPuzzleManager::OnBooksGenerated(std::vector<Shared<DailyPuzzleBookEntity>> books) {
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
    return DateTime::FromUnixSeconds(Save().Epoch()).Date() != DateTime::FromUnixSeconds(now).Date();
}

void DailyPuzzleManager::OnPuzzleReady(Shared<DailyPuzzleEntity> puzzle) {
    _dailyPuzzleProgressTracker = std::make_unique<DailyPuzzleProgressTracker>(_puzzleBooks);
    _activePuzzle = std::move(puzzle);
    _activePuzzleId = _activePuzzle->Id;
}

void DailyPuzzleManager::GetPuzzleStatus() {
    _puzzleDisabilityStatus = PuzzleDisabilityStatus::AllCompleted;
    for (const auto& book : _puzzleBooks) {
        if (PlanetUnlocked(*book)) {
            _puzzleDisabilityStatus = PuzzleDisabilityStatus::PlayMore;
            return;
        }
    }
}

bool DailyPuzzleManager::HaveActivePuzzle() const {
    return !IsBlank(Save().CurrentPuzzleKey());
}

bool DailyPuzzleManager::PuzzleIsActive() const {
    return Save().Completed() < 1 && _activePuzzle;
}

bool DailyPuzzleManager::PuzzleRewardAvailableToClaim(const std::string& puzzleId) const {
    return Save().PuzzleUnlocked(puzzleId) && !Save().PuzzleRewardClaimed(puzzleId);
}

Shared<DailyPuzzleBookEntity> DailyPuzzleManager::GetPuzzleBookByPuzzleId(const std::string& puzzleId) const {
    for (const auto& book : _puzzleBooks) {
        if (std::ranges::find(book->PuzzleIds, puzzleId) != book->PuzzleIds.end()) return book;
    }
    return nullptr;
}

bool DailyPuzzleManager::IsBookPageClaimable(const DailyPuzzleBookEntity& book, int pageIndex) const {
    const int first = pageIndex * DailyPuzzleBookEntity::PAGE_SIZE;
    const int last = std::min<int>(first + DailyPuzzleBookEntity::PAGE_SIZE, std::ssize(book.Puzzles));
    if (first < 0 || first >= last) return false;
    bool anyPuzzle = false;
    for (int index = first; index < last; ++index) {
        const Shared<DailyPuzzleEntity>& puzzle = book.Puzzles[index];
        if (!puzzle) continue;
        if (!Save().PuzzleUnlocked(puzzle->Id)) return false;
        anyPuzzle = true;
    }
    // A page that holds no puzzle has nothing to pay for.
    return anyPuzzle && Save().GetBookSave(book.Id)->PageRewardClaimed(pageIndex);
}

bool DailyPuzzleManager::CanClaimBookReward(const DailyPuzzleBookEntity& book) const {
    return book.IsCompleted && Save().GetBookSave(book.Id)->claimEpoch < 1;
}

void DailyPuzzleManager::ClaimReward(const Asset<PoolData>& rewardPool) {
    if (!rewardPool || !_chestPrizeController) return;
    Qivra::QuestSystem::GrandReward reward = _chestPrizeController->Draw(*rewardPool);
    _chestPrizeController->Grant(reward);
    if (SaveManager::I->Game()->VipActivated()) _chestPrizeController->Boost(reward);
    if (GameUI::I) {
        GameUI::I->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeRewardPopUp, rewardPool, reward);
    }
}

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
    for (int page = 0; page < MaxPuzzlePieces / DailyPuzzleBookEntity::PAGE_SIZE; ++page) {
        if (IsBookPageClaimable(book, page)) SetDot(PageDot(book.Id, page), true);
    }
}

void DailyPuzzleManager::DebugRegenerate() {
    Save().SetEpoch(0);
    Save().Save(true);
}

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
