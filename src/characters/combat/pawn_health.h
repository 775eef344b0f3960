#pragma once

#include "characters/combat/health_event.h"
#include "characters/pawn/pawn_component.h"

/// A character's health: it regenerates, fires thresholds and starts the death.
class PawnHealth : public PawnComponent {
public:
    void Initialize(Ref<Pawn> pawn) override;
    void Setup() override { SetFullHealth(); }
    void OnUpdate(float deltaTime) override;

    int HealthCurrent() const { return _healthCurrent; }
    int HealthFull() const { return _healthFull; }
    bool IsFullHealth() const { return _healthCurrent == _healthFull; }

    /// Below 1 the character dies. With `updateFull` the amount is the new full health too.
    virtual void SetHealth(int amount, AttackType attackType, Ref<Pawn> attacker, bool updateFull);
    void AddHealth(int amount, AttackType attackType = AttackType::None, Ref<Pawn> attacker = nullptr);
    /// Takes the full health from the attribute.
    void SetFullHealth();
    /// Follows a change of the attribute, but only at full health.
    void ResetHealth();

    bool RegenerationEnabled() const { return _regenerationEnabled; }
    void SetRegenerationEnabled(bool enabled) { _regenerationEnabled = enabled; }
    /// Game times: when regeneration starts, and when the bar of a healed character may hide.
    float HealthRegenerationTime() const { return _healthRegenerationTime; }
    float HealthRegeneratedTime() const { return _healthRegeneratedTime; }

    /// The thresholds that have not fired yet.
    const std::vector<HealthEvent>& HealthEvents() const { return _healthEvents; }
    void SetHealthEvents(std::vector<HealthEvent> events) { _healthEvents = std::move(events); }
    void ExecuteHealthEvents(int newHealth) { HealthEvent::FireReached(_healthEvents, newHealth, _healthFull); }

    void Describe(Fields& fields) override;

protected:
    int _healthCurrent = 0;
    int _healthFull = 0;

private:
    /// False when a listener killed the character.
    bool SurvivesHealthEvents(int newHealth);
    void HideFullHealthBar();

    float _healthRegeneratedTime = 0;   ///< Seconds of game time.
    float _healthRegenerationTime = 0;  ///< Seconds of game time.
    bool _regenerationEnabled = true;
    std::vector<HealthEvent> _healthEvents;
};
