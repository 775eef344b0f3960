/*
 * Keeps the prestige skills applied to one player in step with granted and withdrawn save records.
 * Construction subscribes to both events and then replays the saved records through the same
 * AddSkill that later grants use. The repository hands the entity to a callback, which applies it
 * and puts it on the list, so a skill counts in the attribute and effect queries only from then
 * on.
 */
#include "progression/prestige/player_prestige.h"

#include "characters/player/player.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/repositories/repository_collection.h"

namespace Pawns::Player {

PlayerPrestige::PlayerPrestige(Ref<::Player> player) : _player(player) {
    EventManager::Events.OnPrestigeSkillAdded.Add(this, &PlayerPrestige::AddSkill);
    EventManager::Events.OnPrestigeSkillRemoved.Add(this, &PlayerPrestige::RemoveSkill);
    ApplySavedPrestigeSkills();
}

PlayerPrestige::~PlayerPrestige() {
    Teardown();
}

void PlayerPrestige::Teardown() {
    EventManager::Events.OnPrestigeSkillAdded.Remove(this, &PlayerPrestige::AddSkill);
    EventManager::Events.OnPrestigeSkillRemoved.Remove(this, &PlayerPrestige::RemoveSkill);
}

void PlayerPrestige::ApplySavedPrestigeSkills() {
    for (const auto& record : SaveManager::I->Prestige()->PrestigeSkills()) {
        // A record with a count of 3 is added three times and takes three places in the list; a
        // count of 0 adds nothing.
        for (int count = 0; count < record->count; ++count) AddSkill(record);
    }
}

void PlayerPrestige::AddSkill(Shared<PrestigeSkillSave> record) {
    AssetManager::Repositories().prestigeSkill->Get(record->key, {this, [this](Shared<PrestigeSkillEntity> skill) {
                                                                      skill->Apply(_player);
                                                                      _prestigeSkills.push_back(skill);
                                                                  }});
}

void PlayerPrestige::RemoveSkill(Shared<PrestigeSkillSave> record) {
    // Finds the first match only, so withdrawing one of three equal skills leaves the other two
    // applied.
    const auto found =
        std::ranges::find_if(_prestigeSkills, [&](const auto& skill) { return skill->Id() == record->key; });
    if (found == _prestigeSkills.end()) return;
    (*found)->Remove(_player);
    // Erased last, because erasing invalidates the iterator that the removal above still reads
    // through.
    _prestigeSkills.erase(found);
}

void PlayerPrestige::RemoveAllActive() {
    for (const auto& skill : _prestigeSkills) skill->Remove(_player);
}

std::vector<Pawns::Attributes::AttributeModifier> PlayerPrestige::Attributes() const {
    std::vector<Pawns::Attributes::AttributeModifier> modifiers;
    for (const auto& skill : _prestigeSkills) {
        // The kind alone is not enough: the modifier is dereferenced below, so a skill without one
        // is passed over.
        if (skill->ModifierType() == Data::ModifierType::Attribute && skill->AttributeModifier()) {
            modifiers.push_back(*skill->AttributeModifier());
        }
    }
    return modifiers;
}

std::vector<Shared<PrestigeSkillEntity::EffectEntity>> PlayerPrestige::Effects() const {
    std::vector<Shared<PrestigeSkillEntity::EffectEntity>> effects;
    for (const auto& skill : _prestigeSkills) {
        if (skill->ModifierType() == Data::ModifierType::Effect && skill->Effect()) effects.push_back(skill->Effect());
    }
    return effects;
}

}  // namespace Pawns::Player
