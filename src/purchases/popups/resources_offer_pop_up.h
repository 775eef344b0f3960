#pragma once

#include <string>
#include <vector>

#include "ui/popups/pop_up.h"

class Image;
class Offer;
class ResourceOfferObject;
class SpecialOfferData;
class Sprite;
class Text;
class ResourcesOfferPopUp;

/// One of the packs to choose from in the resources-choice popup, beside its main pack.
class ResourcesOfferItem : public Component {
public:
    void Setup(Asset<SpecialOfferData> offerData, Ref<ResourcesOfferPopUp> offerPopUp);
    void BuyButton();

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<ResourceOfferObject>> resourceObjects;
    Ref<Text> priceLabel;

    Asset<SpecialOfferData> _currentActiveOffer;
    Ref<ResourcesOfferPopUp> _offerPopUp;
};

/// A stand's choice of resource packs: its main pack and the alternatives, one of which the player buys.
class ResourcesOfferPopUp : public PopUp {
public:
    using PopUp::Initialize;
    /// The first offer is the main pack; `offerObject` is the stand that opened the popup.
    void Initialize(std::vector<Asset<SpecialOfferData>> offerDatas, Ref<Offer> offerObject);
    void Open(bool onTop, int orderInLayer) override;
    void BuyButton();
    void BackButton();
    /// Buys one of the packs; the grant is noted now and runs once, whenever the store answers.
    void Buy(const Asset<SpecialOfferData>& offer);
    /// What a purchase of a pack grants. The main pack of a timed stand ends with it.
    static int GrantOffer(const Asset<SpecialOfferData>& offer, bool mainPack);

    void Describe(Fields& fields) override;

private:
    void SetupOfferTypes();
    void Success(const std::string& id);

    Ref<Text> title;
    std::vector<Ref<ResourcesOfferItem>> resourceItems;
    std::vector<Ref<ResourceOfferObject>> resourceObjects;
    Ref<Text> priceLabel;
    Ref<Image> ribbon;

    std::vector<Asset<SpecialOfferData>> _offerDatas;
    Asset<SpecialOfferData> _currenActiveOffer;
    Ref<Offer> _offerObject;
    std::string _purchaseId;
    int _purchaseTickets = 0;
    Asset<SpecialOfferData> _purchaseOffer;  ///< The pack whose purchase is under way.
};
