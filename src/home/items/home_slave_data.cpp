/*
 * Describes a worker item with its base and three separate upgrade lines for tool, capacity and
 * range. The lines differ only in what a step grants, so one template resolves an index in any of
 * them. Previews show the worker's skin, while the base is loaded through its own method.
 */
#include "home/items/home_slave_data.h"

#include "characters/equipment/tool_data.h"
#include "characters/skin/pawn_skin.h"
#include "characters/workers/slave_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_entity.h"
#include "engine/scene/scene_object.h"
#include "home/workers/home_slave_base.h"
#include "shell/assets/asset_manager.h"

REGISTER_ASSET(HomeSlaveData, HomeItemData);

namespace {

// The returned step refers to the entry inside the line and is no copy, so it is valid only while
// the item lives and the line is unchanged.
template <class T>
SlaveUpgradeStep<T> StepOf(const std::vector<T>& line, int upgrade) {
    // In a line of 3 entries, index 2 gives the last entry and is not yet maxed out, while index 3
    // gives the same entry as maxed out. A negative index gives entry 0.
    if (upgrade < static_cast<int>(line.size())) return {line.at(std::max(0, upgrade)), false};
    return {line.back(), true};
}

}  // namespace

void HomeSlaveUpgrade::Describe(Fields& fields) {
    fields("requiredTier", requiredTier);
    fields("requiredTickets", requiredTickets);
    fields("requirements", requirements);
}

void HomeSlaveToolUpgrade::Describe(Fields& fields) {
    // The shared cost fields come from the base struct, so they carry the same names in all three
    // lines.
    HomeSlaveUpgrade::Describe(fields);
    fields("tool", tool);
}

void HomeSlaveCapacityUpgrade::Describe(Fields& fields) {
    HomeSlaveUpgrade::Describe(fields);
    fields("capacity", capacity);
}

void HomeSlaveRangeUpgrade::Describe(Fields& fields) {
    HomeSlaveUpgrade::Describe(fields);
    fields("range", range);
}

void HomeSlaveData::Describe(Fields& fields) {
    fields("baseTemplateAddress", baseTemplateAddress);
    fields("slaveData", slaveData);
    info.Describe(fields, true);
    fields("upgradesPerTier", upgradesPerTier);
    fields("toolUpgrades", toolUpgrades);
    fields("capacityUpgrades", capacityUpgrades);
    fields("rangeUpgrades", rangeUpgrades);
}

int HomeSlaveData::UpgradesTotal() const {
    return static_cast<int>(toolUpgrades.size() + capacityUpgrades.size() + rangeUpgrades.size());
}

SlaveUpgradeStep<HomeSlaveToolUpgrade> HomeSlaveData::GetToolUpgrade(int upgrade) const {
    return StepOf(toolUpgrades, upgrade);
}

SlaveUpgradeStep<HomeSlaveCapacityUpgrade> HomeSlaveData::GetCapacityUpgrade(int upgrade) const {
    return StepOf(capacityUpgrades, upgrade);
}

SlaveUpgradeStep<HomeSlaveRangeUpgrade> HomeSlaveData::GetRangeUpgrade(int upgrade) const {
    return StepOf(rangeUpgrades, upgrade);
}

void HomeSlaveData::GetPreviewTemplate(Action<Template<SceneObject>> callback) const {
    // The skin is reached through slaveData, which therefore has to be set before a preview is
    // asked for. An empty skin is passed on as an empty template.
    slaveData->GetPawnSkinTemplate<PawnSkin>(Action<Template<PawnSkin>>::Unowned([callback](Template<PawnSkin> skin) {
        callback(skin ? Template<SceneObject>(skin->GetObject()) : Template<SceneObject>{});
    }));
}

void HomeSlaveData::GetBaseTemplate(Action<Template<HomeSlaveBase>> callback) const {
    AssetManager::LoadTemplate<HomeSlaveBase>("SlaveBases/" + baseTemplateAddress, callback, true);
}
