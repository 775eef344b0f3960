#include "world/level/level_registry.h"

#include <gtest/gtest.h>

#include "support/test_scene.h"

namespace {

class Ticker : public LevelElement, public IUpdate {
public:
    int ExecutionOrder() const override { return order; }
    void OnUpdate(float, bool) override {
        *calls += Name();
        if (then) then();
    }

    int order = 0;
    std::string* calls = nullptr;
    std::function<void()> then;
};

class LevelPasses : public testing::Test {
protected:
    Ref<Ticker> Add(const char* name, int order) {
        const Ref<Ticker> ticker = SceneObject::Create(name)->AddComponent<Ticker>();
        ticker->order = order;
        ticker->calls = &_calls;
        registry.Add(ticker);
        return ticker;
    }

    std::string RunPass() {
        registry.updateElements.Run([](IUpdate& element) { element.OnUpdate(0, false); });
        return std::exchange(_calls, {});
    }

    TestScene scene;
    LevelRegistry registry;

private:
    std::string _calls;
};

}  // namespace

TEST_F(LevelPasses, RunByOrderAndAmongEqualsTheNewestFirst) {
    const Ref<Ticker> first = Add("A", 0);
    Add("B", 0);
    Add("C", -1);
    Add("D", 1);
    registry.Add(first);
    EXPECT_EQ(RunPass(), "CBAD");

    registry.Remove(first);
    registry.Add(first);
    EXPECT_EQ(RunPass(), "CABD");
}

TEST_F(LevelPasses, FinishWithTheRemovedButNotWithTheDestroyedOrTheNew) {
    const Ref<Ticker> first = Add("A", 0);
    const Ref<Ticker> removed = Add("R", 1);
    const Ref<Ticker> destroyed = Add("X", 2);
    first->then = [&] {
        registry.Remove(removed);
        DestroyNow(destroyed->GetObject());
        Add("N", 3);
    };
    EXPECT_EQ(RunPass(), "AR");
    first->then = nullptr;
    EXPECT_EQ(RunPass(), "AN");
}
