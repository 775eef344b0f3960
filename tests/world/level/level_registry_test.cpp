#include "world/level/level_registry.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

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
    std::string calls;

private:
    std::string& _calls = calls;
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

TEST_F(LevelPasses, ARemovalTakesOutThatMemberAloneWhereverItStandsAmongItsOrder) {
    std::map<std::string, Ref<Ticker>> tickers;
    for (const auto& [name, order] : {std::pair{"A", 0}, {"B", 0}, {"C", 0}, {"D", 1}, {"E", 1}, {"F", -1}}) {
        tickers[name] = Add(name, order);
    }
    EXPECT_EQ(RunPass(), "FCBAED");
    for (const auto& [removed, left] :
         {std::pair{"B", "FCAED"}, {"E", "FCAD"}, {"F", "CAD"}, {"A", "CD"}, {"D", "C"}, {"C", ""}}) {
        registry.Remove(tickers[removed]);
        EXPECT_EQ(RunPass(), left) << "without " << removed;
    }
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

TEST_F(LevelPasses, PassOverRestingMembersInTheirPlaceUntilTheyWake) {
    const Ref<Ticker> first = Add("A", 0);
    const Ref<Ticker> resting = Add("R", 1);
    Add("C", 2);
    registry.updateElements.Rest(resting->GetLifetime());
    EXPECT_EQ(RunPass(), "AC");

    // Woken by one that runs before it, it runs in the same pass, in its own place.
    first->then = [&] { registry.updateElements.Wake(resting->GetLifetime()); };
    EXPECT_EQ(RunPass(), "ARC");

    // Woken by one that comes after it, it waits for the next pass; leaving and joining again wakes it too.
    first->then = nullptr;
    registry.updateElements.Rest(resting->GetLifetime());
    resting->then = [] { ADD_FAILURE() << "called while resting"; };
    EXPECT_EQ(RunPass(), "AC");
    resting->then = nullptr;
    registry.Remove(resting);
    registry.Add(resting);
    EXPECT_EQ(RunPass(), "ARC");
}

TEST_F(LevelPasses, RestUntilTheMeasureReachesTheirValue) {
    Add("A", 0);
    const Ref<Ticker> resting = Add("R", 1);
    registry.updateElements.Rest(resting->GetLifetime(), 5.0);
    double travel = 0;
    const auto run = [&] {
        registry.updateElements.Run([](IUpdate& element) { element.OnUpdate(0, false); }, travel);
        return std::exchange(calls, {});
    };
    EXPECT_EQ(run(), "A");
    travel = 4.999;
    EXPECT_EQ(run(), "A");
    EXPECT_TRUE(registry.updateElements.Resting(resting->GetLifetime(), travel));
    travel = 5;
    EXPECT_EQ(run(), "AR");
    EXPECT_FALSE(registry.updateElements.Resting(resting->GetLifetime(), travel));
}

TEST_F(LevelPasses, SlotsOfRemovedMembersDoNotPassTheirRestOn) {
    const Ref<Ticker> first = Add("A", 0);
    const Ref<Ticker> removed = Add("R", 1);
    Ref<Ticker> added;
    first->then = [&] {
        registry.updateElements.Rest(removed->GetLifetime());
        registry.Remove(removed);
        added = Add("N", 2);
        registry.updateElements.Rest(added->GetLifetime());
    };
    // The removed member, which the running pass still holds, runs as it would have; the new one joins after.
    EXPECT_EQ(RunPass(), "AR");
    first->then = nullptr;
    EXPECT_EQ(RunPass(), "A");
    registry.updateElements.Wake(added->GetLifetime());
    EXPECT_EQ(RunPass(), "AN");
}

// A run goes through the places of the awake only while no rest changes and the measure stays short of every value
// that a member rests until; what a member does to the others within the run counts at their turn.
TEST_F(LevelPasses, RestsAndTheMeasureChangedWithinARunCountAtTheTurnOfThoseAfter) {
    const Ref<Ticker> first = Add("A", 0);
    const Ref<Ticker> later = Add("L", 1);
    const Ref<Ticker> waiting = Add("W", 2);
    Add("Z", 3);
    registry.updateElements.Rest(waiting->GetLifetime(), 5.0);
    double travel = 0;
    const auto run = [&] {
        registry.updateElements.Run([](IUpdate& element) { element.OnUpdate(0, false); }, travel);
        return std::exchange(calls, {});
    };
    EXPECT_EQ(run(), "ALZ");
    EXPECT_EQ(run(), "ALZ");

    first->then = [&] { registry.updateElements.Rest(later->GetLifetime()); };
    EXPECT_EQ(run(), "AZ");
    first->then = [&] { travel = 5; };
    EXPECT_EQ(run(), "AWZ");
    first->then = [&] {
        travel = 0;
        registry.updateElements.Wake(later->GetLifetime());
    };
    EXPECT_EQ(run(), "ALZ");
    first->then = nullptr;
    EXPECT_EQ(run(), "ALZ");
    travel = 7;
    EXPECT_EQ(run(), "ALWZ");
}

// A run within a run goes over the members at its own start and leaves the outer run its own: the outer one still
// calls the member removed within it, and the rest in their places.
TEST_F(LevelPasses, ARunWithinARunLeavesTheOuterRunItsMembers) {
    const Ref<Ticker> first = Add("A", 0);
    const Ref<Ticker> removed = Add("B", 1);
    Add("C", 2);
    Add("D", 3);
    EXPECT_EQ(RunPass(), "ABCD");
    bool inner = false;
    first->then = [&] {
        if (std::exchange(inner, true)) return;
        registry.Remove(removed);
        calls += "(";
        registry.updateElements.Run([](IUpdate& element) { element.OnUpdate(0, false); });
        calls += ")";
    };
    EXPECT_EQ(RunPass(), "A(ACD)BCD");
    first->then = nullptr;
    EXPECT_EQ(RunPass(), "ACD");
}

// A member's call may throw out of the run, to the level's hook, which logs it and plays on; the run ends all the same,
// and the next ones go through their own members and places as before, the member removed in it no longer called.
TEST_F(LevelPasses, ARunLeftByAThrowEndsAllTheSame) {
    const Ref<Ticker> first = Add("A", 0);
    const Ref<Ticker> removed = Add("B", 1);
    const Ref<Ticker> resting = Add("R", 2);
    Add("C", 3);
    registry.updateElements.Rest(resting->GetLifetime());
    first->then = [&] {
        registry.Remove(removed);
        throw std::runtime_error("a member's call threw");
    };
    EXPECT_THROW(RunPass(), std::runtime_error);
    EXPECT_FALSE(registry.updateElements.Running());
    calls.clear();

    first->then = nullptr;
    EXPECT_EQ(RunPass(), "AC");
    registry.updateElements.Wake(resting->GetLifetime());
    EXPECT_EQ(RunPass(), "ARC");
}
