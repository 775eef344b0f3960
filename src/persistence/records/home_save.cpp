/*
 * Keeps the state of the home planet: owned, built and selected items, extra supplies, tile
 * contents, tile counts and quests. Items move from owned to selected, and the text of an item's
 * key decides which of four selection lists it belongs to. Keyed lists are searched through a
 * cache that Initialize rebuilds after loading. Some methods change the record without marking it
 * for saving, so their callers must call Save themselves or go through a method that does.
 */
#include "persistence/records/home_save.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/stored_values.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/publisher/remotes.h"

namespace {

template <typename List>
int AmountOf(const List& list, const std::string& key) {
    // Looks up without creating an entry, so asking about an unknown key gives 0 and leaves the
    // record unchanged.
    const auto entry = list.Find(key);
    return entry ? entry->amount : 0;
}

}  // namespace

void HomeSave::BuiltHomeShopItem::Describe(Fields& fields) {
    fields("k", key);
    fields("a", amount).AtLeast(0);
}

void HomeSave::ItemAdditionalSupply::Describe(Fields& fields) {
    fields("k", key);
    fields("a", amount).AtLeast(0);
}

void HomeSave::TileContentData::Describe(Fields& fields) {
    fields("k", key);
    fields("e", extra);
    fields("s", stage).AtLeast(0);
}

void HomeSave::QuestSaveData::Describe(Fields& fields) {
    fields("k", key);
    fields("a", amount).AtLeast(0);
    fields("c", completed);
}

void HomeSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("a", _activated);
    fields("n", _planetName);
    // The bounds are the initial and the completed tutorial stage; a new stage needs a wider range
    // here.
    fields("t", _tutorialStage).Within(0, 2);
    fields("i", _ownedHomeShopItems);
    fields("b", _builtHomeShopItems.Stored());
    fields("f", _itemsAdditionalSupply.Stored());
    fields("d", _selectedDecorations);
    fields("r", _selectedResources);
    fields("s", _selectedSlaves);
    fields("y", _selectedRefineries);
    fields("e", _tileContents.Stored());
    fields("p", _prestigeTiles).AtLeast(0);
    fields("c", _additionalTiles).AtLeast(0);
    fields("o", _offerTiles).AtLeast(0);
    fields("q", _currentQuestIndex).AtLeast(0);
    fields("h", _quests.Stored());
}

void HomeSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    // The caches must follow the base call, which fills the lists they are built from.
    _builtHomeShopItems.RebuildCache();
    _itemsAdditionalSupply.RebuildCache();
    _tileContents.RebuildCache();
    _quests.RebuildCache();
    // Default items are selected only when newly added, so loading again does not disturb the
    // player's selection. Blank parts are skipped: "A, ,B" adds A and B.
    for (const std::string& item : Split(Remotes::Config().homeShopDefaultItems, ',')) {
        if (!IsBlank(item)) AddOwnedItem(Trim(item), true);
    }
}

void HomeSave::Activate() {
    if (_activated) return;
    Analytics::AnalyticsHomePlanet::TrackHomePlanetUnlocked();
    _activated = true;
    Save(true);
}

void HomeSave::SetTutorialStage(int stage) {
    // The exchange hands back the old stage, so going from 1 to 2 marks the record and setting 2
    // again does not.
    SaveIf(std::exchange(_tutorialStage, stage) != stage);
}

bool HomeSave::GetOwnedItem(const std::string& key) const {
    return Holds(_ownedHomeShopItems, key);
}

void HomeSave::AddOwnedItem(const std::string& key, bool select) {
    if (AppendOnce(_ownedHomeShopItems, key) && select) SelectItem(key);
}

// The key is a copy because a caller may pass an element of the very list that is being erased
// from.
void HomeSave::RemoveOwnedItem(std::string key) {
    if (std::erase(_ownedHomeShopItems, key) > 0) DeselectItem(key);
}

std::vector<std::string>* HomeSave::SelectionOf(const std::string& key) {
    // The first matching text wins: "HomeDecorationDataXmasTree" belongs to the decorations. A key
    // with none of the four texts can be owned but not selected.
    if (ContainsText(key, "HomeDecoration")) return &_selectedDecorations;
    if (ContainsText(key, "HomeResource")) return &_selectedResources;
    if (ContainsText(key, "HomeSlave")) return &_selectedSlaves;
    if (ContainsText(key, "HomeRefinery")) return &_selectedRefineries;
    return nullptr;
}

void HomeSave::SelectItem(std::string key) {
    std::vector<std::string>* selection = SelectionOf(key);
    if (!selection || !GetOwnedItem(key)) return;
    // Erasing first moves an item already selected to the newest place without a duplicate. With
    // nine others selected, the list grows to ten and its front, the oldest, drops out.
    std::erase(*selection, key);
    selection->push_back(std::move(key));
    if (selection->size() > MAX_ITEMS_SELECTED) selection->erase(selection->begin());
}

void HomeSave::DeselectItem(std::string key) {
    if (std::vector<std::string>* selection = SelectionOf(key)) std::erase(*selection, key);
}

int HomeSave::GetBuiltItem(const std::string& key) const {
    return AmountOf(_builtHomeShopItems, key);
}

void HomeSave::AddBuiltHomeShopItem(const std::string& key) {
    Increase(_builtHomeShopItems.FindOrAdd(key)->amount);
    Save(true);
}

void HomeSave::RemoveBuiltItem(const std::string& key) {
    // An amount of 1 falls to 0 and the entry stays; the next call removes it. A missing key also
    // reads as 0 and ends here, so the lookup in the other branch finds an entry.
    if (GetBuiltItem(key) < 1) {
        _builtHomeShopItems.Remove(key);
    } else {
        --_builtHomeShopItems.Find(key)->amount;
    }
}

int HomeSave::GetItemAdditionalSupply(const std::string& key) const {
    return AmountOf(_itemsAdditionalSupply, key);
}

void HomeSave::AddItemAdditionalSupply(const std::string& key, int amount) {
    AddOwnedItem(key, true);
    Increase(_itemsAdditionalSupply.FindOrAdd(key)->amount, amount);
    Save(true);
}

void HomeSave::SetTileContentData(const std::string& key, int extra, int stage) {
    // Creates the entry if there is none, with extra 0 and stage 1, even when both arguments are
    // negative.
    const auto content = GetTileContent(key);
    if (extra >= 0) content->extra = extra;
    if (stage >= 0) content->stage = stage;
}

void HomeSave::IncreasePrestigeTiles(int amount) {
    Increase(_prestigeTiles, amount);
    Save(true);
}

void HomeSave::ResetPrestigeTiles() {
    _prestigeTiles = 0;
    Save(true);
}

void HomeSave::IncreaseAdditionalTiles(int amount) {
    const int maximum = Remotes::Config().homePlanetAdditionalTileCountMax;
    if (_additionalTiles >= maximum) return;
    // With a maximum of 10, adding 5 to 8 gives 10. The sum saturates first, so a huge amount
    // cannot wrap around before it is capped.
    _additionalTiles = std::min(SaturatingSum(_additionalTiles, amount), maximum);
    Save(true);
}

void HomeSave::IncreaseOfferTiles(int amount) {
    Increase(_offerTiles, amount);
    Save(true);
}

void HomeSave::ResetQuests() {
    _currentQuestIndex = 0;
    _quests.Clear();
    Save(true);
}

void HomeSave::CompleteQuest(const std::string& key) {
    // A quest with no progress gets an amount of 1; one that has progress keeps its amount. The
    // quest index then moves on with every call, even for a quest already completed, and that step
    // also marks the record.
    if (!_quests.Contains(key)) _quests.FindOrAdd(key)->amount = 1;
    _quests.Find(key)->completed = true;
    SkipQuest();
}

void HomeSave::SkipQuest() {
    Increase(_currentQuestIndex);
    Save(true);
}

int HomeSave::GetQuestAmount(const std::string& key) const {
    return AmountOf(_quests, key);
}

bool HomeSave::QuestCompleted(const std::string& key) const {
    const auto quest = _quests.Find(key);
    return quest && quest->completed;
}

int HomeSave::AddQuestAmount(const std::string& key, int amount) {
    const auto quest = _quests.FindOrAdd(key);
    Increase(quest->amount, amount);
    Save(true);
    return quest->amount;
}

int HomeSave::ReduceQuestAmount(const std::string& key, int amount) {
    const auto quest = _quests.Find(key);
    if (!quest) return 0;
    // Subtracts in 64 bits so that extreme amounts cannot overflow, then stops at 0: 3 less 5
    // gives 0. Unlike adding, reducing an unknown quest creates no entry.
    quest->amount = std::max(0, Saturate(std::int64_t{quest->amount} - amount));
    Save(true);
    return quest->amount;
}
