#pragma once

#include "characters/equipment/equipment_types.h"
#include "engine/assets/asset.h"
#include "engine/ui/ui_component.h"

class Image;
class PlayerInventory;
class Sprite;
class Text;

/// The icon and level of one piece of the player's equipment.
class InventoryPanelItem : public UiComponent {
public:
    virtual void Initialize();
    /// Hides an item that is not owned, but never shows one: the panel does that.
    virtual void Refresh();
    virtual bool InsideInventory() const = 0;

    void Describe(Fields& fields) override;

protected:
    virtual void GetItemSprite(Action<Asset<Sprite>> callback) const = 0;
    /// Counted from 0.
    virtual int GetItemLevel() const = 0;

    Ref<Image> icon;
    Ref<Text> levelLabel;

    Ref<PlayerInventory> _playerInventory;
};

/// The owned tool of one type.
class ToolItem : public InventoryPanelItem {
public:
    void Initialize() override;
    void Refresh() override;
    bool InsideInventory() const override;
    ToolType GetToolType() const { return toolType; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void GetItemSprite(Action<Asset<Sprite>> callback) const override;
    int GetItemLevel() const override;
    void GamePlayScreenRefreshTools();

    ToolType toolType = ToolType::None;
};

/// The worn armor piece of one type.
class ArmorItem : public InventoryPanelItem {
public:
    void Initialize() override;
    bool InsideInventory() const override;
    ArmorType GetArmorType() const { return armorType; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void GetItemSprite(Action<Asset<Sprite>> callback) const override;
    int GetItemLevel() const override;
    void GamePlayScreenRefreshArmors();

    ArmorType armorType = ArmorType::None;
};
