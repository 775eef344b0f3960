/*
 * Builds the puzzles and books the game uses from authored assets, with chests that remote tables
 * can replace. Get turns an id into an asset address for Load; CreateEntity fills a shared entity
 * from the record, and FailedToLoad supplies an empty one. Pictures and remote chests can arrive
 * after the entity is returned, so their callbacks write into that same object and readers must
 * accept null until then. The remote tables are read once, in the repository constructors, and
 * looked up by record id.
 */
#include "daily/puzzle/daily_puzzle_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

REGISTER_ASSET(Data::Repositories::DailyPuzzleRepository::DailyPuzzleRecord);
REGISTER_ASSET(Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookRecord);
REGISTER_ASSET(Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookCollection);

namespace Data::Repositories::DailyPuzzleRepository {

namespace {

std::string LocalizedOrKey(const std::string& key) {
    // A blank key comes back as it is, with no lookup.
    return IsBlank(key) ? key : Localize(key);
}

/// Asks for a remote chest and hands it over when it is there; a missing one keeps the authored chest.
void LoadRemoteChest(const Tracked* owner, const std::string& key, Action<Asset<PoolData>> apply) {
    if (IsBlank(key)) return;
    AssetManager::LoadAsset<PoolData>(RemoteRewardAddress(key),
                                      {owner,
                                       [apply](Asset<PoolData> pool) {
                                           // The book callbacks use the pool without a null check
                                           // of their own and rely on this test.
                                           if (pool) apply(pool);
                                       }},
                                      true);
}

}  // namespace

std::string RemoteRewardAddress(const std::string& key) {
    // The key is the bare name: "stars" gives "DailyPuzzle/Rewards/stars.asset".
    return "DailyPuzzle/Rewards/" + key + ".asset";
}

void DailyPuzzleRecord::Describe(Fields& fields) {
    fields("titleKey", titleKey);
    fields("descriptionKey", descriptionKey);
    fields("puzzleReference", puzzleReference);
    // Optional, unlike its neighbours; CreateEntity checks for a blank address before it loads the
    // outline.
    fields.Optional("puzzleOutlineReference", puzzleOutlineReference);
    fields("reward", reward);
}

void DailyPuzzleBookRecord::Describe(Fields& fields) {
    fields("planetData", planetData);
    fields("bookSpriteReference", bookSpriteReference);
    fields("puzzles", puzzles);
    fields("pageReward", pageReward);
    fields("bookReward", bookReward);
}

void DailyPuzzleBookCollection::Describe(Fields& fields) {
    fields("puzzlePieceSpriteReference", puzzlePieceSpriteReference);
    fields("puzzleBooks", puzzleBooks);
}

void DailyPuzzleBookRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    // The short names are the keys of the table's elements and differ from the member names, so
    // renaming a member must not change them.
    fields("prk", PageRewardKey);
    fields("brk", BookRewardKey);
}

void DailyPuzzleRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("rk", RewardKey);
}

std::string DailyPuzzleEntity::Title() const {
    return LocalizedOrKey(TitleKey);
}

std::string DailyPuzzleEntity::Description() const {
    return LocalizedOrKey(DescriptionKey);
}

void DailyPuzzleBookEntity::AddPuzzleEntityToList(Shared<DailyPuzzleEntity> entity, int index) {
    // Puzzles starts out empty, so ClearPuzzleList has to size it first, or each entity is dropped
    // here. With a PuzzleCount of 20, indexes 0 to 19 are taken and others ignored.
    if (index < 0 || index >= std::ssize(Puzzles)) return;
    Puzzles[index] = std::move(entity);
}

void DailyPuzzleBookEntity::CheckCompletion() {
    DailyPuzzleSave& save = *SaveManager::I->GetDailyPuzzleSave();
    // A claimed book counts as completed without a look at its puzzles, so a puzzle added to it
    // later doesn't reopen it.
    if (save.GetBookSave(Id)->claimEpoch >= 1) {
        IsCompleted = true;
        return;
    }
    IsCompleted = true;
    for (const Shared<DailyPuzzleEntity>& puzzle : Puzzles) {
        // Null slots are passed over and don't hold the book back; the first puzzle still locked
        // settles the answer.
        if (puzzle && !save.PuzzleUnlocked(puzzle->Id)) {
            IsCompleted = false;
            return;
        }
    }
}

DailyPuzzleBookRepository::DailyPuzzleBookRepository()
    : _remotes(ReadRemoteTable<DailyPuzzleBookRemoteRecord>(DeveloperHook::Tools().TableText(
          DeveloperTable::DailyPuzzleBookRewards, Remotes::Config().dailyPuzzleBookRewards))) {}

void DailyPuzzleBookRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "DailyPuzzle/Books/" + id + ".asset", true, onLoad);
}

Shared<DailyPuzzleBookEntity> DailyPuzzleBookRepository::CreateEntity(const DailyPuzzleBookRecord& record) const {
    auto book = MakeShared<DailyPuzzleBookEntity>();
    book->Id = record.Id();
    book->PlanetData = record.planetData;
    book->PuzzleCount = static_cast<int>(record.puzzles.size());
    book->PageReward = record.pageReward;
    book->BookReward = record.bookReward;
    // Either authored chest may be missing. A remote chest asks for its own mesh when it arrives.
    for (const Asset<PoolData>& pool : {book->PageReward, book->BookReward}) {
        if (pool) pool->LoadChestMesh();
    }
    // The callback shares ownership of the book, which therefore outlives the load even if the
    // caller has let go of it.
    AssetManager::LoadAsset<Sprite>(record.bookSpriteReference,
                                    {this, [book](Asset<Sprite> sprite) { book->BookSprite = sprite; }}, true);
    // A missing puzzle still takes a place, so that ids keep their positions: when the second of
    // three is missing, the third stays at index 2. Only ids and the count are set here; Puzzles
    // is left unfilled.
    for (const Asset<DailyPuzzleRecord>& puzzle : record.puzzles) book->PuzzleIds.push_back(puzzle ? puzzle->Id() : "");
    const DailyPuzzleBookRemoteRecord* remote = FindRemote(_remotes, record.Id());
    if (!remote) return book;
    // The two chests are replaced independently: an entry with only a page key leaves the authored
    // book chest in place.
    LoadRemoteChest(this, remote->PageRewardKey, {this, [book](Asset<PoolData> pool) {
                                                      book->PageReward = pool;
                                                      pool->LoadChestMesh();
                                                  }});
    LoadRemoteChest(this, remote->BookRewardKey, {this, [book](Asset<PoolData> pool) {
                                                      book->BookReward = pool;
                                                      pool->LoadChestMesh();
                                                  }});
    return book;
}

Shared<DailyPuzzleBookEntity> DailyPuzzleBookRepository::FailedToLoad(const std::string& id) const {
    Log::Error("Failed to load DailyPuzzleBook's DailyPuzzle/Books/{0}.asset Record!", id);
    // Id is left unset, so Empty() is true; the caller gets an object to ask, not a null pointer.
    return MakeShared<DailyPuzzleBookEntity>();
}

DailyPuzzleRepository::DailyPuzzleRepository()
    : _remotes(ReadRemoteTable<DailyPuzzleRemoteRecord>(DeveloperHook::Tools().TableText(
          DeveloperTable::DailyPuzzleRewards, Remotes::Config().dailyPuzzleRewards))) {}

void DailyPuzzleRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "DailyPuzzle/Puzzles/" + id + ".asset", true, onLoad);
}

Shared<DailyPuzzleEntity> DailyPuzzleRepository::CreateEntity(const DailyPuzzleRecord& record) const {
    auto puzzle = MakeShared<DailyPuzzleEntity>();
    puzzle->Id = record.Id();
    puzzle->TitleKey = record.titleKey;
    puzzle->DescriptionKey = record.descriptionKey;
    // Serves the authored chest and the remote one alike. If the remote chest replaces ChestReward
    // while the authored picture is still loading, the late picture no longer matches and is
    // dropped.
    const auto takeChest = [this, puzzle](Asset<PoolData> pool) {
        puzzle->ChestReward = pool;
        if (!pool) return;
        pool->LoadChestMesh();
        pool->GetChestSprite({this, [puzzle, pool](Asset<Sprite> sprite) {
                                  // A remote chest that arrived meanwhile keeps its own picture.
                                  if (puzzle->ChestReward == pool) puzzle->RewardSprite = sprite;
                              }});
    };
    takeChest(record.reward);
    AssetManager::LoadAsset<Sprite>(record.puzzleReference,
                                    {this, [puzzle](Asset<Sprite> sprite) { puzzle->PuzzleSprite = sprite; }}, true);
    if (!IsBlank(record.puzzleOutlineReference.address)) {
        AssetManager::LoadAsset<Sprite>(
            record.puzzleOutlineReference,
            {this, [puzzle](Asset<Sprite> sprite) { puzzle->PuzzleOutlineSprite = sprite; }}, true);
    }
    // Must follow the authored chest: the last call of takeChest wins, so in the other order a
    // remote chest that is ready at once would be overwritten.
    if (const DailyPuzzleRemoteRecord* remote = FindRemote(_remotes, record.Id())) {
        LoadRemoteChest(this, remote->RewardKey, {this, takeChest});
    }
    return puzzle;
}

Shared<DailyPuzzleEntity> DailyPuzzleRepository::FailedToLoad(const std::string& id) const {
    Log::Error("Failed to load DailyPuzzle's DailyPuzzle/Puzzles/{0}.asset Record!", id);
    return MakeShared<DailyPuzzleEntity>();
}

}  // namespace Data::Repositories::DailyPuzzleRepository
