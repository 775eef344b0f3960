#pragma once

#include <string>
#include <vector>

#include "persistence/keyed_list.h"
#include "persistence/save_base.h"

/// The home planet as a whole; its tiles are in the home level's record. Items go by the name of their asset.
class HomeSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"HomeSave", "", "HomeSaveData", "5.3.0"};
    static constexpr const char* LEVEL_HOME_KEY = "LevelHome";
    static constexpr const char* DEFAULT_PLANET_NAME = "Home";
    static constexpr int MAX_ITEMS_SELECTED = 9;
    static constexpr int TUTORIAL_STAGE_INITIAL = 0;
    static constexpr int TUTORIAL_STAGE_RESOURCES = 1;
    static constexpr int TUTORIAL_STAGE_COMPLETED = 2;
    static constexpr int TUTORIAL_PRESTIGE_AMOUNT_FLAG = 20;
    static constexpr int TUTORIAL_PRESTIGE_AMOUNT_RENAME = 10;
    static constexpr int TUTORIAL_PRESTIGE_AMOUNT_RESOURCE = 0;
    static constexpr int TUTORIAL_PRESTIGE_AMOUNT_SLAVE = 40;

    /// How many of an item stand on tiles.
    struct BuiltHomeShopItem {
        std::string key;  ///< "k"
        int amount = 0;   ///< "a"

        void Describe(Fields& fields);
    };

    /// How many more of an item rewards have allowed.
    struct ItemAdditionalSupply {
        std::string key;  ///< "k"
        int amount = 0;   ///< "a"

        void Describe(Fields& fields);
    };

    /// What was last built of one tile content.
    struct TileContentData {
        std::string key;  ///< "k"
        int extra = 0;    ///< "e"
        int stage = 1;    ///< "s"

        void Describe(Fields& fields);
    };

    /// The progress of one home quest.
    struct QuestSaveData {
        std::string key;         ///< "k"
        int amount = 0;          ///< "a"
        bool completed = false;  ///< "c"

        void Describe(Fields& fields);
    };

    HomeSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    bool IsTutorial() const { return _tutorialStage < TUTORIAL_STAGE_COMPLETED; }
    bool GetOwnedItem(const std::string& key) const;
    int GetBuiltItem(const std::string& key) const;
    int GetItemAdditionalSupply(const std::string& key) const;
    int GetQuestAmount(const std::string& key) const;
    bool QuestCompleted(const std::string& key) const;

    // These leave the marking to their caller.
    void AddOwnedItem(const std::string& key, bool select);
    void RemoveOwnedItem(std::string key);
    /// Makes an owned item the most recent of its kind; the oldest beyond the limit drops out.
    void SelectItem(std::string key);
    void DeselectItem(std::string key);
    void RemoveBuiltItem(const std::string& key);
    /// A negative value leaves its field as it is.
    void SetTileContentData(const std::string& key, int extra, int stage);
    Shared<TileContentData> GetTileContent(const std::string& key) { return _tileContents.FindOrAdd(key); }

    // These mark the record.
    void Activate();
    void SetTutorialStage(int stage);
    void AddBuiltHomeShopItem(const std::string& key);
    void AddItemAdditionalSupply(const std::string& key, int amount);
    void IncreasePrestigeTiles(int amount);
    void ResetPrestigeTiles();
    void IncreaseAdditionalTiles(int amount);
    void IncreaseOfferTiles(int amount);
    void ResetQuests();
    void CompleteQuest(const std::string& key);
    void SkipQuest();
    /// Both answer the quest's new amount.
    int AddQuestAmount(const std::string& key, int amount);
    int ReduceQuestAmount(const std::string& key, int amount);

    /// The running step of the tutorial; not stored.
    int TutorialStep() const { return _tutorialStep; }
    void SetTutorialStep(int value) { _tutorialStep = value; }

    /// "a"
    bool Activated() const { return _activated; }
    /// "n"
    const std::string& PlanetName() const { return _planetName; }
    void SetPlanetName(std::string value) { _planetName = std::move(value); }
    /// "t"
    int TutorialStage() const { return _tutorialStage; }
    /// "i"
    const std::vector<std::string>& OwnedHomeShopItems() const { return _ownedHomeShopItems; }
    /// "b"
    const auto& BuiltHomeShopItems() const { return _builtHomeShopItems; }
    /// "f"
    const auto& ItemsAdditionalSupply() const { return _itemsAdditionalSupply; }
    /// "d": oldest first, as are the next three
    const std::vector<std::string>& SelectedDecorations() const { return _selectedDecorations; }
    /// "r"
    const std::vector<std::string>& SelectedResources() const { return _selectedResources; }
    /// "s"
    const std::vector<std::string>& SelectedSlaves() const { return _selectedSlaves; }
    /// "y"
    const std::vector<std::string>& SelectedRefineries() const { return _selectedRefineries; }
    /// "e"
    const auto& TileContents() const { return _tileContents; }
    /// "p"
    int PrestigeTiles() const { return _prestigeTiles; }
    /// "c": bought in the editor
    int AdditionalTiles() const { return _additionalTiles; }
    /// "o"
    int OfferTiles() const { return _offerTiles; }
    /// "q"
    int CurrentQuestIndex() const { return _currentQuestIndex; }
    /// "h"
    const auto& Quests() const { return _quests; }

private:
    void Migrate(std::string_view data) override;
    void GrantEventDecorations();
    void RestartKeepingEventDecorations();
    void RemoveAddressedResources();
    /// Null for a key that names no kind of item.
    std::vector<std::string>* SelectionOf(const std::string& key);

    int _tutorialStep = 0;

    bool _activated = false;
    std::string _planetName = DEFAULT_PLANET_NAME;
    int _tutorialStage = TUTORIAL_STAGE_INITIAL;
    std::vector<std::string> _ownedHomeShopItems;
    KeyedList<BuiltHomeShopItem, &BuiltHomeShopItem::key> _builtHomeShopItems;
    KeyedList<ItemAdditionalSupply, &ItemAdditionalSupply::key> _itemsAdditionalSupply;
    std::vector<std::string> _selectedDecorations;
    std::vector<std::string> _selectedResources;
    std::vector<std::string> _selectedSlaves;
    std::vector<std::string> _selectedRefineries;
    KeyedList<TileContentData, &TileContentData::key> _tileContents;
    int _prestigeTiles = 0;
    int _additionalTiles = 0;
    int _offerTiles = 0;
    int _currentQuestIndex = 0;
    KeyedList<QuestSaveData, &QuestSaveData::key> _quests;
};
