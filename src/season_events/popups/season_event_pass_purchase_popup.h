#pragma once

#include <string>

#include "ui/popups/pop_up.h"

class Image;
class SceneObject;
class Text;
struct EventReward;

/// Sells the premium and the golden pass of the running event, with what the premium track offers.
class SeasonEventPassPurchasePopup : public PopUp {
public:
    static constexpr char PremiumId[] = "oravine.eventpass";
    static constexpr char GoldenId[] = "oravine.eventpassplus";

    void Open(bool onTop, int orderInLayer) override;
    void PurchasePremium();
    void PurchaseGolden();
    void CloseButton() { Close(); }

    void Describe(Fields& fields) override;

private:
    void LoadSkinData();
    void LoadPetData(const EventReward* reward, bool fellBack);
    void LoadCurrencyData();
    static void OnPremiumPurchased(const std::string& productId);
    static void OnGoldenPurchased(const std::string& productId);
    static void OnPurchasedClose();

    Ref<SceneObject> premiumPanel;
    Ref<Text> premiumButtonPriceText, goldenButtonPriceText;
    Ref<Text> skinText, petText, currencyText;
    Ref<Image> skinIcon, petIcon, currencyIcon;
};
