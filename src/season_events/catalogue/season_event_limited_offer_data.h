#pragma once

#include <string>

#include "foundation/animation/orientation.h"
#include "purchases/offers/iap_offer_data.h"

class SceneObject;
template <class T>
class Template;

/// The limited pass offer's record: its store product comes from the catalogue's limited-offer family.
class SeasonEventLimitedOfferData : public IAPOfferData {
public:
    void GetOfferSprite(Action<Asset<Sprite>> callback) const override { callback(nullptr); }
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override { callback({}); }
    void GetPriceString(Action<std::string> callback) const override;
    bool IsRewardEligible() const override;
    const Orientation& CharacterPreviewOrientation() const { return characterPreviewOrientation; }
    /// Loads "OfferPreviews/" + `characterPreviewAddress` + ".prefab".
    void GetCharacterPreviewTemplate(Action<Template<SceneObject>> callback) const;

    void Describe(Fields& fields) override;

    std::string characterPreviewAddress;  ///< The preview template under "OfferPreviews/".
    Orientation characterPreviewOrientation;
};
