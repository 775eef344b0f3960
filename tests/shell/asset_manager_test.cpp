/*
 * Exercises the static asset cache: who is answered, when, and how long an asset stays cached.
 * Requests are queued until the scene steps, and each answer is noted in a shared log whose order
 * the tests compare. Every request counts as one use, so an asset leaves the cache when its uses
 * are given back, when it is unloaded, or when a level change finds it no longer wanted. The last
 * test covers the indicator that shows a download's progress.
 */
#include "engine/render/light.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "shell/assets/asset_pack_download.h"
#include "shell/assets/loading_indicator.h"
#include "shell/levels/level_record.h"
#include "shell_fixture.h"

namespace {

class AssetCacheTest : public ShellTest {
protected:
    AssetCacheTest() { Start(); }

    // Notes the requester and the record's id, or a dash when the answer is an empty asset, so a
    // failed load can be told from one that was never answered.
    void Request(const std::string& key, const std::string& who, bool dynamic = false) {
        const auto note = [this, who](Asset<LevelRecord> record) {
            log.push_back(who + ":" + (record ? record->id : "-"));
        };
        AssetManager::LoadAsset<LevelRecord>(key, Action<Asset<LevelRecord>>::Unowned(note), dynamic);
    }
    static bool Cached(const std::string& key) { return AssetManager::GetAssetState(key) != LoadedAssetState::None; }

    std::vector<std::string> log;
};

TEST_F(AssetCacheTest, AnswersInOrderThenAtOnceUntilTheLastRequestIsGivenBack) {
    Request("test/recordA", "first");
    Request("test/recordA", "second");
    EXPECT_THAT(log, IsEmpty());
    scene.Step(3);
    // The asset is loaded by now, so this request is answered inside the call, without another
    // step.
    Request("test/recordA", "third");
    EXPECT_THAT(log, ElementsAre("first:A", "second:A", "third:A"));

    // Three requests make three uses: giving back two leaves one, and only the last release
    // empties the entry.
    AssetManager::ReleaseAssetInstances("test/recordA", 2);
    EXPECT_TRUE(Cached("test/recordA"));
    AssetManager::ReleaseAssetInstances("test/recordA", 1);
    EXPECT_FALSE(Cached("test/recordA"));
}

TEST_F(AssetCacheTest, AFailedLoadAnswersEveryoneAndCanBeAskedForAgain) {
    Request("test/late", "first");
    Request("test/late", "second");
    scene.Step(3);
    EXPECT_THAT(scene.TakeErrors(), ElementsAre("Failed to load asset: test/late, type: LevelRecord"));

    // A failure is not remembered: once the asset exists, a new request loads it, while the first
    // two keep their empty answers.
    Assets::Add("test/late", Assets::Get<LevelRecord>("test/recordB"));
    Request("test/late", "third");
    scene.Step(3);
    EXPECT_THAT(log, ElementsAre("first:-", "second:-", "third:B"));
}

TEST_F(AssetCacheTest, AMissingComponentSkipsOnlyTheFirstRequester) {
    for (const char* who : {"first", "second"}) {
        // Logs the requester's name when the template is empty. The asset exists but has no Light,
        // so the first requester gets no call at all and the second gets an empty template.
        const auto note = [this, who](Template<Light> light) { log.push_back(light ? "found" : who); };
        AssetManager::LoadTemplate<Light>("test/level", Action<Template<Light>>::Unowned(note), false);
    }
    scene.Step(3);
    EXPECT_THAT(log, ElementsAre("second"));
    EXPECT_THAT(scene.TakeErrors(), ElementsAre("Failed to load asset: test/level, type: Light"));
    EXPECT_FALSE(Cached("test/level"));
}

TEST_F(AssetCacheTest, UnloadingDuringALoadStillAnswersItsRequestersOnce) {
    Request("test/recordA", "first");
    Request("test/recordA", "second");
    // The pending load still finishes for those who wait, but its result is not kept afterwards.
    AssetManager::UnloadAsset("test/recordA");
    scene.Step(3);
    EXPECT_THAT(log, ElementsAre("first:A", "second:A"));
    EXPECT_FALSE(Cached("test/recordA"));
}

TEST_F(AssetCacheTest, AFailingRequesterDoesNotStrandTheOthers) {
    AssetManager::LoadAsset<LevelRecord>(
        "test/recordA", Action<Asset<LevelRecord>>::Unowned([] { throw std::runtime_error("oops"); }), false);
    Request("test/recordA", "second");
    scene.Step(3);
    EXPECT_THAT(log, ElementsAre("second:A"));
    EXPECT_THAT(scene.TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(AssetCacheTest, ALevelChangeReleasesOnlyWhatTheOldLevelAloneAskedFor) {
    Request("test/recordA", "both", true);
    Request("test/recordB", "old", true);
    Request("test/recordD", "lasting", false);
    scene.Step(3);
    // Marks what has been requested so far as the old level's. Record A is asked for again
    // afterwards and stays, B is not and goes, and D was not requested as dynamic, so level
    // changes leave it alone.
    AssetManager::UpdatePreviousLevelAssets();
    Request("test/recordA", "both", true);
    AssetManager::UnloadUnusedAssets();
    EXPECT_TRUE(Cached("test/recordA"));
    EXPECT_FALSE(Cached("test/recordB"));
    EXPECT_TRUE(Cached("test/recordD"));
}

TEST_F(AssetCacheTest, AnEmptyKeyIsLoggedAndNeverAnswered) {
    Request("", "nobody");
    AssetManager::LoadSpriteAsset(AssetReference{});
    scene.Step(3);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(scene.TakeErrors(), ElementsAre("Failed to load asset: please provide a valid address",
                                                "Failed to load asset: please provide a valid asset reference "));
}

TEST_F(AssetCacheTest, TheIndicatorShowsADownloadUntilItIsDone) {
    const auto root = scene.Build(R"(
canvas: screen
LoadingIndicator: {}
AssetPackLoadTrigger: {address: test/level}
children: [{name: fillImage, image: solid}, {name: percentText, text: ""}]
)");
    const auto label = root->GetComponentInChildren<Text>();
    // The label starts hidden and is switched on within ActivateDownload itself, before any step
    // has run.
    EXPECT_FALSE(label->Enabled());
    root->GetComponent<AssetPackLoadTrigger>()->ActivateDownload();
    EXPECT_TRUE(label->Enabled());
    scene.Step(10);
    EXPECT_FALSE(label->Enabled());
    EXPECT_THAT(scene.TakeErrors(), ElementsAre("Activate Download"));

    // 12.5 percent is shown as 12, not 13. The value 0.125 is exact in binary, so no rounding
    // error in the input decides the result.
    LoadingIndicator::I->SetVisual(0.125f);
    EXPECT_EQ(label->PlainText(), "12");
}

}  // namespace
