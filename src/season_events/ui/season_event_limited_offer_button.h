#pragma once

#include "engine/scene/component.h"

class Text;

namespace UI::Elements {

/// The HUD button of the limited pass offer, shown while the offer is available, with its time left.
class SeasonEventLimitedOfferButton : public Component {
public:
    void Initialize();
    void Setup();
    void OnUpdate();
    /// Its tap.
    void Button();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void TryShowPopUp();
    void OnPurchaseMade();

    Ref<Text> timerText;
    bool _listening = false;
};

}  // namespace UI::Elements
