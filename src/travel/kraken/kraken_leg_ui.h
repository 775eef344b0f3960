#pragma once

#include "engine/scene/component.h"
#include "foundation/utilities/toggling.h"

class Animator;
class Canvas;
class Image;
class KrakenLeg;

/// A tentacle's health bar. It appears at the first hit and stays.
class KrakenLegUI : public Component {
public:
    void Initialize(Ref<KrakenLeg> krakenLeg);
    void OnLateStep(float deltaTime);
    void ToggleHealthBar(bool enable, Toggling how);
    void SetHealth(float amount);
    void OnCut();

    bool HealthBarEnabled() const { return _healthBarEnabled; }

    void Describe(Fields& fields) override;

private:
    Ref<Canvas> canvas;
    Ref<Animator> animator;
    Ref<Image> healthBarFill;

    Ref<KrakenLeg> _krakenLeg;
    float _healthCurrent = 0;  ///< As shown.
    bool _healthBarEnabled = false;
};
