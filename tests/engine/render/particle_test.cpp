/*
 * Runs particle systems and trails through simulated time and checks when they emit, fade, collide
 * and end. Systems are built from YAML, the scene's clock is advanced by set amounts, and counts
 * and states are read in between, so the order of the advances matters: each expectation rests on
 * the time gone by so far.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/window.h"
#include "support/test_scene.h"

TEST(ParticleSystem, IsAliveUntilTheLastParticleBelowItHasGone) {
    TestScene scene;
    // A copy of the shared generator, compared at the end: particles must not draw from it, or
    // effects would change the game's other random results.
    RandomGenerator before = Random::State();
    auto system = scene.Build<ParticleSystem>(R"(
        ParticleSystem: {duration: 1, burst: 3, rate: 10, lifetime: 2}
        children: [{name: late, ParticleSystem: {delay: 3, duration: 0, burst: 1, lifetime: 1}}])");
    EXPECT_TRUE(system->IsAlive());
    // Paused time must not count, or everything would be over before the next check.
    scene.AdvancePaused(10s);
    scene.Advance(1.5s);
    // The burst of 3 and 10 a second for 1 second make 13, none yet older than its lifetime of 2.
    EXPECT_NEAR(system->ParticleCount(), 13, 1);
    // At 3.5 seconds the system's own particles are gone, but the child's, emitted at 3, lives
    // until 4 and keeps the whole alive.
    scene.Advance(2s);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    scene.Advance(1s);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    scene.Step();
    EXPECT_EQ(system->ParticleCount(), 3);
    system->SetActive(false);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(Random::State().NextBits(), before.NextBits());
}

TEST(ParticleSystem, AStoppedLoopFadesOutAndThenDestroysItself) {
    TestScene scene;
    auto system = scene.Build<ParticleSystem>("ParticleSystem: {looping: true, rate: 20, destroyOnStop: true}");
    scene.Advance(5s);
    system->Stop();
    scene.Advance(0.5s);
    EXPECT_GT(system->ParticleCount(), 0);
    scene.Advance(0.6s);
    EXPECT_FALSE(system);
}

TEST(ParticleSystem, ReportsWhatItsParticlesRunInto) {
    TestScene scene;
    auto roof = scene.Build("{position: [0, 3, 0], BoxCollider: {size: [9, 1, 9]}}");
    auto system = scene.Build<ParticleSystem>("ParticleSystem: {burst: 5, angle: 0, speed: 10, collidesWith: all}");
    std::vector<Ref<SceneObject>> struck;
    system->onCollision.Add(system.Get(), [&](Ref<SceneObject> object) { struck.push_back(object); });
    scene.Advance(0.5s);
    // The roof's underside is at y = 2.5, reached after 0.25 seconds at speed 10. Five particles
    // strike it, yet it is reported once.
    EXPECT_EQ(struck, std::vector{roof});
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST(TrailRenderer, FollowsOnlyWhileEmittingAndThenFades) {
    TestScene scene;
    auto trail = scene.Build<TrailRenderer>("TrailRenderer: {time: 0.5}");
    for (int step = 1; step <= 6; ++step) {
        trail->SetEmitting(step <= 4);
        trail->GetTransform()->SetPosition(Vec3::RIGHT * step);
        scene.Step();
    }
    // Steps 5 and 6 move the object without adding points, and the newest point comes first.
    ASSERT_EQ(trail->Points().size(), 4u);
    EXPECT_EQ(trail->Points().front(), Vec3::RIGHT * 4);
    scene.Advance(0.6s);
    EXPECT_TRUE(trail->Points().empty());
}

// With a window open, a particle system that comes on has the picture that it draws painted ahead: its sprite's, or
// the atlas's; a sprite without a picture, which draws white, has nothing to paint and comes on as it does without a
// window.
TEST(ParticleSystem, ComesOnWithAWindowOpenWhateverItsSpriteHolds) {
    TestScene scene;
    Window window({.offscreen = true});
    auto pictured = MakeShared<Sprite>(MakeShared<Texture>(8, 8, [] { return Bitmap(8, 8, Color::WHITE); }, true));
    for (const Asset<Sprite>& sprite : {pictured, MakeShared<Sprite>()}) {
        // Built inactive, so that the sprite is in place before the system comes on.
        auto system = scene.Build<ParticleSystem>("{active: false, ParticleSystem: {burst: 3, lifetime: 2}}");
        system->sprite = sprite;
        system->GetObject()->SetActive(true);
        scene.Step();
        EXPECT_EQ(system->ParticleCount(), 3);
        EXPECT_EQ(static_cast<bool>(sprite->texture && sprite->texture->Ahead()), static_cast<bool>(sprite->texture));
        window.DrawFrame();
    }
}
