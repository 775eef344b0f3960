/*
 * Runs the popups about cloud saves, above all the one where the player picks between the device's
 * progress and the cloud's. SaveConflictPopUp parses the cloud's entries, scores both saves, puts
 * the better one on the right and hands each side its planet, date and items to draw.
 * Configurations and sprites arrive through callbacks, so the work runs in routines that wait on
 * shared counters with a time limit. The filling is held in _fill until the popup is active. The
 * player's answer ends in _choice, directly from the right button or by way of ConfirmationPopUp
 * from the left one.
 */
#include "online/popups/cloud_pop_ups.h"

#include "characters/config/pawn_data.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_lists.h"
#include "persistence/records/item_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_loading.h"
#include "platform/device/device.h"
#include "platform/settings.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(MultipleDevicePopUp);
REGISTER_COMPONENT(CloudSaveVersionPopUp);
REGISTER_COMPONENT(ConfirmationPopUp);
REGISTER_COMPONENT(SaveConflictItemSlot);
REGISTER_COMPONENT(SaveConflictSide);
REGISTER_COMPONENT(SaveConflictPopUp);

using Saves::Remote::Storages::Metadata;
using Saves::Remote::Storages::StorageEntry;
using ToolRepository = Data::Repositories::ToolsRepository::ToolRepository;
using ArmorRepository = Data::Repositories::ArmorsRepository::ArmorRepository;

namespace {

constexpr const char* COPY_ICON_ATLAS = "SpriteAssets/UI/CopyUI.asset";
/// How long a side waits for a configuration or an icon that does not come.
constexpr double LOAD_WAIT_SECONDS = 3;
// These index SaveConflictSide::items and have to match the order in which the slots are assigned
// there. SLOT_AXE is the highest, and SetItemData relies on that for its size check.
constexpr int SLOT_HELMET = 0;
constexpr int SLOT_CHESTPLATE = 1;
constexpr int SLOT_SWORD = 2;
constexpr int SLOT_PICKAXE = 3;
constexpr int SLOT_AXE = 4;

/// The key of the last equipped record of a kind, passed through the key check for a cloud save.
template <class Kind>
std::optional<std::string> Equipped(const std::vector<SavedItem<Kind>>& equipped, Kind type, bool normalised) {
    // The search runs from the back, so a later record wins: with axes at positions 0 and 3, the
    // key at 3 is returned.
    for (auto item = equipped.rbegin(); item != equipped.rend(); ++item) {
        if (item->type == type) return normalised ? GetValidItemKey(item->key) : item->key;
    }
    return std::nullopt;
}

// Takes the first default tool of the type, skipping empty assets; the result is empty when the
// player has none.
Asset<ToolData> DefaultTool(const Data::Pawns::PawnData& player, ToolType type) {
    for (const Asset<ToolData>& tool : player.toolsDefault) {
        if (tool && tool->type == type) return tool;
    }
    return {};
}

// The date pattern is itself a localized text, so the layout of dates and times follows the
// language.
std::string Formatted(DateTime date, std::string_view patternKey) {
    return date.ToString(Localize(patternKey));
}

/// Waits until nothing is pending or the wait is over.
Wait Loaded(std::shared_ptr<int> pending) {
    // A wait begun at 10 seconds ends at the latest just after 13. The counter is shared with the
    // load callbacks, so one that comes after the wait has ended still has valid memory to write
    // to.
    const double until = Time::Real() + LOAD_WAIT_SECONDS;
    return Wait::Until([pending, until] { return *pending <= 0 || Time::Real() > until; });
}

}  // namespace

void CloudSaveVersionPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("infoText", infoText);
    fields("idText", idText);
    fields("textCopiedAnimator", textCopiedAnimator);
    fields.Method("CopyID", &CloudSaveVersionPopUp::CopyID);
}

void CloudSaveVersionPopUp::SetUp(const std::string& cloudVersion, const std::string& accountName) {
    // Stored first, because both the load callback below and CopyID read it.
    id = accountName;
    infoText->SetText(Localize("cloudSaveInfo", cloudVersion, Platform::Settings().applicationVersion));
    // The line stays empty until the atlas is there, since it ends in a sprite tag that refers to
    // it. If the atlas does not load, the ID is not shown, but CopyID can still copy it.
    idText->SetText("");
    AssetManager::LoadSpriteAsset(
        COPY_ICON_ATLAS, {this, [this](Asset<SpriteAsset> atlas) {
                              if (atlas)
                                  idText->SetText(Localize("yourID") + " " + id + " <sprite=\"CopyUI\" index=0>");
                          }});
}

void CloudSaveVersionPopUp::CopyID() {
    textCopiedAnimator->SetTrigger(AnimHash::SHOW);
    Platform::Device().SetClipboard(id);
}

void ConfirmationPopUp::Describe(Fields& fields) {
    fields.Method("ConfirmButtonPressed", &ConfirmationPopUp::ConfirmButtonPressed);
    fields.Method("BackButtonPressed", &ConfirmationPopUp::BackButtonPressed);
}

void ConfirmationPopUp::Show() {
    // The old answer has to go before the panel shows, or a routine that waits for Choice would
    // take it for the new one.
    _choice.reset();
    GetObject()->SetActive(true);
}

void ConfirmationPopUp::Hide() {
    GetObject()->SetActive(false);
}

void ConfirmationPopUp::ConfirmButtonPressed() {
    // WaitForConfirmation polls this value; hiding the panel leaves it in place.
    _choice = true;
    Hide();
}

void ConfirmationPopUp::BackButtonPressed() {
    _choice = false;
    Hide();
}

void SaveConflictItemSlot::Describe(Fields& fields) {
    fields("icon", icon);
    fields("levelLabel", levelLabel);
}

void SaveConflictItemSlot::SetInfo(Asset<Sprite> sprite, int level) {
    // SetItemData turns the slots off, and this call turns one back on, so a slot appears only
    // once its sprite has loaded.
    GetObject()->SetActive(true);
    icon->SetSprite(std::move(sprite));
    levelLabel->SetText(Localize("lvl") + std::to_string(level));
}

void SaveConflictSide::Describe(Fields& fields) {
    fields("worldText", worldText);
    fields("dateText", dateText);
    fields("timeText", timeText);
    fields("icon", icon);
    fields("items", items);
}

void SaveConflictSide::SetData(Asset<Sprite> planetIcon, const std::string& worldLevel, DateTime date,
                               Shared<ItemSave> itemSave, bool normalisedKeys,
                               const Data::Pawns::PawnData& playerData) {
    // The level's planet by its title, which is a text key where the name differs between languages.
    const Asset<LevelPlanetData> planet =
        worldLevel.empty() ? nullptr : AssetManager::Assets().GetLevelPlanetData(worldLevel);
    // Without planet data the level's ID stands in for the title, and an empty level gives an
    // empty text.
    const std::string title = planet ? planet->title : worldLevel;
    worldText->SetText(Platform::Texts().Has(title) ? Localize(title) : title);
    // Both dates are UTC and are shown as they are.
    dateText->SetText(Formatted(date, "shortDatePattern"));
    timeText->SetText(Formatted(date, "shortTimePattern"));
    icon->SetEnabled(static_cast<bool>(planetIcon));
    if (planetIcon) icon->SetSprite(std::move(planetIcon));
    SetItemData(std::move(itemSave), normalisedKeys, playerData);
}

void SaveConflictSide::SetItemData(Shared<ItemSave> itemSave, bool normalisedKeys,
                                   const Data::Pawns::PawnData& playerData) {
    // Clearing every slot first keeps items of an earlier fill from staying visible where this
    // save has none or where an icon does not load.
    for (const Ref<SaveConflictItemSlot>& slot : items) slot->GetObject()->SetActive(false);
    // SLOT_AXE is 4, so at least five slots are needed; with four or fewer none is filled, which
    // keeps the index accesses below in range.
    if (!itemSave || items.size() <= SLOT_AXE) return;
    // Levels count from 0 in the data and from 1 on screen, so a tool of level 0 is shown as level
    // 1. This lambda is copied into the load callback, which may run after SetItemData has
    // returned, so it must not capture locals by reference.
    const auto showTool = [this](int slot, const Asset<ToolData>& tool) {
        if (!tool) return;
        tool->LoadSprite({this, [this, slot, level = tool->level](Asset<Sprite> sprite) {
                              if (sprite) items[slot]->SetInfo(sprite, level + 1);
                          }});
    };
    // Capturing by reference is fine here, because this lambda is called only within SetItemData;
    // what outlives the call is copied into the inner callback.
    const auto tool = [&](ToolType type, int slot, bool useDefault) {
        const std::optional<std::string> key = Equipped(itemSave->EquippedTools(), type, normalisedKeys);
        if (key) {
            ToolRepository::LoadToolData(type, *key,
                                         {this, [showTool, slot](Asset<ToolData> data) { showTool(slot, data); }});
        } else if (useDefault) {
            showTool(slot, DefaultTool(playerData, type));
        }
    };
    // An axe or pickaxe that is not equipped falls back to the player's default one, whereas a
    // missing sword leaves its slot hidden. Sum follows the same rule, so the score matches what
    // the player sees.
    tool(ToolType::Axe, SLOT_AXE, true);
    tool(ToolType::Pickaxe, SLOT_PICKAXE, true);
    tool(ToolType::Sword, SLOT_SWORD, false);
    for (const auto [type, slot] :
         {std::pair{ArmorType::Chestplate, SLOT_CHESTPLATE}, std::pair{ArmorType::Helmet, SLOT_HELMET}}) {
        const std::optional<std::string> key = Equipped(itemSave->EquippedArmors(), type, normalisedKeys);
        // Armour has no default, so the slot stays hidden.
        if (!key) continue;
        ArmorRepository::LoadArmorData(
            *key, {this, [this, slot](Asset<ArmorData> armor) {
                       if (!armor) return;
                       armor->LoadSprite({this, [this, slot, level = armor->level](Asset<Sprite> sprite) {
                                              if (sprite) items[slot]->SetInfo(sprite, level + 1);
                                          }});
                   }});
    }
}

void SaveConflictPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("leftData", leftData);
    fields("rightData", rightData);
    fields("playerData", playerData);
    fields("confirmationPopUp", confirmationPopUp);
    fields.Inspect("rightIsLocal", rightIsLocal);
    fields.Inspect("dataSet", _dataSet);
    fields.Method("OnRightButtonPressed", &SaveConflictPopUp::OnRightButtonPressed);
    fields.Method("OnLeftButtonPressed", &SaveConflictPopUp::OnLeftButtonPressed);
}

// Prefers the server's time; a value of 0 or less counts as unknown, and the device's UTC clock is
// used instead.
std::int64_t SaveConflictPopUp::GetCurrentTimestamp() {
    const std::int64_t server = GameManager::I ? GameManager::I->ServerEpochTime() : 0;
    return server > 0 ? server : DateTime::UtcNow().ToUnixSeconds();
}

void SaveConflictPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    _choice.reset();
    // The base Open runs before this, so that the routine starts on an active popup. The exchange
    // empties _fill before calling it, so one SetData fills the popup once.
    if (_fill) std::exchange(_fill, nullptr)();
    if (GameUI::I) GameUI::I->HideInteractivityBlocker();
}

void SaveConflictPopUp::SetData(const std::vector<StorageEntry>& entries, const Metadata& metadata) {
    _dataSet = false;
    confirmationPopUp->Hide();
    // An entry that is absent or cannot be read stands as a fresh record.
    auto cloudItems = MakeShared<ItemSave>();
    auto cloudGame = MakeShared<GameSave>();
    int cloudTiles = 0;
    for (const StorageEntry& entry : entries) {
        try {
            if (entry.Key == "ItemData") {
                // Each entry is parsed into a new record that replaces the fresh one only on
                // success, so a half-read record is never used.
                auto items = MakeShared<ItemSave>();
                if (ParseRecord(entry.Data, *items)) cloudItems = items;
            } else if (entry.Key == "GameData") {
                auto game = MakeShared<GameSave>();
                if (ParseRecord(entry.Data, *game)) cloudGame = game;
            } else if (entry.Key == "StatisticData") {
                StatisticSave statistics;
                if (ParseRecord(entry.Data, statistics)) cloudTiles = statistics.TotalTilesUnlocked();
            }
        } catch (const std::exception& error) {
            Log::Warning("The cloud's {} is unreadable, so it counts as fresh: {}", entry.Key, error.what());
        }
    }
    // The popup is filled once it is active: it is set up from its load callback, before it opens.
    _fill = [this, cloudItems, cloudGame, cloudTiles, metadata] {
        StartRoutine(ChooseSides(cloudItems, cloudGame, cloudTiles, metadata));
    };
    // A popup that is already active gets no further Open to wait for, so it is filled right away.
    if (GetObject()->ActiveInHierarchy()) std::exchange(_fill, nullptr)();
}

// The result goes out through the shared sum, which the caller reads after its co_yield. With 12
// unlocked levels, 340 tiles, an axe of level 2, a pickaxe of level 1 and nothing else equipped,
// it is 12 + 340 + 2 + 1 = 355. Item levels count as stored, without the 1 that is added for
// display.
Routine SaveConflictPopUp::Sum(Shared<ItemSave> items, bool normalisedKeys, int unlockedLevels, int tiles,
                               std::shared_ptr<int> sum) {
    *sum = unlockedLevels + tiles;
    const auto pending = std::make_shared<int>(0);
    // This has to be called for a failed load too, with 0, since otherwise the count would stay
    // above zero and the wait would run its full time.
    const auto add = [sum, pending](int level) {
        *sum += level;
        --*pending;
    };
    for (const ToolType type : {ToolType::Axe, ToolType::Pickaxe, ToolType::Sword}) {
        const std::optional<std::string> key = Equipped(items->EquippedTools(), type, normalisedKeys);
        if (!key) {
            // Default tools are added directly, with no load to wait for; a missing sword adds
            // nothing.
            const Asset<ToolData> fallback =
                type == ToolType::Sword ? Asset<ToolData>() : DefaultTool(*playerData, type);
            if (fallback) *sum += fallback->level;
            continue;
        }
        ++*pending;
        // A configuration that does not load counts 0.
        ToolRepository::LoadToolData(type, *key, {this, [add](Asset<ToolData> data) { add(data ? data->level : 0); }});
    }
    for (const ArmorType type : {ArmorType::Chestplate, ArmorType::Helmet}) {
        const std::optional<std::string> key = Equipped(items->EquippedArmors(), type, normalisedKeys);
        if (!key) continue;
        ++*pending;
        ArmorRepository::LoadArmorData(*key, {this, [add](Asset<ArmorData> data) { add(data ? data->level : 0); }});
    }
    co_yield Loaded(pending);
    *pending = 0;
}

// The parameters are taken by value because the routine pauses several times, and references to
// the caller's data might not last that long.
Routine SaveConflictPopUp::ChooseSides(Shared<ItemSave> cloudItems, Shared<GameSave> cloudGame, int cloudTiles,
                                       Metadata metadata) {
    const DateTime cloudDate = DateTime::FromUnixSeconds(metadata.timestamp);
    const DateTime localDate = DateTime::FromUnixSeconds(GetCurrentTimestamp());
    SaveManager& hub = *SaveManager::I;
    // A cloud save with no list of unlocked levels is placed by its old index instead: an index of
    // 5 asks for the ID of level 4.
    const std::string cloudLevel = cloudGame->UnlockedLevelSaveIds().empty()
                                       ? AssetManager::I->GetLevelId(cloudGame->OldUnlockIndex() - 1)
                                       : LevelManager::I->GetLastUnlockedLevelId(*cloudGame);
    const std::string localLevel = LevelManager::I->GetLastUnlockedLevelId(*hub.Game());

    const auto cloud = std::make_shared<int>(0);
    // The cloud's item keys go through the key check, while the device's own keys further down are
    // used as they stand.
    co_yield Sum(cloudItems, true, static_cast<int>(cloudGame->UnlockedLevelSaveIds().size()), cloudTiles, cloud);
    // The local item record is read afresh from its file.
    Shared<ItemSave> localItems;
    LoadSaveFile(hub, FileInfoOf<ItemSave>(hub), localItems, false, true);
    const auto local = std::make_shared<int>(0);
    co_yield Sum(localItems, false, static_cast<int>(hub.Game()->UnlockedLevelSaveIds().size()),
                 hub.StatSave() ? hub.StatSave()->TotalTilesUnlocked() : 0, local);
    // More progress wins, and time only breaks a tie. A cloud score of 355 beats 340 on the device
    // whatever the dates are. At 340 each, the device wins unless the cloud's timestamp lies ahead
    // of the current time, because the device's save is dated now.
    const bool cloudIsBest = *cloud != *local ? *cloud > *local : metadata.timestamp > GetCurrentTimestamp();
    rightIsLocal = !cloudIsBest;

    // Holds its own copies and counted references, since the loop below pauses between the sides.
    struct Side {
        Ref<SaveConflictSide> side;
        std::string level;
        DateTime date;
        Shared<ItemSave> items;
        bool cloud;
    };
    // The better save goes to the right, which is the side that the buttons treat as the
    // suggestion.
    const Side cloudSide{cloudIsBest ? rightData : leftData, cloudLevel, cloudDate, cloudItems, true};
    const Side localSide{cloudIsBest ? leftData : rightData, localLevel, localDate, hub.Items(), false};
    // Set before the icons load, so DataSet means that the sides have been decided, not that they
    // are drawn yet.
    _dataSet = true;
    for (const Side& side : {cloudSide, localSide}) {
        const auto icon = std::make_shared<Asset<Sprite>>();
        // The sides are filled one after the other, each with its own wait. If the sprite is not
        // there in time, the icon is still empty, and SetData then switches the image off.
        const auto pending = std::make_shared<int>(1);
        AssetManager::Assets().GetPlanetSprite(side.level, {this, [icon, pending](Asset<Sprite> sprite) {
                                                                *icon = sprite;
                                                                *pending = 0;
                                                            }});
        co_yield Loaded(pending);
        side.side->SetData(*icon, side.level, side.date, side.items, side.cloud, *playerData);
    }
}

void SaveConflictPopUp::OnRightButtonPressed() {
    // The right side is the suggestion, so it is taken without a second question.
    Choose(rightIsLocal);
}

void SaveConflictPopUp::OnLeftButtonPressed() {
    // Show comes before the routine, because it clears the last answer that the routine would
    // otherwise accept at once.
    confirmationPopUp->Show();
    StartRoutine(WaitForConfirmation());
}

Routine SaveConflictPopUp::WaitForConfirmation() {
    co_yield Wait::Until([this] { return confirmationPopUp->Choice().has_value(); });
    // The back button answers false, which makes no choice and leaves the conflict popup open. The
    // left side is the opposite of the right: when the right is the device's save, this passes
    // false and the cloud's is kept.
    if (*confirmationPopUp->Choice()) Choose(!rightIsLocal);
}

void SaveConflictPopUp::Choose(bool keepLocal) {
    // The first choice stands, so a second press changes nothing. It is stored before Close, so
    // the result can already be read while the popup closes.
    if (_choice) return;
    _choice = keepLocal;
    Close();
}
