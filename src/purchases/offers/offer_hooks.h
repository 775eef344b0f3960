#pragma once

#include <string>

#include "engine/scene/component.h"
#include "purchases/offers/special_offer_type.h"

/// Placed in a scene: its events queue the no-ads popup while advertisements are still shown.
class NoAdsCaller : public Component {
public:
    void ShowNoAds();
    void Describe(Fields& fields) override;
};

/// Placed in a scene: its events switch the single-resource offer on.
class SingleResourceOfferActivator : public Component {
public:
    void Activate();
    void Describe(Fields& fields) override;
};

/// Placed in a scene: its events unlock a regular offer of the shop, by name.
class RegularOfferUnlocker : public Component {
public:
    void UnlockOffer();
    void Describe(Fields& fields) override;

    std::string offerName;
};

/// Placed in a scene: names a special offer that its events point at. Calling it changes nothing.
class SpecialOfferCaller : public Component {
public:
    void ShowSpecialOffer();
    void Describe(Fields& fields) override;

    SpecialOfferType offerType = SpecialOfferType::None;
};
