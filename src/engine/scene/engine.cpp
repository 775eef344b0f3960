/*
 * Drives a frame by alternating component passes, module functions and routine resumption in a
 * fixed order, so that a stage works on what the earlier ones left. Modules register their
 * functions per phase through `FrameHook`; these sit beside the pause, focus and quit flags in one
 * process-wide `Loop`.
 */
#include "engine/scene/engine.h"

#include <map>

#include "engine/core/immortal.h"
#include "engine/core/routine_run.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/scene_graph.h"

namespace {

using Hook = Component::Hook;
using Moment = RoutineRun::Moment;

struct Loop {
    std::map<FramePhase, std::vector<void (*)()>> hooks;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
};

void Run(FramePhase phase) {
    for (const auto function : ProcessWide<Loop>().hooks[phase]) Guarded("The frame loop", function);
}

}  // namespace

FrameHook::FrameHook(FramePhase phase, void (*function)()) {
    // Functions of one phase run in the order of registration. For static constants in different
    // source files the language leaves that order open, so they must not rely on it.
    ProcessWide<Loop>().hooks[phase].push_back(function);
}

void Engine::Step(double realSeconds) {
    Time::BeginFrame(realSeconds);
    MainThread::RunQueued();
    Run(FramePhase::Input);
    SceneGraph::FinishSceneLoads();
    SceneGraph::StartComponents();

    // A frame may hold several physics steps or none, so once-per-frame work belongs outside this
    // loop.
    while (Time::NextPhysicsStep()) {
        SceneGraph::RunPass(Hook::PhysicsStep);
        Run(FramePhase::Physics);
        RoutineRun::ResumeAll(Moment::PhysicsStep);
    }

    Run(FramePhase::Pointer);
    SceneGraph::RunPass(Hook::Frame);
    RoutineRun::ResumeAll(Moment::Frame);
    Run(FramePhase::Animation);
    SceneGraph::RunPass(Hook::LateFrame);
    for (FramePhase phase :
         {FramePhase::Tweens, FramePhase::Layout, FramePhase::Effects, FramePhase::Audio, FramePhase::Render}) {
        Run(phase);
    }

    RoutineRun::ResumeAll(Moment::EndOfFrame);
    SceneGraph::DestroyScheduled();
    SceneGraph::FreeDestroyed();
}

void Engine::SetPaused(bool paused) {
    // Only a change is passed on: a second `SetPaused(true)` in a row notifies nobody.
    if (std::exchange(ProcessWide<Loop>().paused, paused) != paused) SceneGraph::NotifyPause(paused);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(ProcessWide<Loop>().focused, focused) != focused) SceneGraph::NotifyFocus(focused);
}

void Engine::RequestQuit() {
    ProcessWide<Loop>().quitRequested = true;
}

bool Engine::QuitRequested() {
    return ProcessWide<Loop>().quitRequested;
}

void Engine::Shutdown() {
    SceneGraph::NotifyQuit();
    SceneGraph::UnloadAllScenes();
    RoutineRun::StopAll();
    MainThread::Drain();
    SceneGraph::FreeDestroyed();
    Run(FramePhase::Shutdown);
    Time::Reset();

    Loop& loop = ProcessWide<Loop>();
    // The hooks are carried over because static `FrameHook` constants register only once per
    // process; the flags return to their defaults.
    loop = {std::move(loop.hooks)};
}
