/*
 * Ties a scene object to one VIP benefit and carries what is needed to show its model: the
 * preview, the placement and the listeners. Other code reads these through const getters.
 */
#pragma once

#include "engine/scene/component.h"
#include "foundation/animation/orientation.h"
#include "purchases/popups/vip_offer_pop_up.h"

class Text;
namespace UI::OrientationSwitch {
class RectTransformOrientationListener;
}
namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace Qivra::UI::Elements {

/// The 3D preview of one VIP benefit: the VIP offer popup loads its model here, at this placement.
class PreviewID : public Component {
public:
    VIPOfferPopUp::VipOffersId PreviewId() const { return previewId; }
    // This getter and the two below return references to members, valid only while the component
    // lives.
    const Ref<TemplatePreview>& CurrentTemplatePreview() const { return currentTemplatePreview; }
    const Orientation& PreviewOrientation() const { return previewOrientation; }
    const std::vector<Ref<::UI::OrientationSwitch::RectTransformOrientationListener>>& RectOrientationListeners()
        const {
        return rectOrientationListeners;
    }

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;

    VIPOfferPopUp::VipOffersId previewId = VIPOfferPopUp::VipOffersId::NoAds;
    Ref<TemplatePreview> currentTemplatePreview;
    // A starting value, used until the described field brings another.
    Orientation previewOrientation{Vector3(0, -3, 0), Vector3(0), Vector3(2.2f)};
    Ref<Text> description;
    std::vector<Ref<::UI::OrientationSwitch::RectTransformOrientationListener>> rectOrientationListeners;

    // Set once the description has been written, so that it is localized a single time.
    bool _described = false;
};

}  // namespace Qivra::UI::Elements
