#pragma once

#include <vector>

#include "characters/attributes/attribute_modifier.h"
#include "engine/core/tracked.h"
#include "progression/prestige/prestige_skill_repository.h"

class Player;
struct PrestigeSkillSave;

namespace Pawns::Player {

/// Applies the player's prestige skills to its character and follows skills being granted and withdrawn.
class PlayerPrestige : public Tracked {
public:
    explicit PlayerPrestige(Ref<::Player> player);
    ~PlayerPrestige() override;

    void AddSkill(Shared<PrestigeSkillSave> record);
    void RemoveSkill(Shared<PrestigeSkillSave> record);
    /// Takes every applied skill off the player; the list stays.
    void RemoveAllActive();
    /// Stops following the prestige save.
    void Teardown();

    /// One element per applied count.
    const std::vector<Shared<PrestigeSkillEntity>>& Skills() const { return _prestigeSkills; }
    std::vector<Pawns::Attributes::AttributeModifier> Attributes() const;
    std::vector<Shared<PrestigeSkillEntity::EffectEntity>> Effects() const;

private:
    void ApplySavedPrestigeSkills();

    std::vector<Shared<PrestigeSkillEntity>> _prestigeSkills;
    Ref<::Player> _player;
};

}  // namespace Pawns::Player
