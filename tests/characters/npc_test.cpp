/*
 * Exercises computer-controlled characters from loot tables up to whole spawner waves. The plain
 * tests call static functions on prepared data; NpcGame loads a kind by name, takes its body from
 * the pool and sets it up beside the player; CreaturePlanet starts a level with spawners already
 * placed in it. Most of the game tests push a character with a hit, a kill, a move or a new
 * behaviour, let frames pass where the reaction needs them, and read the result from the
 * behaviour's name, the spawner's state or the save.
 */
#include "characters/npc/npc.h"

#include <algorithm>
#include <functional>
#include <map>

#include "characters/behaviours/approach_behaviour.h"
#include "characters/behaviours/patrol_behaviour.h"
#include "characters/bosses/boss.h"
#include "characters/bosses/boss_approach_behaviour.h"
#include "characters/bosses/boss_attack_behaviour.h"
#include "characters/bosses/boss_special_attack_behaviour.h"
#include "characters/bosses/boss_stunned_behaviour.h"
#include "characters/combat/pawn_combat.h"
#include "characters/effects/effect_entity.h"
#include "characters/effects/effect_records.h"
#include "characters/effects/pawn_effects.h"
#include "characters/movement/pawn_movement.h"
#include "characters/npc/npc_data.h"
#include "characters/pawn/pawn_state.h"
#include "characters/pets/pet_target_validator.h"
#include "characters/skin/pawn_skin.h"
#include "characters/spawners/custom_pawn_spawner.h"
#include "characters/spawners/pawn_spawner.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/transform_ext.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/pools/pool_manager.h"
#include "support/game/character_game.h"
#include "ui/widgets/info_popup.h"
#include "world/planet/planet.h"

namespace {

using EffectRecords::BountyEffectRecord;

Asset<BountyEffectRecord> Bounty(float value, Core::ValueType type) {
    auto record = MakeShared<BountyEffectRecord>();
    record->value = value;
    record->valueType = type;
    return record;
}

/// Hands over to a new copy of itself from every step, as states that meet each other's conditions do.
class RingBehaviour : public NPCBehaviour {
public:
    // Holds a reference, so that every copy in the ring adds to the one counter of the test.
    explicit RingBehaviour(int& steps) : _steps(steps) {}
    std::string_view Name() const override { return "RingBehaviour"; }
    void OnLateStep(float deltaTime) override {
        // Counted before handing over, because SetBehaviour may run the next copy's step before it
        // returns and replaces this one. Nothing here touches the object after that call.
        ++_steps;
        _npc->SetBehaviour<RingBehaviour>(_steps);
    }

private:
    int& _steps;
};

}  // namespace

TEST(Loot, RemoteOptionsKeepTheirWellFormedEntries) {
    // A trailing semicolon adds no entry. "ProductDataResourceWood" has no comma and is dropped,
    // while "ProductDataResourceRock,x" keeps its key with an amount of 0, as only its number is
    // unreadable.
    const struct {
        const char* option;
        std::vector<std::pair<std::string, int>> entries;
    } cases[] = {
        {"ProductDataResourceCoin,3;ProductDataResourceMeat,2",
         {{"ProductDataResourceCoin", 3}, {"ProductDataResourceMeat", 2}}},
        {"ProductDataResourceCoin,3;", {{"ProductDataResourceCoin", 3}}},
        {"ProductDataResourceWood;ProductDataResourceRock,x;ProductDataResourceCoin,1",
         {{"ProductDataResourceRock", 0}, {"ProductDataResourceCoin", 1}}},
        {"", {}},
    };
    for (const auto& [option, entries] : cases) {
        // Each option string makes one table, so this list of one must give exactly one Products,
        // whose entries keep the order of the text.
        const Optional<std::vector<Products>> table = NPCData::ParseLootDrops({option});
        ASSERT_TRUE(table.Enabled());
        ASSERT_EQ(table.Value().size(), 1u);
        std::vector<std::pair<std::string, int>> found;
        for (const ProductInfo& entry : table.Value()[0].products) found.emplace_back(entry.productKey, entry.amount);
        EXPECT_EQ(found, entries) << option;
    }
}

TEST(Loot, BountiesAddFlatValuesFirstAndThenTheirSummedShare) {
    using Core::ValueType;
    // (4 + 2) * 1.5 = 9, whereas taking the share first would give 4 * 1.5 + 2 = 8. A share of
    // nothing stays 0, and without effects the amount passes through unchanged.
    EXPECT_EQ(NPC::GetAmountWithBountyEffects({Bounty(2, ValueType::Flat), Bounty(50, ValueType::Percentage)}, 4), 9);
    EXPECT_EQ(NPC::GetAmountWithBountyEffects({Bounty(50, ValueType::Percentage)}, 0), 0);
    EXPECT_EQ(NPC::GetAmountWithBountyEffects({}, 3), 3);
}

class NpcGame : public CharacterGame {
protected:
    /// At the offset in the player's frame.
    Ref<NPC> SpawnNpc(const std::string& kind, Vector3 offset = {0, 0, -8}) {
        // Two loads follow each other, the data first and then the body template that the data
        // names. Both callbacks write to locals by reference, so each load is waited for before
        // the function goes on.
        Asset<NPCData> data;
        AssetManager::LoadAsset<NPCData>("Pawns/" + kind + ".asset",
                                         Action<Asset<NPCData>>::Unowned([&](Asset<NPCData> loaded) { data = loaded; }),
                                         false);
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(data); }));
        Template<Pawn> body;
        data->GetPawnTemplate(Action<Template<Pawn>>::Unowned([&](Template<Pawn> loaded) { body = loaded; }));
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(body); }));

        _body = body;
        const Ref<NPC> npc = PoolManager::Spawn<Pawn>(body).As<NPC>();
        const Ref<Transform> beside = player->GetTransform();
        // The body takes the player's parent and a pose relative to the player before it gets its
        // data and is initialized, so that its setup already sees the final place.
        npc->GetTransform()->SetParent(beside->Parent());
        npc->GetTransform()->SetPose(beside->TransformPoint(offset), beside->Rotation());
        npc->SetData(data);
        npc->Initialize(LevelManager::CurrentLevel);
        // Initialized alone is not enough: a character can be set up and still paused, and a
        // paused one would not react as the tests expect.
        EXPECT_TRUE(game.RunUntil([npc] { return npc->Initialized() && !npc->State()->Paused(); }));
        return npc;
    }

    /// The body of the last kind spawned, whose pool the spawners return characters to.
    Template<Pawn> _body;
};

TEST_F(NpcGame, StatesThatHandOverInARingTakeTheirFirstStepsInTheNextFrame) {
    const Ref<NPC> grunt = SpawnNpc("Grunt");
    int steps = 0;
    // The hand-overs run nested inside this one call, before any frame passes.
    // BEHAVIOUR_STEP_DEPTH ends the nesting, without which two states that keep meeting each
    // other's conditions would recurse forever.
    grunt->SetBehaviour<RingBehaviour>(steps);
    EXPECT_EQ(steps, NPC::BEHAVIOUR_STEP_DEPTH);
    // The copy that was set last, but not yet stepped, gets its turn in this frame, so the ring
    // goes on instead of standing still at the limit.
    game.Step();
    EXPECT_GT(steps, NPC::BEHAVIOUR_STEP_DEPTH);
    EXPECT_EQ(grunt->CurrentBehaviourName(), "RingBehaviour");
}

// Out of the player's sight a creature is taken away in the same physics step, paused and idle, and it comes out of its
// pool again in both, so that the pause at the end of its setting up changes nothing; one that died comes out unpaused
// and gets a fresh idle state from that pause.
TEST_F(NpcGame, ACreatureTakenAwayForDistanceComesBackPausedWithTheIdleStateItWasGivenThen) {
    for (const bool died : {false, true}) {
        const Ref<NPC> grunt = SpawnNpc("Grunt");
        grunt->SetBehaviour<ApproachBehaviour>(player.As<Pawn>());
        const Template<Pawn> body = _body;
        // No spawner owns this character, so the test returns it to the pool itself on both ways
        // out, being taken away and dying.
        grunt->OnDespawn.Add(grunt, [body, grunt] { PoolManager::Return(body, grunt); });
        grunt->OnDeathEvent.Add(grunt, [body, grunt](AttackType) { PoolManager::Return(body, grunt); });
        if (died) {
            grunt->Kill(AttackType::None);
        } else {
            // 40 units off instead of the 8 it was spawned at, far enough for it to be taken away
            // within the two steps.
            grunt->GetTransform()->SetPosition(player->GetTransform()->TransformPoint({0, 0, -40}));
            game.Step(2);
        }
        ASSERT_FALSE(grunt->ActiveInHierarchy());
        EXPECT_EQ(grunt->State()->Paused(), !died);
        EXPECT_EQ(grunt->CurrentBehaviourName(), died ? "" : "IdleBehaviour");
        // Kept only to compare identity. After a death there is no behaviour and this is null, so
        // the idle state found later has to differ from it; after being taken away it must be the
        // very same object.
        const NPCBehaviour* waiting = grunt->CurrentBehaviour().Get();

        const Ref<NPC> again = PoolManager::Spawn<Pawn>(body).As<NPC>();
        // Everything below compares one character's two lives, which only means something if the
        // pool hands back the same instance.
        ASSERT_EQ(again, grunt);
        again->GetTransform()->SetPosition(player->GetTransform()->TransformPoint({0, 0, -8}));
        again->Initialize(LevelManager::CurrentLevel);
        ASSERT_TRUE(game.RunUntil([again] { return again->Initialized(); }));
        EXPECT_TRUE(again->State()->Paused());
        EXPECT_EQ(again->CurrentBehaviourName(), "IdleBehaviour");
        EXPECT_EQ(again->CurrentBehaviour().Get() == waiting, !died) << (died ? "died" : "taken away");
        PoolManager::Return(body, again);
    }
}

TEST_F(NpcGame, APatrolTurnsOnWhoHitsItButNotOnAHitByNobody) {
    const Ref<NPC> sentry = SpawnNpc("Sentry");
    // A looping path with a single point at the player, so the patrol does not run out by itself
    // while the hits are tried.
    auto path = std::make_shared<std::vector<Ref<Transform>>>(std::vector{player->GetTransform()});
    sentry->SetBehaviour<Pawns::Behaviours::PatrolBehaviour>(path, Pawns::Behaviours::PatrolType::Looping, 1.0f,
                                                             Action<>{});
    // A debuff with no attacker leaves nobody to turn on, so the patrol must go on despite the
    // lost health.
    sentry->Combat()->Damage(1, AttackType::Debuff, nullptr);
    EXPECT_EQ(sentry->CurrentBehaviourName(), "Pawns.Behaviours.PatrolBehaviour");
    // The attack hands over to a chase at once, as the attacker stands beyond reach.
    sentry->Combat()->Damage(1, AttackType::Melee, player);
    EXPECT_EQ(sentry->CurrentBehaviourName(), "ApproachBehaviour");
}

TEST_F(NpcGame, ABossHitOnItsPathOpensItsSpecialAttackOnTheOneWhoHitIt) {
    const Ref<NPC> boss = SpawnNpc("Whirler");
    // The planet's transform serves as the only waypoint, which leaves the boss still under way
    // when it is hit.
    const Ref<Transform> far = LevelManager::CurrentLevel->GetPlanet()->GetTransform();
    boss->SetBehaviour<BossApproachBehaviour>(std::vector{far}, Action<>{});
    boss->Combat()->Damage(1, AttackType::Melee, player);
    ASSERT_TRUE(game.RunUntil([&] { return boss->SpecialAttack(); }, 10)) << boss->CurrentBehaviourName();
    // The cast gives null for any other behaviour, so the assert checks the state's type before
    // its target is read. The target must be the one who struck, handed on from the hit.
    const auto special = boss->CurrentBehaviour().As<BossSpecialAttackBehaviour>();
    ASSERT_TRUE(special);
    EXPECT_EQ(special->Target(), player.As<Pawn>());
}

TEST_F(NpcGame, AFleeingAnimalHandsOverToAWalkAndTheKilledOneLeavesNoState) {
    const Ref<NPC> boar = SpawnNpc("Boar");
    // No frame passes between the hit and the check: the flight picks its point and hands over to
    // the walk within the call. The second hit takes more than the boar has left, and an empty
    // name means that no behaviour is set.
    boar->Combat()->Damage(1, AttackType::Melee, player);
    EXPECT_EQ(boar->CurrentBehaviourName(), "ApproachPointBehaviour");
    boar->Combat()->Damage(100, AttackType::Melee, player);
    EXPECT_EQ(boar->CurrentBehaviourName(), "");
}

TEST_F(NpcGame, APetShootsAtACreatureOnlyOnceItHasStirredAndNeverAtAFriend) {
    const Ref<NPC> grunt = SpawnNpc("Grunt");
    const Ref<NPC> villager = SpawnNpc("Villager");
    // Asks about the first attackable collider, as the validator judges colliders and not
    // characters.
    const auto shootable = [](const Ref<NPC>& npc) {
        return static_cast<bool>(Pets::PetTargetValidator::IsValidTarget(npc->Skin()->AttackableColliders().front()));
    };
    EXPECT_EQ(grunt->CurrentBehaviourName(), "IdleBehaviour");
    EXPECT_FALSE(shootable(grunt));
    grunt->Combat()->Damage(1, AttackType::Melee, player);
    EXPECT_NE(grunt->CurrentBehaviourName(), "IdleBehaviour");
    EXPECT_TRUE(shootable(grunt));
    // The same hit that made the grunt a valid target must not do so for the villager, which shows
    // that being stirred is not enough by itself.
    villager->Combat()->Damage(1, AttackType::Melee, player);
    EXPECT_FALSE(shootable(villager));
}

TEST_F(NpcGame, ABossDistractedOnItsWayLetsGoOfItsFirstTargetWhenItsSwingEnds) {
    const Ref<NPC> boss = SpawnNpc("Whirler");
    const Ref<NPC> villager = SpawnNpc("Villager");
    const Ref<Transform> beside = player->GetTransform();
    // Boss and villager both stand within two units of the player, so that the boss has its target
    // in reach and another character close by.
    boss->GetTransform()->SetPose(beside->TransformPoint({1.5f, 0, -1}), beside->Rotation());
    villager->GetTransform()->SetPose(beside->TransformPoint({1.5f, 0, 0}), beside->Rotation());
    game.Step();
    // Keeps the special attack from taking over, so that the plain attack state set next is still
    // there for the assert.
    boss.As<Boss>()->SetSpecialOnCooldown();
    boss->SetBehaviour<BossAttackBehaviour>(player.As<Pawn>());
    ASSERT_EQ(boss->CurrentBehaviourName(), "BossAttackBehaviour");
    boss->SetBehaviour<BossStunnedBehaviour>();
    // The attack state has ended, but its target dies only now. Had it left its listener on the
    // player, that listener would replace the stunned state.
    player->Kill(AttackType::None);
    EXPECT_EQ(boss->CurrentBehaviourName(), "BossStunnedBehaviour") << "the swing's state no longer listens";
}

class CreaturePlanet : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStarted());
        // A started game may still be setting up its level, and the tests look for spawners that
        // the level has to have initialized.
        ASSERT_TRUE(
            game.RunUntil([] { return LevelManager::CurrentLevel && LevelManager::CurrentLevel->Initialized(); }));
    }
    template <class T>
    Ref<T> Find(const std::string& name) const {
        // Matches the name of the parent object, for components that sit one step below the object
        // the level names. The first match wins, and null means that there is none.
        for (const Ref<T>& found : LevelManager::CurrentLevel->GetComponentsInChildren<T>(true)) {
            const Ref<Transform> parent = found->GetTransform()->Parent();
            if (parent && parent->GetObject()->Name() == name) return found;
        }
        return nullptr;
    }

    /// The component on the level object of that name.
    template <class T>
    Ref<T> Named(const std::string& name) const {
        for (const Ref<T>& found : LevelManager::CurrentLevel->GetComponentsInChildren<T>(true)) {
            if (found->GetObject()->Name() == name) return found;
        }
        return nullptr;
    }

    TestGame game{{.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestCreatures"]}})"}};
};

TEST_F(CreaturePlanet, AGuardStandsLockedUntilFreedAndItsSpawnerLetsGoOfItAtItsDeath) {
    const Ref<CustomPawnSpawner> post = Find<CustomPawnSpawner>("Patrol");
    ASSERT_TRUE(post);
    ASSERT_TRUE(game.RunUntil([&] { return post->GetPawn() && post->GetPawn()->Initialized(); }, 5));
    const Ref<NPC> guard = post->GetPawn().As<NPC>();
    EXPECT_EQ(guard->CurrentBehaviourName(), "LockedBehaviour");
    const Ref<Collider> hitBox = guard->Skin()->AttackableColliders().front();
    EXPECT_FALSE(hitBox->Enabled());

    // Unlocking has to do three things: open the hit box, send the guard on its patrol, and write
    // the flag to the save under the spawner's element index.
    post->Unlock();
    game.Step();
    EXPECT_TRUE(hitBox->Enabled());
    EXPECT_EQ(guard->CurrentBehaviourName(), "Pawns.Behaviours.PatrolBehaviour");
    EXPECT_EQ(SaveManager::I->CurrentLevel()->GetSpawnerSaveData(post->ElementIndex())->unlocked, true);

    // The spawner must let go of the guard in the same call that kills it, since the body goes
    // back to a pool where others can take it.
    guard->Kill(AttackType::None);
    EXPECT_FALSE(post->GetPawn());
    EXPECT_EQ(post->Deaths(), 1);
    // The pooled body may already serve another spawner; a later Kill must not reach it.
    const Ref<Pawn> reused = PoolManager::Spawn<Pawn>(guard);
    post->Kill();
    EXPECT_TRUE(reused->ActiveInHierarchy());
}

TEST_F(CreaturePlanet, ASpawnerThatReachesPastWhereItsCreaturesVanishSpawnsOnlyWhereTheyStay) {
    const Ref<PawnSpawner> camp = Named<PawnSpawner>("Camp");
    ASSERT_TRUE(camp);
    // Squared, as the level's toggle distance of 300 is: the camp reaches some 32 units, its raiders stay within 17.
    *FindField(*camp, "activationDistance").value().As<float>() = 1000;
    const Ref<Transform> body = LevelManager::CurrentLevel->GetPlayer()->GetTransform();
    // Puts the player slightly above the spot along its up axis, then runs two frames so that
    // distances are judged from the new place.
    const auto stand = [&](const Ref<Transform>& spot) {
        body->SetPosition(spot->Position() + spot->Up() * 0.2f);
        game.Step(2);
    };
    // Some 21 units from the camp: within its reach, beyond the raiders' toggle distance.
    stand(LevelManager::CurrentLevel->GetObject()->Find("Signpost")->GetTransform());
    // The spot's distance squared is about 441, between the raiders' 300 and the camp's 1000. Two
    // seconds pass before the count, so that objects from the move itself are not taken for a
    // pile-up.
    game.Advance(2);
    const int objects = Scenes::ObjectCount();
    game.Advance(5);
    EXPECT_LT(Scenes::ObjectCount() - objects, 20) << "raiders that vanish at once, each with its puff, pile up";

    stand(camp->GetTransform());
    // The counterpart: close to the camp raiders must still appear, or a spawner that never
    // spawned would pass the check above.
    EXPECT_TRUE(game.RunUntil([&] { return !camp->GetComponentsInChildren<NPC>().empty(); }, 5));
}

TEST_F(CreaturePlanet, RaidersThatVanishRestartTheWaveCountWithTheWaveThatWasNextAndTheLastWaveStartsOver) {
    const Ref<PawnSpawner> camp = Named<PawnSpawner>("Camp");
    ASSERT_TRUE(camp);
    // Three one-shot waves told apart by their size.
    *FindField(*camp, "looping").value().As<bool>() = false;
    auto& waves = *FindField(*camp, "waves").value().As<std::vector<PawnSpawner::WaveData>>();
    // The two added waves are copies of the first, so everything not set below stays as the level
    // has it.
    waves.resize(3, waves.front());
    for (int index = 0; index < 3; ++index) {
        // Equal ends leave no room for chance: the waves hold exactly 2, 3 and 4 raiders, so a
        // size names its wave.
        waves[index].pawns = {index + 2, index + 2};
        waves[index].pawnsTotal = index + 2;
        waves[index].delay = {0.6f, 0.6f};
        waves[index].cooldown = {0, 0};
    }
    // The running wave was built from the old settings; the reset makes the camp start over with
    // the edited list.
    camp->ResetToInitialState();
    const Ref<Player> player = LevelManager::CurrentLevel->GetPlayer();
    // The player stands inside the camp for many seconds, and a death there would end the test for
    // the wrong reason.
    player->State()->SetInvincible(true);
    const auto stand = [&](const Ref<Transform>& spot) {
        player->GetTransform()->SetPosition(spot->Position() + spot->Up() * 0.2f);
        game.Step(2);
    };
    const auto walkOff = [&] {
        stand(LevelManager::CurrentLevel->GetObject()->Find("Signpost")->GetTransform());
        return game.RunUntil([&] { return camp->GetComponentsInChildren<NPC>().empty(); }, 3);
    };
    // Beats every raider as it comes and notes each wave that starts, by its count and its size, until `done`.
    std::vector<std::pair<int, int>> started;
    const auto fight = [&](const std::function<bool()>& done) {
        stand(camp->GetTransform());
        // At most 120 rounds of a quarter second, about 30 seconds, so a camp that stops sending
        // waves fails the checks instead of hanging the test.
        for (int step = 0; step < 120; ++step) {
            // A wave counts as started once its first raider is out, and it is noted only when the
            // count differs from the last one noted, so the several rounds a wave lasts give a
            // single entry.
            if (const Shared<PawnSpawner::WaveData>& wave = camp->CurrentWaveData();
                wave && wave->pawnsSpawned > 0 && (started.empty() || started.back().first != camp->CurrentWave())) {
                started.emplace_back(camp->CurrentWave(), wave->pawnsTotal);
            }
            // Asked before the kills, so a condition that waits for raiders leaves them alive.
            // Walking off during the last wave depends on that.
            if (done()) return;
            for (const Ref<NPC>& raider : camp->GetComponentsInChildren<NPC>()) raider->Kill(AttackType::None);
            game.Advance(0.25f);
        }
    };

    stand(camp->GetTransform());
    // One of the wave's two raiders is out and the other still to come, so the walk-off falls in
    // the middle of the wave.
    ASSERT_TRUE(game.RunUntil([&] { return camp->CurrentWaveData()->pawnsSpawned == 1; }, 5));
    // Walking off in the middle of the first wave takes its raider away: the count starts again at 0 with the wave
    // that was to come next.
    ASSERT_TRUE(walkOff());
    EXPECT_EQ(camp->CurrentWave(), 0);
    EXPECT_EQ(camp->CurrentWaveData()->pawnsTotal, 3);

    fight([&] { return camp->CurrentWave() == 2 && camp->CurrentWaveData()->pawnsSpawned > 0; });
    // The wave of 3 is fought twice: once as count 0, carried over from the broken-off start, and
    // again as count 1, its regular place. The wave of 4 follows as count 2.
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 4}}));
    // With no wave after the last one, raiders that vanish there bring a fresh first wave, so that the camp can still
    // be beaten and report it.
    ASSERT_TRUE(walkOff());
    EXPECT_FALSE(camp->Completed());
    EXPECT_EQ(camp->CurrentWave(), 0);
    EXPECT_EQ(camp->CurrentWaveData()->pawnsTotal, 2);

    started.clear();
    fight([&] { return camp->Completed(); });
    EXPECT_TRUE(camp->Completed());
    // Uninterrupted, counts and sizes run in step again, 2, 3 and 4, and the camp reports
    // completion after the last.
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 2}, {1, 3}, {2, 4}}));
}

TEST_F(NpcGame, AVillagerTakesOnlyACreatureOfAnotherGangWithinReachForATarget) {
    const Ref<NPC> villager = SpawnNpc("Villager", {0, 0, 1});
    SpawnNpc("Villager", {1, 0, 1});
    game.Advance(0.5f);
    // The player and the other villager stand within its reach.
    EXPECT_TRUE(villager->GetActions()->NearbyTargets().empty());

    const Ref<NPC> grunt = SpawnNpc("Grunt", {-1, 0, 1});
    // Targets are listed as colliders, so finding any one of the grunt's is enough to show that it
    // was noticed.
    const std::vector<Ref<Collider>> body = grunt->Skin()->AttackableColliders();
    EXPECT_TRUE(game.RunUntil(
        [&] {
            return std::ranges::any_of(villager->GetActions()->NearbyTargets(), [&](const Ref<Collider>& found) {
                return CollectionExt::Contains(body, found);
            });
        },
        1));
}

TEST_F(NpcGame, AVillagerHoldsStillBeforeAPacifistPlayerAndTurnsToThePlayerOnceTheEffectEnds) {
    const Shared<EffectEntity> pacifist = EffectEntity::CreateEntity(
        Asset<EffectRecords::EffectRecord>(MakeShared<EffectRecords::PacifistEffectRecord>()));
    // Added before the villager exists, so that it never has a moment in which the player counts
    // as a target.
    player->Effects()->Add(pacifist);
    // The player stands to its left, inside its aggro range.
    const Ref<NPC> villager = SpawnNpc("Villager", {3, 0, 0});
    const Vector3 facing = villager->Movement()->LocalDirection();
    game.Advance(0.5f);
    EXPECT_EQ(villager->Movement()->LocalDirection(), facing);

    player->Effects()->Remove(pacifist);
    game.Advance(0.5f);
    // The villager shares the player's rotation and stands 3 units along its x axis, so the player
    // lies along the villager's own -x. A value below -0.9 allows about 25 degrees of error.
    EXPECT_LT(villager->Movement()->LocalDirection().x, -0.9f);
}

// A villager's home stands where its camp puts it, however the camp or what it stands on moves or turns, and where
// it is placed again; without the camp it is the point as placed.
TEST_F(NpcGame, AHomeStandsWhereItsCampPutsIt) {
    PawnMovement& movement = *SpawnNpc("Villager")->Movement();
    const Ref<Transform> ground = SceneObject::Create("ground")->GetTransform();
    const Ref<Transform> camp = SceneObject::Create("camp")->GetTransform();
    const Ref<Transform> other = SceneObject::Create("other")->GetTransform();
    camp->SetParent(ground);
    camp->SetPose({3, 1, -2}, Quat::Euler({0, 40, 0}));
    other->SetPose({-5, 0, 4}, Quat::Euler({0, -70, 10}));
    const Vector3 home{1, 0, 2};
    Vector3 placed;
    const auto place = [&](const Ref<Transform>& parent) {
        movement.SetupOriginalRespawnPoint(parent, home, Quat::IDENTITY);
        movement.SetOriginalRespawnPoint();
        // The expected home in the parent's frame, leaving out scale. It is worked out once at
        // placing, while `from` turns it back into a world point with the parent's pose of the
        // moment.
        placed = TransformExt::InverseTransformPointUnscaled(parent, home);
    };
    const auto from = [&](const Ref<Transform>& parent) {
        return TransformExt::TransformPointUnscaled(parent->Position(), parent->Rotation(), placed);
    };

    place(camp);
    const std::function<void()> changes[] = {
        [] {},
        [&] { camp->SetPosition(camp->Position() + Vector3(0.25f, 0, 0)); },
        [&] { camp->SetRotation(Quat::Euler({0, 15, 0}) * camp->Rotation()); },
        [&] { ground->SetPose({0, -1, 7}, Quat::Euler({5, 0, 0})); },
    };
    // The changes add up, as nothing is undone between them. The position is asked for twice each
    // time, so that a remembered answer has to match a freshly computed one.
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_EQ(movement.SpawnPosition(), from(camp)) << i;
        EXPECT_EQ(movement.SpawnPosition(), from(camp)) << i << ", asked again";
    }
    place(other);
    EXPECT_EQ(movement.SpawnPosition(), from(other));
    DestroyNow(other->GetObject());
    // With its frame gone the point can no longer be converted, so the answer is the stored local
    // one, not the world point `home`.
    EXPECT_EQ(movement.SpawnPosition(), placed);
}

// The labels of one death stand one unit apart along the world's up axis in drop order, the first two units above the
// body, whichever of their products arrives first.
TEST_F(NpcGame, TheLootLabelsOfOneDeathStackOneUnitApartInDropOrder) {
    const Ref<NPC> grunt = SpawnNpc("Grunt");
    const Vector3 body =
        grunt->SkinSet() ? grunt->Skin()->CenterPoint()->Position() : grunt->GetTransform()->Position();
    // The last argument is the place in the drop order: 1 belongs at height 2 and 2 at height 3.
    // The later place is dropped first, so the order of the calls cannot produce the right heights
    // by accident.
    grunt->DropLoot({"ProductDataResourceWood", 7}, player.As<Pawn>(), 2);
    grunt->DropLoot({"ProductDataResourceRock", 4}, player.As<Pawn>(), 1);
    std::map<std::string, float> heights;
    ASSERT_TRUE(game.RunUntil([&] {
        // Cleared at each poll, so both labels must be present at the same moment. They are told
        // apart by amount, "+7" for wood and "+4" for rock.
        heights.clear();
        for (const Ref<InfoPopup>& popup : Scenes::FindComponents<InfoPopup>()) {
            for (const Ref<Text>& text : popup->GetComponentsInChildren<Text>()) {
                const std::string shown = text->PlainText();
                if (shown.starts_with("+7") || shown.starts_with("+4"))
                    heights[shown.substr(0, 2)] = Dot(popup->GetTransform()->Position() - body, Vec3::UP);
            }
        }
        return heights.size() == 2;
    }));
    EXPECT_NEAR(heights["+4"], 2, 0.001f);
    EXPECT_NEAR(heights["+7"], 3, 0.001f);
}
