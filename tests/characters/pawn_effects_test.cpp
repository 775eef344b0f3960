/*
 * Runs pawn effects through a game that is stepped by hand and checks how debuffs, untimed effects
 * and immunities begin, combine and end. Adding an effect starts the load of its record, so the
 * tests let time pass before they look at health, state or the effect list. The last test needs no
 * game and checks the arithmetic of modifiers.
 */
#include "characters/effects/pawn_effects.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_combat.h"
#include "characters/combat/pawn_health.h"
#include "characters/effects/effect_utils.h"
#include "characters/pawn/pawn_state.h"
#include "support/game/character_game.h"

using namespace EffectRecords;
using Data::PawnDebuffType;
using Effects = CharacterGame;

namespace {

/// Stands for the authored record of that id, which is loaded in its place.
Asset<EffectRecord> RecordNamed(const char* id) {
    // The concrete type does not matter here, the name picks what gets loaded: the record named
    // SpikedArmor later shows up as a SpikedArmorEffectRecord.
    const auto record = MakeShared<PacifistEffectRecord>();
    record->SetName(id);
    return record;
}

}  // namespace

TEST_F(Effects, ATimedDebuffTicksLessResistanceAndIsRefreshedNotStacked) {
    const Ref<Pawn> pawn = SpawnPawn();
    pawn->Attributes()->Add(
        "ring", {Pawns::Attributes::AttributeModifierType::FireResistance, Core::ValueType::Percentage, RangeF(50)});
    const auto burning = [&] { return pawn->Effects()->Has<DebuffEffectRecord>(); };
    pawn->Effects()->AddDefaultDebuff(PawnDebuffType::Fire);
    ASSERT_TRUE(game.RunUntil(burning));
    EXPECT_EQ(pawn->Health()->HealthCurrent(), 95);

    game.Advance(1.5);
    pawn->Effects()->AddDefaultDebuff(PawnDebuffType::Fire);
    EXPECT_EQ(pawn->Effects()->Values().size(), 1u);
    EXPECT_EQ(pawn->Health()->HealthCurrent(), 85);
    // This is 3.3 s after the first application. The fire lasts between 1.8 and 2.2 s, as the
    // checks below show, so only the refresh at 1.5 s keeps it burning.
    game.Advance(1.8);
    EXPECT_TRUE(burning());

    pawn->Effects()->RemoveDebuff(PawnDebuffType::Fire);
    pawn->Effects()->AddDefaultDebuff(PawnDebuffType::Fire);
    game.Advance(1.8);
    EXPECT_TRUE(burning()) << "applied again in the frame of its removal";
    game.Advance(0.4);
    EXPECT_FALSE(burning());
}

TEST_F(Effects, AFatalTickEndsTheEffectsOfThatLife) {
    const Ref<Pawn> pawn = SpawnPawn();
    pawn->Combat()->Damage(85, AttackType::Debuff, nullptr);
    pawn->Effects()->AddDefaultDebuff(PawnDebuffType::Fire);
    pawn->Effects()->AddDefaultDebuff(PawnDebuffType::Freeze);
    ASSERT_TRUE(game.RunUntil([&] { return pawn->State()->Frozen(); }));
    ASSERT_TRUE(game.RunUntil([&] { return !pawn->Alive(); }, 1));

    ASSERT_EQ(SpawnPawn(), pawn);
    // Add and Kill share a frame, so the record is still on its way when this life ends. SpawnPawn
    // hands back the same pawn, which is how a late record could reach the wrong life.
    pawn->Effects()->Add(RecordNamed("SecondLife"));
    pawn->Kill(AttackType::None);
    ASSERT_EQ(SpawnPawn(), pawn);
    game.Advance(1);
    EXPECT_TRUE(pawn->Effects()->Values().empty()) << "a record that loads late is not for the next life";
    EXPECT_FALSE(pawn->State()->Frozen());
    EXPECT_TRUE(pawn->Health()->IsFullHealth());
}

TEST_F(Effects, UntimedEffectsStackAndEachRemovalTakesOne) {
    const Ref<Pawn> attacker = SpawnPawn();
    const EffectRecordList spikes(2, RecordNamed("SpikedArmor"));
    player->Effects()->Add(spikes);
    game.Advance(0.2);
    player->Combat()->Damage(8, AttackType::Melee, attacker);
    EXPECT_EQ(attacker->Health()->HealthCurrent(), 96);

    player->Effects()->Remove(spikes);
    // Has still answers true right after Remove; one step must pass before the effects are gone.
    EXPECT_TRUE(player->Effects()->Has<SpikedArmorEffectRecord>());
    game.Step();
    EXPECT_FALSE(player->Effects()->Has<SpikedArmorEffectRecord>());
}

TEST_F(Effects, AnImmunityKeepsItsDebuffOffAndAnUnknownRecordIsReported) {
    player->Effects()->Add(RecordNamed("FireImmunity"));
    game.Advance(0.2);
    player->Effects()->AddDefaultDebuff(PawnDebuffType::Fire);
    player->Effects()->Add(RecordNamed("Nowhere"));
    game.Advance(0.2);
    EXPECT_EQ(player->Effects()->Values().size(), 1u);
    EXPECT_EQ(game.TakeErrors().back(), "Failed to load Effect record of address EffectRecords/Nowhere.asset.");
}

TEST(EffectUtils, PercentagesActOnTheRaisedValueOfRecordsButOnThePlainValueOfEntities) {
    std::vector<Asset<EffectRecord>> records;
    std::vector<Shared<EffectEntity>> entities;
    using enum Core::ValueType;
    for (const auto& [type, value] : {std::pair{Percentage, 10.0f}, {Flat, 2.0f}, {Percentage, 40.0f}}) {
        const auto record = MakeShared<RainbowFarmerEffectRecord>();
        record->valueType = type;
        record->value = value;
        records.push_back(record);
        entities.push_back(EffectEntity::CreateEntity(record));
    }
    // Percentages add up to 50 and multiply the base after the flat part is in: (10 + 2) x 1.5 =
    // 18.
    EXPECT_FLOAT_EQ(Pawns::Effects::EffectUtils::GetValueWithModifiers(records, 10), 18);
    // Here the result is the change alone, with the percentages taken from the plain 10: 2 + 10 x
    // 0.5 = 7.
    EXPECT_FLOAT_EQ(Pawns::Effects::EffectUtils::GetModifierValue(entities, 10), 7);
}
