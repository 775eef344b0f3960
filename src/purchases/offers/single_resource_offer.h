#pragma once

#include <string>
#include <vector>

#include "shell/config/resource_info.h"
#include "ui/popups/pop_up.h"

class CanvasGroup;
class CustomButton;
class Image;
class ResourceOfferObject;
class SpecialOfferData;
class Text;

/// The HUD button that keeps a declined single-resource offer reachable, with the icon of the missing resource.
class SingleResourceOfferButton : public Component {
public:
    /// Each time the HUD opens.
    void Setup();
    void Show();
    void Hide();
    void SetResource();
    void OpenPopUp();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    Ref<CanvasGroup> canvas;
    Ref<Image> resourceIcon;
    Ref<CustomButton> customButton;
};

/// Offers the resource that the player lacks, a minute's worth of the planet's output times the offer's multiplier,
/// together with the planet's single-resource pack.
class SingleResourceOfferPopUp : public PopUp {
public:
    using PopUp::Initialize;
    /// Before each opening.
    void Initialize(Asset<SpecialOfferData> offerData);
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void BuyButton();
    void BackButton();

    /// The missing resource and its amount.
    const ResourceInfo& GetResourceInfo() const { return _resourceInfo; }
    /// The grant of a completed purchase; the popup need not be open.
    static void AddResource(const ResourceInfo& resourceInfo, const SpecialOfferData& offer);
    static void GrantPurchase(const std::string& productId, const Asset<SpecialOfferData>& offer,
                              const ResourceInfo& resourceInfo);

    void Describe(Fields& fields) override;

private:
    /// Keeps what a press pays in the game save's "sro" until the store answers.
    static void NoteRecord(const SpecialOfferData& offer, const ResourceInfo& resourceInfo);
    void SetupResource();
    void OnPurhaseCompleted(const std::string& id);
    void OnPurhaseFailed(const std::string& id);
    void OnPurhaseDeferred(const std::string& id);

    Ref<Text> title;
    std::vector<Ref<ResourceOfferObject>> resourceObjects;
    Ref<Text> priceLabel;

    Asset<SpecialOfferData> _offerData;
    ResourceInfo _resourceInfo;
    bool _purchaseDeferred = false;
};
