/*
 * Equips the player with the tools and armor that the item save marks as equipped, and runs the
 * timer of the golden tools. A skin change or a golden switch spawns them anew: each asset is
 * loaded, passed to `SetTool` or `SetArmor`, given its looks, and put in through the base's entity
 * overload. Loads answer through callbacks, so the pawn or the golden state may have changed by
 * then. `_goldenToolsActivated` decides the looks of the tools and must be set before they spawn,
 * while the seconds left are kept in the time save.
 */
#include "characters/inventory/player_inventory.h"

#include <ranges>

#include "audio_input/sound/sound_manager.h"
#include "characters/actions/pawn_actions.h"
#include "characters/combat/pawn_health.h"
#include "characters/config/character_data.h"
#include "characters/config/pawn_data.h"
#include "characters/player/player.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/tool_repository.h"
#include "world/level/level.h"

REGISTER_COMPONENT(PlayerInventory);

using Data::Repositories::ArmorsRepository::ArmorRepository;
using Data::Repositories::ToolsRepository::ToolRepository;

namespace {

// `SyncToolsToHighestLevel` waits for as many answers as this list has entries, so both change
// together.
constexpr std::array SYNCHRONISED_TOOLS{ToolType::Sword, ToolType::Pickaxe, ToolType::Axe};

}  // namespace

Ref<PlayerInventory> PlayerInventory::Current() {
    const Ref<Player> player = Player::Current();
    return player ? player->Inventory().As<PlayerInventory>() : nullptr;
}

ToolType PlayerInventory::OrUniversal(ToolType type) {
    const auto& config = Remotes::Config();
    return config.useUniversalTool == 1 ? static_cast<ToolType>(config.universalToolType) : type;
}

void PlayerInventory::Describe(Fields& fields) {
    PawnInventory::Describe(fields);
    fields.Inspect("goldenToolsActivated", _goldenToolsActivated);
    fields.Method("EnableGoldenTools", &PlayerInventory::EnableGoldenTools);
    fields.Method("DisableGoldenTools", &PlayerInventory::DisableGoldenTools);
}

void PlayerInventory::Initialize(Ref<Pawn> pawn) {
    PawnInventory::Initialize(pawn);
    _player = pawn.As<Player>();
    // Drops what an earlier `Initialize` added, so that one skin change does not run the handlers
    // twice.
    _player->OnSkinChange.RemoveOwner(this);
    // Stands before the set-up, which reads the golden flag when it picks the looks.
    _player->OnSkinChange.Add(this, &PlayerInventory::TryActivatingGoldenTools);
    _player->OnSkinChange.Add(this, &PlayerInventory::SetupToolsAndArmors);
}

void PlayerInventory::Teardown() {
    if (_player) _player->OnSkinChange.RemoveOwner(this);
    PawnInventory::Teardown();
}

void PlayerInventory::OnUpdate(float deltaTime) {
    PawnInventory::OnUpdate(deltaTime);
    CountDownGoldenTools();
}

void PlayerInventory::EquipTool(ToolType type, bool force) {
    // `None` is passed on as it is, since swapping it for the universal tool would fill a hand
    // that is meant to be emptied.
    PawnInventory::EquipTool(type == ToolType::None ? type : OrUniversal(type), force);
    // A type that is not owned leaves the hand empty and raises nothing. Otherwise the event names
    // the tool really in hand, which may be the universal one.
    if (ToolEquipped()) EventManager::Events.OnToolEquipped.Raise(EquippedToolType());
}

void PlayerInventory::UseTool(ToolType type) {
    PawnInventory::UseTool(OrUniversal(type));
    SoundManager::I->PlayerSwingTool();
}

void PlayerInventory::EquipArmor(ArmorType type) {
    PawnInventory::EquipArmor(type);
    EventManager::Events.OnArmorEquipped.Raise(type);
}

// Golden tools

float PlayerInventory::GetGoldenToolsTimeLeft() const {
    // The last step of the countdown can go below zero: 0.01 seconds less a frame of 0.02 stores
    // -0.01, which reads as 0 here.
    return std::max(SaveManager::I->Time()->GoldenToolSecondsLeft(), 0.0f);
}

void PlayerInventory::EnableGoldenTools(float seconds, bool addTime) {
    _goldenToolsEnabledDuringPreviousFrame = true;
    // With 12 seconds left, 30 more give 42 with `addTime`, and 30 without it.
    SwitchGoldenTools(true, seconds + (addTime ? SaveManager::I->Time()->GoldenToolSecondsLeft() : 0));
}

void PlayerInventory::DisableGoldenTools() {
    SwitchGoldenTools(false, 0);
}

// The flag is set before the respawn, because `SetGoldenTools` reads it for each tool. Listeners
// hear of the switch last, though loads begun by the respawn may still be running then.
void PlayerInventory::SwitchGoldenTools(bool active, float secondsLeft) {
    _goldenToolsActivated = active;
    SaveManager::I->Time()->SetGoldenToolSecondsLeft(secondsLeft);
    SaveManager::I->Time()->Save(true);
    SpawnToolsAndArmors();
    EventManager::Events.OnGoldenToolsActivated.Raise(active);
}

void PlayerInventory::CountDownGoldenTools() {
    // The frame after an advertisement is as long as the advertisement was.
    if (!_goldenToolsActivated || std::exchange(_goldenToolsEnabledDuringPreviousFrame, false)) return;
    const float secondsLeft = GetGoldenToolsTimeLeft();
    if (secondsLeft > 0) {
        // Changes the record without calling `Save`, which `SwitchGoldenTools` does when the
        // golden tools start and end.
        SaveManager::I->Time()->SetGoldenToolSecondsLeft(secondsLeft - Time::UnscaledDelta());
    } else {
        // Clears the flag, which ends the countdown, and respawns the tools in their other looks.
        DisableGoldenTools();
    }
}

// Takes up golden time that the save still holds. It switches the flag on but never off, and
// spawns nothing itself, since `SetupToolsAndArmors` listens to the same event.
void PlayerInventory::TryActivatingGoldenTools() {
    const bool inHomeTutorial = _player->GetLevel()->GetHomePlanet() && SaveManager::I->Home()->IsTutorial();
    if (GetGoldenToolsTimeLeft() <= 0 || inHomeTutorial) return;
    _goldenToolsActivated = true;
    _player->SetBoostedParticle(true);
}

// What the item save holds

void PlayerInventory::SetupToolsAndArmors() {
    SpawnToolsAndArmors();
    // Comes after the spawning, because equipping a type that is not owned empties the hand.
    EquipTool(PawnData()->toolTypeIntial);
    SyncUniversalToolLevels();
}

void PlayerInventory::SpawnToolsAndArmors() {
    SpawnTools();
    SpawnArmors();
}

void PlayerInventory::SpawnTools() {
    if (!_pawn || !PawnData()) return;
    // Ends the action under way before the tools are exchanged beneath it.
    _pawn->Actions()->FinishCurrentAction();
    for (const ToolType type : EnumValues<ToolType>() | std::views::reverse) {
        const auto equipped = SaveManager::I->Items()->GetToolEquipped(type);
        if (PawnData()->forceDefaultTools || !equipped) {
            SpawnTool(GetDefaultTool(type));
            continue;
        }
        // A saved key that yields no tool falls back on the default, so that the type is not left
        // empty where a default exists.
        const auto loaded = [this, type](Asset<ToolData> tool) { SpawnTool(tool ? tool : GetDefaultTool(type)); };
        ToolRepository::LoadToolData(type, equipped->key, {this, loaded});
    }
}

void PlayerInventory::SpawnTool(const Asset<ToolData>& toolData) {
    if (!toolData) return;
    // This also marks the tool as equipped, so a fallback becomes the saved choice. Forced
    // defaults stay out of the save, and the choice made there outlasts them.
    if (!PawnData()->forceDefaultTools) SaveManager::I->Items()->UnlockTool(toolData, {.equip = true, .save = true});
    SetTool(toolData);
}

void PlayerInventory::SpawnArmors() {
    const auto loaded = [this](Asset<ArmorData> armor) {
        if (!armor) return;
        SaveManager::I->Items()->UnlockArmor(armor, {.save = true});
        SetArmor(armor);
    };
    for (const ArmorType type : EnumValues<ArmorType>() | std::views::reverse) {
        const auto equipped = SaveManager::I->Items()->GetArmorEquipped(type);
        // Armor has no default: a type with nothing equipped, or a piece that fails to load, is
        // left as it is.
        if (equipped) ArmorRepository::LoadArmorData(equipped->key, {this, loaded});
    }
}

// Looks

void PlayerInventory::SetTool(Asset<ToolData> toolData, ToolCallback callback) {
    // Golden looks win over the character's, and the tool's own come last. The first method to
    // take the tool over ends the search.
    if (SetGoldenTools(toolData, callback) || SetCharacterTools(toolData, callback)) return;
    SetToolWithLooks(toolData, nullptr, callback);
}

// True means taken over, not finished. If the golden looks cannot be loaded, no tool is set and
// the callback stays silent. The same holds if golden tools end meanwhile, as `SwitchGoldenTools`
// has then already spawned the tools again.
bool PlayerInventory::SetGoldenTools(const Asset<ToolData>& toolData, const ToolCallback& callback) {
    if (!_goldenToolsActivated) return false;
    const auto loaded = [=, this](Asset<ToolData> golden) {
        // Golden tools may have ended while their looks were loading.
        if (golden && _goldenToolsActivated) SetToolWithLooks(toolData, golden, callback);
    };
    // The type goes in twice: one that prints as Axe gives Axes/ToolDataAxeGolden.asset.
    const std::string address = Format("{0}s/ToolData{1}Golden.asset", toolData->type, toolData->type);
    AssetManager::LoadAsset<ToolData>(address, {this, loaded}, true);
    return true;
}

bool PlayerInventory::SetCharacterTools(const Asset<ToolData>& toolData, const ToolCallback& callback) {
    if (!_player || !_player->CharacterSet() || !_player->Character()) return false;
    const Ref<Level> level = _player->GetLevel();
    // A level with its own player data keeps the character's looks out, unless it is set to ignore
    // that skin.
    if (level->CustomPlayerData() && !level->IgnoreCustomPlayerSkin()) return false;
    const Asset<ToolData> looks = _player->Character()->GetTool(toolData->type);
    if (!looks) return false;

    const auto putIn = [this, callback](Ref<Tool> tool) {
        // Only a tool in the character's looks heals the player when put in; golden and plain ones
        // do not pass here.
        _player->Health()->SetFullHealth();
        callback(tool);
    };
    SetToolWithLooks(toolData, looks, {this, putIn});
    return true;
}

void PlayerInventory::SetToolWithLooks(const Asset<ToolData>& toolData, const Asset<ToolData>& looks,
                                       const ToolCallback& callback) {
    // Runs once the tool is in, so a refused one of a lower level refreshes nothing.
    const auto putIn = [this, callback, type = toolData->type](Ref<Tool> tool) {
        EventManager::Events.RefreshTools[type].Raise();
        _player->RefreshLevel();
        callback(tool);
    };
    const auto loaded = [this, looks, putIn](Shared<ToolEntity> entity) {
        // The pawn may be gone by the time the repository answers.
        if (!_pawn) return;
        if (entity && looks) entity->ApplyRecordOverride(*looks);
        // Picks the entity overload of the base. The asset overload would lead back here without
        // end.
        SetTool(entity, {this, putIn});
    };
    AssetManager::Repositories().tool->Get(toolData->Id(), toolData->type, {this, loaded});
}

void PlayerInventory::SetArmor(Asset<ArmorData> armorData, ArmorCallback callback) {
    // Without a player or a character the request is dropped, and the callback is not called.
    if (!_player || !_player->Character()) return;
    const ArmorType type = armorData->type;
    const Asset<ArmorData> looks = _player->CharacterSet() ? _player->Character()->GetArmor(type) : nullptr;
    const auto putOn = [type, callback](Ref<Armor> armor) {
        EventManager::Events.RefreshArmors[type].Raise();
        callback(armor);
    };
    const auto loaded = [this, looks, putOn](Shared<ArmorEntity> entity) {
        if (entity && looks) entity->ApplyRecordOverride(*looks);
        SetArmor(entity, {this, putOn});
    };
    AssetManager::Repositories().armor->Get(armorData->Id(), {this, loaded});
}

// The universal tool

void PlayerInventory::SyncUniversalToolLevels() {
    if (Remotes::Config().useUniversalTool == 0) return;
    SaveManager::I->Game()->SetUsedUniversalTool(true);
    SyncToolsToHighestLevel();
}

void PlayerInventory::SyncToolsToHighestLevel() {
    // Shared by the answers, which may come after this method has returned. A missing tool counts
    // as 0: answers of 3, 5 and none are kept as 3, 5 and 0, and the third of them sets all the
    // tools to level 5.
    const auto levels = MakeShared<std::vector<int>>();
    const auto answered = [this, levels](Asset<ToolData> highest) {
        levels->push_back(highest ? highest->level : 0);
        if (levels->size() == SYNCHRONISED_TOOLS.size()) SetAllToolsTo(std::ranges::max(*levels));
    };
    for (const ToolType type : SYNCHRONISED_TOOLS) SaveManager::I->Items()->GetToolHighestLevel(type, {this, answered});
}

void PlayerInventory::SetAllToolsTo(int level) {
    const auto loaded = [this](Asset<ToolData> tool) {
        if (!tool) return;
        // Marks the tool as equipped in the save, so that the next spawn loads this level too. A
        // type without a tool at the level keeps what it has.
        SaveManager::I->Items()->UnlockTool(tool->Id(), tool->type, {.equip = true, .save = true});
        SetTool(tool);
    };
    for (const ToolType type : SYNCHRONISED_TOOLS) ToolRepository::LoadToolData(type, level, {this, loaded});
}
