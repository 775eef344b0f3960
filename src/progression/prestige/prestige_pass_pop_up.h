#pragma once

#include <string>

#include "progression/prestige/prestige_types.h"
#include "ui/popups/pop_up.h"

class Text;
namespace Qivra::UI::Elements {
class Preview;
}

namespace Qivra::Prestige {

/// Sells the prestige pass, which opens the paid side of the prestige track: a model of the pass, its price and a buy
/// button.
class PrestigePassPopUp : public PopUp {
public:
    /// By whoever opened it, once it has loaded.
    void Setup(PrestigePassType passType);
    void BuyButton();
    void OnSuccess(const std::string& productId);
    void Close() override;

    PrestigePassType PassType() const { return _prestigePassType; }

    void Describe(Fields& fields) override;

private:
    void SetupPreview();

    Ref<Text> priceText;
    Ref<Qivra::UI::Elements::Preview> preview;
    std::string previewOwlAddress;  ///< The model shown in the preview.

    PrestigePassType _prestigePassType = PrestigePassType::None;
};

}  // namespace Qivra::Prestige
