#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/animation/orientation.h"
#include "purchases/offers/iap_offer_data.h"
#include "purchases/offers/offer_types.h"

class CharacterData;
class SceneObject;
template <class T>
class Template;

namespace Data::IAP {

/// A pack of character skins sold together.
class ComboOfferData : public IAPOfferData {
public:
    void GetOfferSprite(Action<Asset<Sprite>> callback) const override;
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override;
    void GetPriceString(Action<std::string> callback) const override;
    /// Not bought yet, and one of its characters at least not owned.
    bool IsRewardEligible() const override;
    /// Loads the preview "OfferPreviews/" + `previewAddress` + ".prefab".
    void GetPreviewTemplate(Action<Template<SceneObject>> callback) const;
    void Describe(Fields& fields) override;

    ComboOfferType type = ComboOfferType::None;
    std::vector<Asset<CharacterData>> characters;
    std::string title;
    std::string description;
    Asset<Sprite> offerSprite;
    std::string previewAddress;
    Asset<Sprite> previewValueSprite;
    Orientation previewOrientation;
};

}  // namespace Data::IAP
