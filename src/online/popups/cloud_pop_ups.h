#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/shared.h"
#include "online/remote/storage_entry.h"
#include "ui/popups/pop_up.h"

class Animator;
class Sprite;
class Button;
class GameSave;
class Image;
class ItemSave;
class StatisticSave;
class Text;
namespace Data::Pawns {
class PawnData;
}

/// Warns that the cloud's saves were last written by another device. It has no logic of its own.
class MultipleDevicePopUp : public PopUp {};

/// Tells that the cloud holds saves of a newer version of the game, and shows the account's ID to copy.
class CloudSaveVersionPopUp : public PopUp {
public:
    void SetUp(const std::string& cloudVersion, const std::string& accountName);
    void CopyID();

private:
    void Describe(Fields& fields) override;

    Ref<Text> infoText;
    Ref<Text> idText;
    Ref<Animator> textCopiedAnimator;
    std::string id;
};

/// A panel inside the conflict popup that asks again before the player gives up the suggested save.
class ConfirmationPopUp : public Component {
public:
    void Show();
    void Hide();
    void ConfirmButtonPressed();
    void BackButtonPressed();
    /// The answer of the last `Show`: none while it is open.
    const std::optional<bool>& Choice() const { return _choice; }

private:
    void Describe(Fields& fields) override;

    std::optional<bool> _choice;
};

/// One slot of a side: an item's icon and level.
class SaveConflictItemSlot : public Component {
public:
    void SetInfo(Asset<Sprite> sprite, int level);

private:
    void Describe(Fields& fields) override;

    Ref<Image> icon;
    Ref<Text> levelLabel;
};

/// One side of the conflict popup: the save's planet, date and equipped items.
class SaveConflictSide : public Component {
public:
    /// Fills the texts and the icon, then the item slots; a missing icon leaves the image off.
    void SetData(Asset<Sprite> planetIcon, const std::string& worldLevel, DateTime date, Shared<ItemSave> itemSave,
                 bool normalisedKeys, const Data::Pawns::PawnData& playerData);

private:
    void Describe(Fields& fields) override;
    void SetItemData(Shared<ItemSave> itemSave, bool normalisedKeys, const Data::Pawns::PawnData& playerData);

    Ref<Text> worldText;
    Ref<Text> dateText;
    Ref<Text> timeText;
    Ref<Image> icon;
    /// Helmet, chestplate, sword, pickaxe, axe.
    std::vector<Ref<SaveConflictItemSlot>> items;
};

/// Shows the device's and the cloud's progress side by side, suggests one on the right and gives the player's choice:
/// true keeps the device's saves.
class SaveConflictPopUp : public PopUp {
public:
    static std::int64_t GetCurrentTimestamp();

    void Open(bool onTop, int orderInLayer) override;
    /// Fills both sides from the cloud's entries and metadata; `DataSet` once both sides are chosen.
    void SetData(const std::vector<Saves::Remote::Storages::StorageEntry>& entries,
                 const Saves::Remote::Storages::Metadata& metadata);
    bool DataSet() const { return _dataSet; }
    /// None until the player has chosen.
    const std::optional<bool>& ChoiceResult() const { return _choice; }
    bool RightIsLocal() const { return rightIsLocal; }

    void OnRightButtonPressed();
    void OnLeftButtonPressed();

private:
    void Describe(Fields& fields) override;
    Routine ChooseSides(Shared<ItemSave> cloudItems, Shared<GameSave> cloudGame, int cloudTiles,
                        Saves::Remote::Storages::Metadata metadata);
    Routine WaitForConfirmation();
    /// The progress of a save: its equipped items' levels, its unlocked levels and its tiles.
    Routine Sum(Shared<ItemSave> items, bool normalisedKeys, int unlockedLevels, int tiles, std::shared_ptr<int> sum);
    void Choose(bool keepLocal);

    Ref<SaveConflictSide> leftData;
    Ref<SaveConflictSide> rightData;
    Asset<Data::Pawns::PawnData> playerData;
    Ref<ConfirmationPopUp> confirmationPopUp;
    bool rightIsLocal = true;

    std::optional<bool> _choice;
    bool _dataSet = false;
    std::function<void()> _fill;
};
