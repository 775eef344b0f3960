/*
 * Checks a clock that takes its time from a server and the timers that run on it. Boot builds the
 * routine manager, the satellite and the supervisor anew, and the satellite's request then waits
 * in the network until a test answers it. The device clock is simulated and moves apart from the
 * scene, so minutes can pass within a few frames. Timers are created through the supervisor once
 * an answer has given the satellite a time.
 */
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/scene/engine.h"
#include "foundation/clock/routine_manager.h"
#include "foundation/clock/satellite.h"
#include "foundation/clock/supervisor.h"
#include "foundation/clock/timer_repository.h"
#include "foundation/clock/trelkit_date_time_provider.h"
#include "support/test_scene.h"
#include "support/test_services.h"

namespace {

using namespace Vornack::Clockwork;
using namespace Vornack::Clockwork::Timers;
using Outcome = Platform::RuntimeResponse::Outcome;

// The two clocks start years apart, so the year of a result tells which of them it came from.
const DateTime DEVICE_START(2020, 1, 1);
const DateTime SERVER_START(2026, 5, 1, 12, 0, 0);

/// A network whose requests wait until the test answers them.
struct HeldNetwork : Platform::RuntimeEndpoint {
    bool Reachable() const override { return reachable; }
    // Answered requests stay in the list, so its size counts all requests since the test began.
    void Request(Platform::RuntimeAuthorization, Action<Platform::RuntimeResponse> onDone) override {
        requests.push_back(std::move(onDone));
    }

    bool reachable = true;
    std::vector<Action<Platform::RuntimeResponse>> requests;
};

class Clock : public testing::Test, public Tracked {
protected:
    Clock() {
        // The clock must be simulated before Boot, which already steps the scene.
        DeviceClock::Simulate(DEVICE_START);
        Boot();
    }
    ~Clock() override { DeviceClock::UseSystemClock(); }

    void Boot(const std::vector<Shared<Timer>>& timers = {}) {
        DestroyNow(root);
        root = SceneObject::Create("clock");
        // The object stays inactive until Construct has handed both components what they depend
        // on. Activating it earlier would let them start without that.
        root->SetActive(false);
        const auto routines = root->AddComponent<RoutineManager>();
        satellite = root->AddComponent<Satellite>();
        supervisor = root->AddComponent<Supervisor>();
        satellite->Construct(routines, MakeShared<Qivra::Clockwork::TrelkitDateTimeProvider>());
        supervisor->Construct(satellite, routines, timers);
        root->SetActive(true);
        scene.Step();
    }

    void Answer(Platform::RuntimeResponse response) {
        // This answers the latest request, so there must have been one.
        network.requests.back()(std::move(response));
        scene.Step();
    }

    void AnswerWithServerTime() {
        // The server's time moves on by as much as the device's has since the start, so both run
        // at the same pace.
        const DateTime now = SERVER_START + (DateTime::UtcNow() - DEVICE_START);
        Answer({Outcome::Answered, 200, Format("{{\"timestamp\":{0}}}", now.ToUnixSeconds())});
    }

    void Pass(double seconds) {
        // The device clock jumps by the whole span, while the scene runs just 0.2 s to let the
        // timers notice.
        DeviceClock::Advance(TimeSpan::FromSeconds(seconds));
        scene.Advance(0.2s);
    }

    TestServices services;
    HeldNetwork network;
    // Members are built in the order of declaration and destroyed in reverse, so the services and
    // the network exist before the installation and outlast it.
    Platform::ServiceInstallation installation{
        {services.settings, services.device, services.preferences, services.vibrator, services.core, network,
         services.texts, services.analytics, services.advertisements, services.publisher, services.signIn,
         services.notifications, services.achievements, services.store}};
    TestScene scene;
    Ref<SceneObject> root;
    Ref<Satellite> satellite;
    Ref<Supervisor> supervisor;
};

TEST_F(Clock, EachKindOfAnswerHasItsOutcome) {
    // The timestamp 1777636800 is SERVER_START. A server error or a missing connection falls back
    // to the device's clock in 2020. A timeout, or an answer without a readable timestamp, leaves
    // no clock, and the time then reads as year 1.
    const struct {
        Platform::RuntimeResponse response;
        int year;  ///< 1 for an unavailable clock.
    } cases[] = {
        {{Outcome::Answered, 200, R"({"timestamp":1777636800,"country":"ES"})"}, 2026},
        {{Outcome::Answered, 500, ""}, 2020},
        {{Outcome::NoConnection}, 2020},
        {{Outcome::TimedOut}, 1},
        {{Outcome::Answered, 200, "<html>"}, 1},
        {{Outcome::Answered, 200, R"({"country":"ES"})"}, 1},
    };
    for (const auto& [response, year] : cases) {
        Boot();
        Answer(response);
        EXPECT_EQ(satellite->Time().Year(), year) << response.body;
        EXPECT_EQ(satellite->Available(), year != 1) << response.body;
    }
}

TEST_F(Clock, AnAnswerFromBeforeALostConnectionIsThrownAway) {
    network.reachable = false;
    scene.Step();
    network.reachable = true;
    scene.Step();
    ASSERT_EQ(network.requests.size(), 2u);
    // This belongs to the request from before the connection was lost. Had it counted, a server
    // error would have made the device's clock available.
    network.requests[0]({Outcome::Answered, 500, ""});
    scene.Step(2);
    EXPECT_FALSE(satellite->Available());
    AnswerWithServerTime();
    EXPECT_TRUE(satellite->Available());
}

TEST_F(Clock, TicksInRealTimeAndSurvivesAFailingListener) {
    int ticks = 0;
    satellite->OnHalfTick.Add(this, [&] {
        if (++ticks == 1) throw std::runtime_error("boom");
    });
    scene.AdvancePaused(1.7s);
    // Half ticks fall at 0.5, 1 and 1.5 s; the exception in the first does not keep the other two
    // away.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scene.TakeErrors().size(), 1u);
}

TEST_F(Clock, TimeInTheBackgroundCountsOnlyForTimersThatCannotPause) {
    AnswerWithServerTime();
    const auto pausable = supervisor->Create({{}, 60, TimerSettings::Pausable});
    const auto plain = supervisor->Create({{}, 60});
    Pass(15);
    Engine::SetPaused(true);
    const DateTime left = satellite->Time();
    Pass(100);
    Engine::SetPaused(false);
    Engine::SetFocused(true);
    // Coming back sends one request in addition to the one from Boot, although both the pause and
    // the focus changed. Until it is answered, the time stands where it was left.
    EXPECT_EQ(network.requests.size(), 2u);
    EXPECT_EQ(satellite->Time(), left);

    AnswerWithServerTime();
    scene.Step();
    EXPECT_TRUE(plain->Completed());
    EXPECT_NEAR(supervisor->GetProgress(pausable), 0.25, 0.01);
    EXPECT_NEAR(pausable->PauseDuration().TotalSeconds(), 100, 1);
    // 15 s had run before the pause; 40 skipped and 5 more passed make up the 60.
    supervisor->Skip(pausable, TimeSpan::FromSeconds(40));
    Pass(5);
    EXPECT_TRUE(pausable->Completed());
}

TEST_F(Clock, NothingCompletesOffline) {
    AnswerWithServerTime();
    const auto timer = supervisor->Create({{}, 60});
    network.reachable = false;
    // The 60 s run out while offline, but completion waits for the answer after the connection is
    // back.
    Pass(100);
    EXPECT_FALSE(timer->Completed());
    network.reachable = true;
    scene.Step();
    AnswerWithServerTime();
    scene.Step();
    EXPECT_TRUE(timer->Completed());
}

TEST_F(Clock, ListenersMayDisposeOfTimersAndTheWatcherStartsAgain) {
    AnswerWithServerTime();
    const auto first = supervisor->Create({TimerId{"first"}, 5});
    const auto dropped = supervisor->Create({TimerId{"dropped"}, 5});
    const auto last = supervisor->Create({TimerId{"last"}, 5});
    // All three timers fall due in the same pass. The first removes itself and its neighbour while
    // that pass is running, so `dropped` must not complete, yet `last` still must.
    first->OnCompleted.Add(this, [&] {
        supervisor->Dispose(first);
        supervisor->Dispose(TimerId{"dropped"});
    });
    last->OnCompleted.Add(this, [&] { supervisor->Dispose(last); });
    Pass(5);
    EXPECT_EQ(last->CompletedAt(), first->CompletedAt());
    EXPECT_FALSE(dropped->Completed());
    Pass(1);
    EXPECT_FALSE(root->GetComponent<RoutineManager>()->Exists("Supervisor/Watcher"));

    // The watcher's routine has ended with the last timer, so creating a new one has to start it
    // again. A timer without duration counts as full at once instead of dividing by zero.
    const auto instant = supervisor->Create({{}, 0});
    EXPECT_EQ(supervisor->GetProgress(instant), 1);
    scene.Step();
    EXPECT_TRUE(instant->Completed());
}

TEST_F(Clock, AStoredTimerIsCutToSecondsAndRunsOnAfterARestart) {
    const DateTime start = SERVER_START.AddSeconds(0.7);
    Timer timer({"kiln"}, start, start.AddSeconds(60), TimerSettings::Pausable);
    timer.Start(start);
    timer.Pause(start.AddSeconds(10));
    timer.Resume(start.AddSeconds(100.9));
    const auto record = StorageObjectExt::ToStorageObject(timer.ToSnapshot());
    EXPECT_EQ(record.startedAt, SERVER_START.ToUnixSeconds());
    // The 60 s and the pause of 90.9 s put the end 151.6 s after SERVER_START. Each moment is cut
    // to whole seconds by itself, which gives 151 - 0, and the pause becomes 90.
    EXPECT_EQ(record.completeAt - record.startTime, 151);
    EXPECT_EQ(record.pauseDuration, 90);
    // Moments that never came are stored as 0.
    EXPECT_EQ(record.pausedAt + record.completedAt + record.scheduledAt, 0);

    const auto restored = MakeShared<Timer>(StorageObjectExt::ToTimerSnapshot(record));
    Pass(140);
    Boot({restored});
    AnswerWithServerTime();
    // 140 of the 151 s passed before the restart.
    EXPECT_NEAR(supervisor->GetRemainingDuration(restored).TotalSeconds(), 11, 0.1);
    Pass(11);
    EXPECT_TRUE(restored->Completed());
}

TEST_F(Clock, AFailingListenerDoesNotStallLaterTimers) {
    AnswerWithServerTime();
    supervisor->Create({{}, 1})->OnCompleted.Add(this, [] { throw std::runtime_error("boom"); });
    const auto later = supervisor->Create({{}, 10});
    // This timer is not paused; resuming it must not keep it from completing.
    supervisor->Resume(later);
    Pass(2);
    Pass(10);
    EXPECT_TRUE(later->Completed());
    EXPECT_EQ(scene.TakeErrors().size(), 1u);
}

}  // namespace
