/*
 * Declares a popup that sells two passes; its instance methods fill and lay out the panel, while
 * the purchase callbacks are static and reach the popup through the popup manager.
 */
#pragma once

#include <string>

#include "foundation/animation/orientation.h"
#include "ui/orientation/rect_transform_data.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up.h"

class Image;
class RectTransform;
class SceneObject;
class Text;
struct EventReward;
namespace Qivra::UI::Elements {
class TemplatePreview;
}

/// Sells the premium and the golden pass of the running event, with what the premium track offers.
class SeasonEventPassPurchasePopup : public PopUp, public UI::OrientationSwitch::IOrientationListener {
public:
    // Used to look up the prices on the buttons; the purchases themselves name the pass by
    // EventPassType.
    static constexpr char PremiumId[] = "oravine.eventpass";
    static constexpr char GoldenId[] = "oravine.eventpassplus";

    void Open(bool onTop, int orderInLayer) override;
    void PurchasePremium();
    void PurchaseGolden();
    void CloseButton() { Close(); }
    void Close() override;
    /// Lays the content out for the orientation, with or without the premium panel.
    virtual void OnOrientationChanged(Screen::Orientation orientation) override;

    void Describe(Fields& fields) override;

private:
    void SetupPreview();
    void SetContentRectTransformData(const RectTransformData& record);
    void LoadSkinData();
    // fellBack tells that the reward is already the substitute, so no second one is sought.
    void LoadPetData(const EventReward* reward, bool fellBack);
    void LoadCurrencyData();
    static void OnPremiumPurchased(const std::string& productId);
    static void OnGoldenPurchased(const std::string& productId);
    static void OnPurchasedClose();

    Ref<Qivra::UI::Elements::TemplatePreview> preview;
    Ref<SceneObject> premiumPanel;
    Ref<Text> premiumButtonPriceText, goldenButtonPriceText;
    Ref<Text> skinText, petText, currencyText;
    Ref<Image> skinIcon, petIcon, currencyIcon;
    // Shown in the preview with the offset, rotation and scale held in the orientation field
    // below.
    Template<SceneObject> owlTemplate;
    Orientation orientation;
    Ref<RectTransform> content;
    // Four layouts for the content, picked by screen orientation and by whether the player owns
    // premium.
    RectTransformData portraitWithPremiumContentRectTransformData, portraitContentRectTransformData;
    RectTransformData landscapeWithPremiumContentRectTransformData, landscapeContentRectTransformData;
};
