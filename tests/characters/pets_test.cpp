/*
 * Plays pets in a level: how they are looked up, made, charged by volleys, cast and replaced.
 * Follow puts a pet into the level; several tests then raise chargePetAbility by hand in place of
 * real volleys and let time pass until the cast has worked on the player. Entity asks the
 * repository directly and puts no pet into the level. Events and saves are reached through
 * statics, so a listener that captures locals has to be removed before its test ends.
 */
#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_combat.h"
#include "characters/combat/pawn_health.h"
#include "characters/equipment/attackable_dummy.h"
#include "characters/pets/activate_pet_pop_up.h"
#include "characters/pets/pet.h"
#include "characters/pets/pet_abilities.h"
#include "characters/pets/pet_ability.h"
#include "characters/pets/pet_ability_ui.h"
#include "characters/pets/pet_effects.h"
#include "characters/pets/pet_projectile.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "characters/player/player_pet_follow_point.h"
#include "characters/skin/pawn_particles.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/repositories/repository_collection.h"
#include "support/game/character_game.h"

using Data::Repositories::PetsRepository::PetEntity;
using UI::PopUps::ActivatePetPopUp::PetDurationParser;

class Companions : public CharacterGame {
protected:
    Shared<PetEntity> Entity(const std::string& id) {
        Shared<PetEntity> entity;
        // The answer may come within Get or some frames later. The flag is kept apart from the
        // entity so that an answer of null also ends the wait.
        bool answered = false;
        AssetManager::Repositories().pet->Get(id, {player, [&](Shared<PetEntity> e) {
                                                       entity = e;
                                                       answered = true;
                                                   }});
        game.RunUntil([&] { return answered; });
        return entity;
    }
    Ref<Pets::Pet> Follow(const std::string& id, bool owned) {
        PetSave& pets = *SaveManager::I->GetPetSave();
        // An owned pet is unlocked in the save; a borrowed one is activated in the temporary save
        // and then equipped.
        if (owned) {
            pets.UnlockPet(id, true);
        } else {
            pets.GetTemporaryPetSave().ActivatePet();
            pets.EquipPet(id);
        }
        LevelManager::CurrentLevel->UpdatePet();
        // Any current pet ends this wait. When one was already following, the result may still be
        // the earlier pet, so a test that swaps pets has to let more time pass.
        game.RunUntil([] { return static_cast<bool>(LevelManager::CurrentLevel->GetPet()); });
        return LevelManager::CurrentLevel->GetPet();
    }
    int OwnerModifiers() const {
        int count = 0;
        for (const auto& modifier : player->Attributes()->Damage().Modifiers()) {
            // A match adds 1, so the result tells how often pet effects sit on the player's
            // damage, not merely whether they do.
            count += modifier.key == Pets::PetEffects::PetEffectToPlayer;
        }
        return count;
    }
};

TEST_F(Companions, DurationsReadInTheLargestUnitWithTheNextOneBelowIt) {
    const std::pair<int, const char*> cases[] = {
        {120, "2 min"}, {90, "1 min 30 s"}, {3660, "1 h 1 min"}, {3630, "1 h"},
        {45, "45 s"},   {59, "59 s"},       {60, "1 min"},
    };
    // Two neighbouring units at most are shown, and a zero in the lower one is left out: 3630 is 1
    // h, 0 min and 30 s and reads "1 h", while 90 reads "1 min 30 s".
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PetDurationParser::GetTimeText(seconds), text) << seconds;
}

TEST_F(Companions, TheRepositoryMakesANewEntityForEveryRequestFromOneRecord) {
    const Shared<PetEntity> first = Entity("PetBuzz");
    ASSERT_TRUE(first);
    bool inside = false;
    AssetManager::Repositories().pet->Get("PetBuzz", {player, [&](Shared<PetEntity>) { inside = true; }});
    EXPECT_TRUE(inside) << "a cached record answers within the call";
    const Shared<PetEntity> second = Entity("PetBuzz");
    // The entities are separate while the template behind them is one object, so a change to the
    // template would reach both.
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(first->PetTemplate(), second->PetTemplate());

    EXPECT_EQ(first->Ability()->ProjectiliesCount(), 3);
    EXPECT_EQ(first->Ability()->AbilityTime(), 0) << "its time is switched off";
    EXPECT_EQ(Entity("PetEmber")->Ability()->ProjectiliesCount(), 1);
    EXPECT_FALSE(Entity("PetPebble")->Ability());
    EXPECT_TRUE(Entity("PetCloudy")->IsPermanent());
    EXPECT_FALSE(Entity("PetEmber")->IsPermanent());

    EXPECT_FALSE(Entity("PetNobody")) << "a missing record answers nothing, so that callers go on";
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Failed to load Pet's Record!"));
}

TEST_F(Companions, FiveVolleysFillTheChargeAndTheSixthCasts) {
    const Ref<Pets::Pet> pet = Follow("PetCloudy", true);
    ASSERT_TRUE(pet);
    std::vector<float> progress;
    int casts = 0;
    EventManager::Events.petAbilitySetProgress.Add(player, [&](float value) { progress.push_back(value); });
    EventManager::Events.onPetAbilityCasting.Add(player, [&] { ++casts; });
    for (int volley = 0; volley < 6; ++volley) EventManager::Events.chargePetAbility.Raise();

    // Five volleys each add a fifth. The sixth reports no progress; it casts and puts the hit
    // count back to 0.
    EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(pet->Ability()->HitsCount, 0);
    EXPECT_EQ(pet->Ability()->AbilityBehaviour()->State, AbilityState::Casting);
    // Both listeners hold references to locals of this test, and the events outlive it.
    EventManager::Events.petAbilitySetProgress.RemoveOwner(player.Get());
    EventManager::Events.onPetAbilityCasting.RemoveOwner(player.Get());
}

TEST_F(Companions, OwnerEffectsAreOnOnceThoughTheAbilityIsCastAgainWhileTheyLast) {
    const Ref<Pets::Pet> pet = Follow("PetCloudy", true);
    ASSERT_TRUE(pet);
    const auto cast = [&] {
        for (int volley = 0; volley < 6; ++volley) EventManager::Events.chargePetAbility.Raise();
        game.Advance(1.5);
    };
    cast();
    EXPECT_EQ(OwnerModifiers(), 1);
    // Setting the state by hand lets the next six volleys charge and cast while the first effects
    // are still on. Effects that were put on twice would count as 2 below.
    pet->Ability()->AbilityBehaviour()->State = AbilityState::Charge;
    cast();
    EXPECT_EQ(OwnerModifiers(), 1);
    game.Advance(9);
    // With the effects over, the modifier is gone and the ability has returned to Charge by
    // itself.
    EXPECT_EQ(OwnerModifiers(), 0);
    EXPECT_EQ(pet->Ability()->AbilityBehaviour()->State, AbilityState::Charge);
}

TEST_F(Companions, APetWonWhileABorrowedOneRunsStaysOwnedWhenTheBorrowedOneEnds) {
    ASSERT_TRUE(Follow("PetEmber", false));
    PetSave& pets = *SaveManager::I->GetPetSave();
    // The unlock comes while the borrowed pet is still current. The end of the loan must clear
    // neither the new pet's ownership nor its place as the current one.
    pets.UnlockPet("PetCloudy", true);
    LevelManager::CurrentLevel->UpdatePet();
    game.Advance(1);
    EXPECT_TRUE(pets.IsPetUnlocked("PetCloudy"));
    EXPECT_EQ(pets.CurrentPetId(), "PetCloudy");
    ASSERT_TRUE(LevelManager::CurrentLevel->GetPet());
    EXPECT_EQ(LevelManager::CurrentLevel->GetPet()->GetPetEntity()->Id(), "PetCloudy");
}

TEST_F(Companions, ABorrowedPetWithoutTimeLeftEndsAtOnce) {
    PetSave& pets = *SaveManager::I->GetPetSave();
    // An activation time this far back means that the loan has run out. Follow does not fit here:
    // it calls ActivatePet and waits for a pet, while this one is to be gone.
    pets.GetTemporaryPetSave().petActivationEpochTime = 1;
    pets.EquipPet("PetEmber");
    LevelManager::CurrentLevel->SpawnPet();
    game.Advance(0.5);
    EXPECT_FALSE(LevelManager::CurrentLevel->GetPet());
    EXPECT_EQ(pets.CurrentPetId(), "");
}

TEST_F(Companions, AHealMendsByItsMultiplierTimesTheSwordButNeverADeadPlayer) {
    const Ref<Pets::Pet> pet = Follow("PetSprout", true);
    ASSERT_TRUE(pet);
    const auto cast = [&] {
        for (int volley = 0; volley < 5; ++volley) EventManager::Events.chargePetAbility.Raise();
        game.Advance(1.2);
        pet->Ability()->AbilityBehaviour()->State = AbilityState::Charge;
    };
    // The wound is deeper than the heal, 15 against 10, so the limit of full health cannot cut the
    // result.
    player->Combat()->Damage(15, AttackType::Debuff, nullptr);
    const int hurt = player->Health()->HealthCurrent();
    cast();
    EXPECT_EQ(player->Health()->HealthCurrent(), hurt + 10) << "no sword: 1 x the multiplier 10";

    player->Kill(AttackType::None);
    cast();
    EXPECT_EQ(player->Health()->HealthCurrent(), 0);
}

TEST_F(Companions, ACastWhileThePlayerIsDeadPutsNothingOnTheOwnerAndHoldsNothingAsOn) {
    const Ref<Pets::Pet> pet = Follow("PetCloudy", true);
    ASSERT_TRUE(pet);
    player->Kill(AttackType::None);
    for (int volley = 0; volley < 6; ++volley) EventManager::Events.chargePetAbility.Raise();
    game.Advance(1.5);
    // Without this check a cast that never happened would also give 0 modifiers and pass.
    ASSERT_NE(pet->Ability()->AbilityBehaviour()->State, AbilityState::Charge) << "the cast went ahead";
    EXPECT_EQ(OwnerModifiers(), 0);
    EXPECT_FALSE(pet->Ability()->AbilityBehaviour()->EffectActive());
}

TEST_F(Companions, TheChargeCircleShownAgainWithinTheHidingDelayStaysShown) {
    const Ref<Pets::Pet> pet = Follow("PetCloudy", true);
    ASSERT_TRUE(pet && pet->AbilityUI());
    const Ref<PetAbilityUI> ui = pet->AbilityUI();
    EventManager::Events.onPetAbilityCasting.Raise();
    // Half a second falls within the delay after which the circle is hidden. The 2 s after the
    // finish outlast it, so a hiding that is still pending would show in the checks below.
    game.Advance(0.5);
    EventManager::Events.onPetAbilityFinished.Raise();
    game.Advance(2);
    EXPECT_NEAR(ui->IconPivot()->LocalScale().x, 1, 1e-3);
    // Passing true takes in inactive objects too; otherwise a hidden image would be skipped and
    // could not fail the check.
    for (const auto& part : ui->IconPivot()->GetObject()->GetComponentsInChildren<Image>(true)) {
        EXPECT_TRUE(part->GetObject()->IsActive()) << part->GetObject()->Name();
    }
}

TEST_F(Companions, ABoostOutsideTheSkinsEffectsPlaysNothingButTheEffectsStillGoOn) {
    Asset<Data::Repositories::PetsRepository::PetRecord> record;
    using Data::Repositories::PetsRepository::PetRecord;
    AssetManager::LoadAsset<PetRecord>("PetRecords/PetCloudy.asset",
                                       Action<Asset<PetRecord>>::Unowned([&](Asset<PetRecord> r) { record = r; }),
                                       false);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(record); }));
    const auto boosts = player->Skin()->GetPawnParticles()->PetBoostEffects();
    // The size is one past the last valid index. It is set before Follow so that the pet starts
    // with it.
    record->ability->boostFxIndex = static_cast<int>(boosts.size());
    const Ref<Pets::Pet> pet = Follow("PetCloudy", true);
    ASSERT_TRUE(pet);
    for (int volley = 0; volley < 6; ++volley) EventManager::Events.chargePetAbility.Raise();
    game.Advance(1.5);
    EXPECT_EQ(OwnerModifiers(), 1);
}

TEST_F(Companions, APetWithoutAnIndicatorGoesAndComesBack) {
    const Ref<Pets::Pet> pet = Follow("PetPebble", true);
    ASSERT_TRUE(pet);
    ASSERT_FALSE(pet->AbilityUI());
    pet->Despawn(true);
    EXPECT_FALSE(pet->Active());
    pet->Spawn(true);
    EXPECT_TRUE(pet->Active());
}

TEST_F(Companions, EveryVolleySendsItsShotsThoughTheNextVolleyStartsBeforeTheyLeave) {
    Template<AttackableDummy> dummy;
    AssetManager::LoadTemplate<AttackableDummy>(
        "elements/characters/dummy",
        Action<Template<AttackableDummy>>::Unowned([&](Template<AttackableDummy> loaded) { dummy = loaded; }), false);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(dummy); }));
    ASSERT_TRUE(Follow("PetPebble", true));
    game.Advance(1);
    const Ref<Transform> beside = player->PetFollowPoint()->FollowTransform();
    Instantiate(dummy, beside->Position(), beside->Rotation())->GetTransform()->SetParent(beside->Parent());
    int volleys = 0;
    int arrivals = 0;
    EventManager::Events.chargePetAbility.Add(player, [&] { ++volleys; });
    EventManager::Events.OnProjetcileReachedTarget.Add(player, [&](Ref<Pets::PetProjectile>) { ++arrivals; });
    // A shot leaves half a second of real time after its volley and flies for another half.
    for (const float scale : {1.0f, 2.0f}) {
        volleys = arrivals = 0;
        Time::SetScale(scale);
        game.Advance(10);
        Time::SetScale(1);
        EXPECT_GE(volleys, static_cast<int>(18 * scale)) << scale;
        // A shot takes 1 s of real time to arrive and volleys come about every half second of game
        // time, so about 2 are still under way at scale 1 and 4 at scale 2.
        EXPECT_GE(arrivals, volleys - static_cast<int>(2 * scale)) << "time scale " << scale;
        // Shots still under way land here and do not count in the next round, which starts from 0.
        game.Advance(2);
    }
    EventManager::Events.chargePetAbility.RemoveOwner(player.Get());
    EventManager::Events.OnProjetcileReachedTarget.RemoveOwner(player.Get());
}

TEST_F(Companions, AnOwnedPetThatIsNotInTheCatalogueGoesWhenAnotherTakesItsPlace) {
    ASSERT_TRUE(Follow("PetEmber", true));
    ASSERT_TRUE(Follow("PetCloudy", true));
    game.Advance(1);
    // Inactive pets are included, so an old pet that was merely hidden would make this 2.
    const auto pets = LevelManager::CurrentLevel->GetComponentsInChildren<Pets::Pet>(true);
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets.front()->GetPetEntity()->Id(), "PetCloudy");
}
