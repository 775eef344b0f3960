/*
 * Ties the timer supervisor's pause and resume to application and advertisement events. Initialize
 * and Teardown walk the same two event lists, so an event added to a list is both subscribed and
 * released without further changes. The handlers test the satellite's connection at every event
 * and pass the call on only while it is connected.
 */
#include "foundation/clock/suspend_supervisor_service.h"

#include <array>

#include "engine/data/type_registry.h"
#include "foundation/clock/satellite.h"
#include "foundation/clock/supervisor.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

namespace Qivra::Clockwork {
namespace {

// The application's return pauses too: the clock's new sync is what resumes the timers.
std::array<SceneEvent<>*, 3> PausingEvents() {
    return {&EventManager::Events.OnAppUnPaused, &Remotes::OnRewardedCalled, &Remotes::OnInterstitialCalled};
}

std::array<SceneEvent<>*, 3> ResumingEvents() {
    return {&EventManager::Events.OnGameUnPaused, &Remotes::OnRewardedClosed, &Remotes::OnInterstitialClosed};
}

}  // namespace

REGISTER_COMPONENT(SuspendSupervisorService);

void SuspendSupervisorService::Initialize() {
    for (SceneEvent<>* event : PausingEvents()) event->Add(this, &SuspendSupervisorService::PauseAll);
    for (SceneEvent<>* event : ResumingEvents()) event->Add(this, &SuspendSupervisorService::ResumeAll);
}

void SuspendSupervisorService::PauseAll() {
    if (GameManager::I->satellite->Connected()) GameManager::I->supervisor->PauseAll();
}

void SuspendSupervisorService::ResumeAll() {
    if (GameManager::I->satellite->Connected()) GameManager::I->supervisor->ResumeAll();
}

// The events do not belong to this component, so its handlers are taken off, by owner, when it
// goes.
void SuspendSupervisorService::Teardown() {
    for (SceneEvent<>* event : PausingEvents()) event->RemoveOwner(this);
    for (SceneEvent<>* event : ResumingEvents()) event->RemoveOwner(this);
}

}  // namespace Qivra::Clockwork
