#pragma once

#include "characters/inventory/pawn_inventory.h"

class Player;

/// Carries what the item save marks as equipped, in the looks of the golden tools or of the worn character.
class PlayerInventory : public PawnInventory {
public:
    /// Of the current level's player; absent without one.
    static Ref<PlayerInventory> Current();
    /// The universal tool's type while that stands in for all tools.
    static ToolType OrUniversal(ToolType type);

    void Initialize(Ref<Pawn> pawn) override;
    void OnUpdate(float deltaTime) override;

    using PawnInventory::SetArmor;
    using PawnInventory::SetTool;
    void SetTool(Asset<ToolData> toolData, ToolCallback callback = {}) override;
    void SetArmor(Asset<ArmorData> armorData, ArmorCallback callback = {}) override;
    void EquipTool(ToolType type, bool force = false) override;
    void UseTool(ToolType type) override;
    void EquipArmor(ArmorType type) override;
    /// Sets everything anew from the item save.
    void SpawnToolsAndArmors();

    /// With `addTime` the seconds come on top of those that are left.
    void EnableGoldenTools(float seconds, bool addTime);
    void DisableGoldenTools();
    bool GoldenToolsActivated() const { return _goldenToolsActivated; }
    float GetGoldenToolsTimeLeft() const;

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    void CountDownGoldenTools();
    void SwitchGoldenTools(bool active, float secondsLeft);
    void TryActivatingGoldenTools();

    void SetupToolsAndArmors();
    void SpawnTools();
    void SpawnTool(const Asset<ToolData>& toolData);
    void SpawnArmors();

    /// These two answer whether they take the set-up over.
    bool SetGoldenTools(const Asset<ToolData>& toolData, const ToolCallback& callback);
    bool SetCharacterTools(const Asset<ToolData>& toolData, const ToolCallback& callback);
    /// `looks` may be absent.
    void SetToolWithLooks(const Asset<ToolData>& toolData, const Asset<ToolData>& looks, const ToolCallback& callback);

    void SyncUniversalToolLevels();
    void SyncToolsToHighestLevel();
    void SetAllToolsTo(int level);

    Ref<Player> _player;
    bool _goldenToolsActivated = false;
    bool _goldenToolsEnabledDuringPreviousFrame = false;
};
