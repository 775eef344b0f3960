/*
 * Connects the entities of the repository to the event handler and turns a reached maximum into a
 * timed completion. Get subscribes on first use, and Clear takes the same four subscriptions off
 * again.
 */
#include "progression/achievements/library/achievement_system.h"

namespace Vornack::Achievements {

Shared<AchievementEntity> AchievementSystem::Get(const Asset<AchievementRecord>& record) {
    // Must be asked before the repository's Get, which lists the entity. Asked afterwards it would
    // be true for new entities too, and they would never be wired.
    const bool known = _repository->Contains(*record);
    Shared<AchievementEntity> entity = _repository->Get(record);
    if (known) return entity;
    auto* handler = _eventHandler.Get();
    entity->OnUpdated.Add(handler, &IAchievementEventHandler::InvokeOnUpdated);
    entity->OnMaxValueReached.Add(this, &AchievementSystem::OnMaxValueReached);
    entity->OnCompleted.Add(handler, &IAchievementEventHandler::InvokeOnCompleted);
    entity->OnClaimed.Add(handler, &IAchievementEventHandler::InvokeOnClaimed);
    return entity;
}

void AchievementSystem::OnMaxValueReached(AchievementEntity& entity) {
    entity.Complete(_timeProvider->Now());
}

void AchievementSystem::Clear() {
    auto* handler = _eventHandler.Get();
    // Unsubscribing comes first, because the cleared repository would have no entities left to go
    // through.
    for (const auto& entity : _repository->GetAll()) {
        entity->OnUpdated.Remove(handler, &IAchievementEventHandler::InvokeOnUpdated);
        entity->OnMaxValueReached.Remove(this, &AchievementSystem::OnMaxValueReached);
        entity->OnCompleted.Remove(handler, &IAchievementEventHandler::InvokeOnCompleted);
        entity->OnClaimed.Remove(handler, &IAchievementEventHandler::InvokeOnClaimed);
    }
    _repository->Clear();
}

}  // namespace Vornack::Achievements
