/*
 * Declares a button that can play one of three roles. A setup chooses the role and stores the data
 * for it, and a press reads both back, so the look and the action come from the same call.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "travel/hub/hub_portal_data.h"

class GraphicMaterial;
class Image;
class InfoPopup;
class RectTransform;
class Text;

/// One button of a hub portal's ring. Place it before setting it up: its labels and pointer follow its place.
class HubPortalButton : public Component {
public:
    void SetPosition(Vector2 anchoredPosition);
    void Setup(const HubPortalData& destination, bool activated);
    void Setup(const DynamicPortalData& entry);
    void SetupAsReturn(const PortalButtonData& buttonData);
    void TeleportButtonPressed();

    bool PortalActivated() const { return _portalActivated; }

    void Describe(Fields& fields) override;

private:
    // Names the journey a press makes; each setup sets its own.
    enum class Role { Hub, Dynamic, Return };

    void Show(Role role, const PortalButtonData& buttonData, bool activated);
    void PlaceLabels();
    void AimPointer();
    void TeleportWithinHub();
    void TravelHome();
    void TravelBack();

    Ref<RectTransform> rectTransform;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<InfoPopup> infoPopup;
    Ref<Transform> pointerHolder;
    Ref<RectTransform> lockRectTransform;
    Ref<RectTransform> pointerRectTransform;
    // The title gets one of these two points and the lock the other, depending on the button's
    // height.
    Ref<RectTransform> topLabelPoint;
    Ref<RectTransform> bottomLabelPoint;
    Color activeTextColor;
    Color disabledTextColor;
    Asset<GraphicMaterial> overlayMaterial;
    Asset<GraphicMaterial> grayscaleOverlayMaterial;

    Role _role = Role::Hub;
    // Read only in the Hub role, as _dynamicPortalData is only in the Dynamic one; a return button
    // uses neither.
    HubPortalData _portalData;
    DynamicPortalData _dynamicPortalData;
    bool _portalActivated = false;
};
