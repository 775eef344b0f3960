#pragma once

#include "progression/achievements/library/achievement_repository.h"

namespace Vornack::Achievements {

/// Tells the host about completions and claims.
class IAchievementEventHandler {
public:
    using Listener = AchievementEntity::Event::Listener;

    virtual ~IAchievementEventHandler() = default;

    virtual void AddOnCompleted(Listener listener) = 0;
    virtual void RemoveOnCompleted(const Listener& listener) = 0;
    virtual void AddOnClaimed(Listener listener) = 0;
    virtual void RemoveOnClaimed(const Listener& listener) = 0;
    virtual void InvokeOnUpdated(AchievementEntity& entity) = 0;
    virtual void InvokeOnCompleted(AchievementEntity& entity) = 0;
    virtual void InvokeOnClaimed(AchievementEntity& entity) = 0;
};

/// Completions and claims go to their listeners. Updates have no way to subscribe, so they reach no one.
class AchievementEventHandler : public IAchievementEventHandler, public Tracked {
public:
    void AddOnCompleted(Listener listener) override { _onCompleted.Add(std::move(listener)); }
    void RemoveOnCompleted(const Listener& listener) override { _onCompleted.Remove(listener); }
    void AddOnClaimed(Listener listener) override { _onClaimed.Add(std::move(listener)); }
    void RemoveOnClaimed(const Listener& listener) override { _onClaimed.Remove(listener); }
    void InvokeOnUpdated(AchievementEntity& entity) override { _onUpdated.Raise(entity); }
    void InvokeOnCompleted(AchievementEntity& entity) override { _onCompleted.Raise(entity); }
    void InvokeOnClaimed(AchievementEntity& entity) override { _onClaimed.Raise(entity); }

private:
    AchievementEntity::Event _onUpdated;
    AchievementEntity::Event _onCompleted;
    AchievementEntity::Event _onClaimed;
};

/// The moment of a completion.
class IAchievementTimeProvider {
public:
    virtual ~IAchievementTimeProvider() = default;
    virtual DateTime Now() const = 0;
};

/// The device's clock in UTC, not the server's.
class AchievementTimeProvider : public IAchievementTimeProvider {
public:
    DateTime Now() const override { return DateTime::UtcNow(); }
};

class IAchievementSystem {
public:
    virtual ~IAchievementSystem() = default;

    virtual IAchievementRepository& Repository() const = 0;
    virtual IAchievementEventHandler& EventHandler() const = 0;
    /// The entity of a record, made, loaded and wired on first use.
    virtual Shared<AchievementEntity> Get(const Asset<AchievementRecord>& record) = 0;
    /// Unwires and forgets every entity.
    virtual void Clear() = 0;
};

/// Wires each entity to the event handler and completes it when it reaches its maximum.
class AchievementSystem : public IAchievementSystem, public Tracked {
public:
    AchievementSystem(Shared<IAchievementRepository> repository, Shared<IAchievementTimeProvider> timeProvider,
                      Shared<IAchievementEventHandler> eventHandler)
        : _repository(std::move(repository)),
          _timeProvider(std::move(timeProvider)),
          _eventHandler(std::move(eventHandler)) {}

    IAchievementRepository& Repository() const override { return *_repository; }
    IAchievementTimeProvider& TimeProvider() const { return *_timeProvider; }
    IAchievementEventHandler& EventHandler() const override { return *_eventHandler; }
    Shared<AchievementEntity> Get(const Asset<AchievementRecord>& record) override;
    void Clear() override;

private:
    void OnMaxValueReached(AchievementEntity& entity);

    Shared<IAchievementRepository> _repository;
    Shared<IAchievementTimeProvider> _timeProvider;
    Shared<IAchievementEventHandler> _eventHandler;
};

}  // namespace Vornack::Achievements
