/*
 * Turns a quest key and a difficulty into quest assets, required amounts and token rewards.
 * Initialize has to run first, because key lookups, random draws and hunt amounts read the tables
 * it fills and not the configured lists. A requirement is a base times a difficulty factor: the
 * base of a hunt comes from the pawn's EPM value, that of a delivery from the planets unlocked in
 * the save. The tables stay as Initialize left them, while the delivery base can change with the
 * save.
 */
#include "progression/quests/quest_collection.h"

#include <algorithm>
#include <cmath>

#include "characters/config/pawn_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/level_save_ids.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "shell/levels/level_types.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"

namespace Qivra::Data::Quests {

REGISTER_ASSET(DeliveryQuestData);
REGISTER_ASSET(HuntQuestData);
REGISTER_ASSET(EPMData);
REGISTER_ASSET(QuestCollection);

namespace {

// PlanetStartId returns a reference, so the fallback for a quest without a level record needs
// storage that outlives the call.
const std::string NO_ID;

// Blank pieces are dropped, so an empty setting and one made of separators alone both give an
// empty list, which Narrow takes as no restriction.
std::vector<std::string> AllowedKeys(const std::string& remote) {
    std::vector<std::string> keys = Split(remote, ';');
    std::erase_if(keys, [](const std::string& key) { return Trim(key).empty(); });
    return keys;
}

template <class Quest>
void Narrow(const std::vector<Asset<Quest>>& configured, const std::string& remote,
            std::map<std::string, Asset<Quest>>& table) {
    const std::vector<std::string> allowed = AllowedKeys(remote);
    table.clear();
    for (const Asset<Quest>& quest : configured) {
        // When two configured quests share a name, the later one stays in the table. An allowed
        // key without a configured quest adds nothing.
        if (allowed.empty() || std::ranges::find(allowed, quest->Name()) != allowed.end()) table[quest->Name()] = quest;
    }
}

// Gathers the keys that are neither drawn yet nor tied to a locked start planet, then picks one by
// index. Of four quests, with one drawn and another on a locked planet, two remain to pick from.
template <class Quest>
std::string DrawKey(const std::map<std::string, Asset<Quest>>& table, const std::set<std::string>& addedQuests) {
    std::vector<std::string> candidates;
    for (const auto& [key, quest] : table) {
        if (!addedQuests.contains(key) && LevelIdUnlocked(quest->PlanetStartId())) candidates.push_back(key);
    }
    // This has to come before the pick, since at() throws on an empty list whatever the index. The
    // empty key tells the caller that the type has run out.
    if (candidates.empty()) return {};
    return candidates.at(Random::Index(candidates.size()));
}

}  // namespace

void DeliveryQuestData::Describe(Fields& fields) {
    AssetObject::Describe(fields);
    fields("resourceType", resourceType);
    fields("levelRecord", levelRecord);
}

const std::string& DeliveryQuestData::PlanetStartId() const {
    return levelRecord ? levelRecord->id : NO_ID;
}

void HuntQuestData::Describe(Fields& fields) {
    AssetObject::Describe(fields);
    fields("pawnData", pawnData);
    fields("levelRecord", levelRecord);
}

const std::string& HuntQuestData::PlanetStartId() const {
    return levelRecord ? levelRecord->id : NO_ID;
}

Orientation HuntQuestData::PreviewOrientationBig() const {
    return pawnData->previewOrientationBig;
}

Orientation HuntQuestData::PreviewOrientationSmall() const {
    return pawnData->previewOrientationSmall;
}

void EPMValue::Describe(Fields& fields) {
    fields("pawnData", pawnData);
    fields("value", value);
}

void EPMData::Describe(Fields& fields) {
    AssetObject::Describe(fields);
    fields("epmValues", epmValues);
}

void QuestCollection::Describe(Fields& fields) {
    AssetObject::Describe(fields);
    fields("tokenRewards", tokenRewards);
    fields("requirementDifficultyModifier", requirementDifficultyModifier);
    fields("epm", epm);
    fields("deliveryQuests", deliveryQuests);
    fields("huntQuests", huntQuests);
}

// A repeated call starts afresh, because the three tables are emptied before they are filled. The
// epm asset must be set by then.
void QuestCollection::Initialize() {
    Narrow(deliveryQuests, Remotes::Config().availableDeliveryQuests, _deliveryQuests);
    Narrow(huntQuests, Remotes::Config().availableHuntQuests, _huntQuests);
    _epmValues.clear();
    for (const EPMValue& value : epm->epmValues) {
        // try_emplace keeps the first value when a pawn is listed twice, unlike the quest tables,
        // where the last entry wins.
        if (value.pawnData) _epmValues.try_emplace(value.pawnData->Name(), value.value);
    }
}

// A quest that the remote list left out counts as unknown here, even though it is still among the
// configured assets.
Asset<DeliveryQuestData> QuestCollection::GetDeliveryQuestByKey(const std::string& key) const {
    if (const auto found = _deliveryQuests.find(key); found != _deliveryQuests.end()) return found->second;
    Log::Warning("Delivery quest dictionary don't contain quest with key {}", key);
    return {};
}

Asset<HuntQuestData> QuestCollection::GetHuntQuestByKey(const std::string& key) const {
    if (const auto found = _huntQuests.find(key); found != _huntQuests.end()) return found->second;
    Log::Warning("Hunt quest dictionary don't contain quest with key {}", key);
    return {};
}

std::string QuestCollection::GetRandomQuestKeyByType(QuestType questType,
                                                     const std::set<std::string>& addedQuests) const {
    return questType == QuestType::Delivery ? DrawKey(_deliveryQuests, addedQuests) : DrawKey(_huntQuests, addedQuests);
}

// Walks the unlocked levels from the back and takes the first default planet with a value for the
// resource. With A worth 10, B worth 25 and C without the resource, unlocked in that order, C is
// passed over and B gives 25. The fallback is 1.
int QuestCollection::DeliveryBase(::ResourceType resourceType) const {
    const std::vector<std::string>& unlocked = SaveManager::I->Game()->UnlockedLevelSaveIds();
    const auto& levels = AssetManager::Repositories().levelRepository;
    for (auto saveId = unlocked.rbegin(); saveId != unlocked.rend(); ++saveId) {
        const Shared<LevelEntity> entity = levels->GetWithSaveId(*saveId);
        if (!entity) continue;
        const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLevelPlanetData(entity->id);
        if (!planet || planet->type != PlanetType::Default) continue;
        if (!planet->rpmData) {
            Log::Warning("No RPMData {}", planet->Id());
            continue;
        }
        for (const RPMValue& rpm : planet->rpmData->rpmValues) {
            if (rpm.resourceType == resourceType) return rpm.value;
        }
    }
    return 1;
}

int QuestCollection::GetQuestRequirementAmount(QuestType questType, const std::string& questName,
                                               int difficulty) const {
    if (requirementDifficultyModifier.empty() || questName.empty()) return 0;
    // A slot that was never drawn has difficulty 0; it reads the first entry.
    const int last = static_cast<int>(requirementDifficultyModifier.size()) - 1;
    // Difficulty counts from 1 and the table from 0. With the default table, difficulty 3 reads
    // 1.5 and difficulty 9 is held at the last entry, 4.0.
    const float factor = requirementDifficultyModifier.at(std::clamp(difficulty - 1, 0, last));
    int base = 1;
    if (questType == QuestType::Hunt) {
        const Asset<HuntQuestData> quest = GetHuntQuestByKey(questName);
        if (!quest || !quest->PawnData()) return 0;
        const auto value = _epmValues.find(quest->PawnData()->Name());
        // A pawn without an EPM entry gives base 0 and therefore a requirement of 0.
        base = value != _epmValues.end() ? value->second : 0;
    } else if (questType == QuestType::Delivery) {
        const Asset<DeliveryQuestData> quest = GetDeliveryQuestByKey(questName);
        if (!quest) return 0;
        base = DeliveryBase(quest->ResourceType());
    } else {
        return 1;
    }
    // Fractions are cut off: factor 1.5 and base 25 make 37.5, so 37 are required.
    return static_cast<int>(std::floor(factor * static_cast<float>(base)));
}

int QuestCollection::GetQuestRewardAmount(int difficulty) const {
    // An empty table still pays one token. With the default table, difficulty 4 pays 5.
    if (tokenRewards.empty()) return 1;
    const int last = static_cast<int>(tokenRewards.size()) - 1;
    return tokenRewards.at(std::clamp(difficulty - 1, 0, last));
}

}  // namespace Qivra::Data::Quests
