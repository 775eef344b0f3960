/*
 * Mounts the content, makes time and chance repeatable, and drives frames for a test. `Advance`
 * and `AdvancePaused` both come down to `Step`, so a test moves in whole frames of 0.02 s. The
 * destructor shuts the engine down first and reads the log last, so that an error logged while
 * objects are being destroyed still fails the test.
 */
#include "support/test_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_builder.h"

TestScene::TestScene() {
    Content::Mount(ContentFolders::Authored());
    Content::Mount(ContentFolders::Generated());
    Log::SetPrintThreshold(Log::Severity::Error);
    Task::SetLockStep(true);
    Random::Seed(1);
}

TestScene::~TestScene() {
    Engine::Shutdown();
    Assets::Clear();
    Content::TakeBackAddedTexts();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

Ref<SceneObject> TestScene::BuildObject(std::string_view yaml) {
    const auto documents = ParseYaml(yaml, "test");
    if (!documents) throw std::invalid_argument(documents.error);
    // The template is only a pattern to clone; it is destroyed so that the test finds one copy of
    // the tree.
    const Ref<SceneObject> original = BuildTemplate(documents->at(0), "root");
    const Ref<SceneObject> live = Instantiate(original);
    DestroyNow(original);
    return live;
}

void TestScene::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (DeviceClock::Simulated()) DeviceClock::Advance(TimeSpan::FromSeconds(FRAME_SECONDS));
        Engine::Step(FRAME_SECONDS);
    }
}

void TestScene::Advance(Duration time) {
    // Rounds rather than truncates: 240 ms / 0.02 s is 12 frames even if the division lands just
    // below 12.
    Step(static_cast<int>(std::lround(time.count() / FRAME_SECONDS)));
}

void TestScene::AdvancePaused(Duration time) {
    const float scale = Time::Scale();
    Time::SetScale(0);
    Advance(time);
    Time::SetScale(scale);
}
