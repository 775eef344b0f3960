#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "shell/repositories/repository.h"

class LevelPlanetData;
class Sprite;
namespace Qivra::Data::Quests {
class GrandPrizeRewardPoolData;
}

namespace Data::Repositories::DailyPuzzleRepository {

using PoolData = Qivra::Data::Quests::GrandPrizeRewardPoolData;

/// An authored puzzle: a picture, its outline in the book and the chest of its completion. Its id is the asset's name.
class DailyPuzzleRecord : public AssetObject {
public:
    const std::string& Id() const { return Name(); }
    const std::string& ID() const { return Name(); }
    void Describe(Fields& fields) override;

    std::string titleKey;
    std::string descriptionKey;
    AssetReference puzzleReference;
    AssetReference puzzleOutlineReference;  ///< May be empty.
    Asset<PoolData> reward;
};

/// An authored book of a planet: its puzzles in order, shown in pages of four, and the chests of a page and the book.
class DailyPuzzleBookRecord : public AssetObject {
public:
    static constexpr int NEW_BOOK_SLOTS = 20;

    const std::string& Id() const { return Name(); }
    const std::string& ID() const { return Name(); }
    void Describe(Fields& fields) override;

    Asset<LevelPlanetData> planetData;
    AssetReference bookSpriteReference;
    std::vector<Asset<DailyPuzzleRecord>> puzzles = std::vector<Asset<DailyPuzzleRecord>>(NEW_BOOK_SLOTS);
    Asset<PoolData> pageReward;
    Asset<PoolData> bookReward;
};

/// Every book, in the order of display and of the daily choice, and the icon of one piece.
class DailyPuzzleBookCollection : public AssetObject {
public:
    void Describe(Fields& fields) override;

    AssetReference puzzlePieceSpriteReference;
    std::vector<Asset<DailyPuzzleBookRecord>> puzzleBooks;
};

/// One element of `dailyPuzzleBookRewards`: names of "DailyPuzzle/Rewards/<key>.asset" chests; blank keeps the
/// authored.
struct DailyPuzzleBookRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    std::string PageRewardKey;  ///< "prk"
    std::string BookRewardKey;  ///< "brk"
};

/// One element of `dailyPuzzleRewards`.
struct DailyPuzzleRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    std::string RewardKey;  ///< "rk"
};

/// A puzzle as the game uses it. Pictures and remote chests arrive after the entity is handed out and fill it in place.
struct DailyPuzzleEntity {
    bool Empty() const { return Id.empty(); }
    /// In the player's language; the key itself when it has no text.
    std::string Title() const;
    std::string Description() const;

    std::string Id;
    std::string TitleKey;
    std::string DescriptionKey;
    Asset<PoolData> ChestReward;
    Asset<Sprite> PuzzleSprite;
    Asset<Sprite> PuzzleOutlineSprite;
    Asset<Sprite> RewardSprite;
};

/// A book as the game uses it; its builder fills `Puzzles` by position.
struct DailyPuzzleBookEntity {
    /// A book that failed to load.
    bool Empty() const { return Id.empty(); }
    void ClearPuzzleList() { Puzzles.assign(PuzzleCount, nullptr); }
    void AddPuzzleEntityToList(Shared<DailyPuzzleEntity> entity, int index);
    /// Claimed, or every puzzle of `Puzzles` is completed.
    void CheckCompletion();
    /// The puzzles of page p are those at 4p to 4p + 3.
    static constexpr int PAGE_SIZE = 4;

    std::string Id;
    Asset<Sprite> BookSprite;
    Asset<PoolData> PageReward;
    Asset<PoolData> BookReward;
    Asset<LevelPlanetData> PlanetData;
    std::vector<Shared<DailyPuzzleEntity>> Puzzles;  ///< An empty slot for a blank id or a puzzle that failed to load.
    std::vector<std::string> PuzzleIds;
    int PuzzleCount = 0;
    bool IsCompleted = false;
};

/// Books by id, from "DailyPuzzle/Books/<id>.asset", with the chests of `dailyPuzzleBookRewards`.
class DailyPuzzleBookRepository : public EntityCachingRepository<DailyPuzzleBookRecord, DailyPuzzleBookEntity> {
public:
    DailyPuzzleBookRepository();

    void Get(const std::string& id, OnLoad onLoad) override;

private:
    Shared<DailyPuzzleBookEntity> CreateEntity(const DailyPuzzleBookRecord& record) const override;
    Shared<DailyPuzzleBookEntity> FailedToLoad(const std::string& id) const override;

    std::map<std::string, DailyPuzzleBookRemoteRecord> _remotes;
};

/// Puzzles by id, from "DailyPuzzle/Puzzles/<id>.asset", with the chests of `dailyPuzzleRewards`.
class DailyPuzzleRepository : public EntityCachingRepository<DailyPuzzleRecord, DailyPuzzleEntity> {
public:
    DailyPuzzleRepository();

    void Get(const std::string& id, OnLoad onLoad) override;

private:
    Shared<DailyPuzzleEntity> CreateEntity(const DailyPuzzleRecord& record) const override;
    Shared<DailyPuzzleEntity> FailedToLoad(const std::string& id) const override;

    std::map<std::string, DailyPuzzleRemoteRecord> _remotes;
};

/// The address of a remote chest.
std::string RemoteRewardAddress(const std::string& key);

}  // namespace Data::Repositories::DailyPuzzleRepository
