#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "purchases/offers/offer_types.h"

class Image;
class Sprite;
class Text;
struct LimitedOfferData;
struct LimitedOfferDataCollection;
struct OfferRibbons;

/// Placed in a scene: its scene events call an offer into a slot of the HUD's limited-offer buttons.
class LimitedOfferButtonCaller : public Component {
public:
    /// `offerTypeId` is an `IAPType`; `seconds` of 0 or less calls an offer without a time limit.
    void ShowLimitedOfferButton(int offerTypeId, int offerId, int seconds);

    void Describe(Fields& fields) override;
};

class LimitedOfferButtonActivator;

/// One HUD button that advertises the store offer of its slot, with a countdown for a timed one.
class LimitedOfferButton : public Component {
public:
    static constexpr float LABEL_SWITCH_COOLDOWN = 5.0f;  ///< Seconds of game time.

    void Initialize(Ref<LimitedOfferButtonActivator> activator, int index);
    /// False when the button ended at once: its offer cannot be shown.
    bool Setup(IAPType offerType, int id);
    void Appear();
    void Disable(bool instant);
    void OnButtonPressed();
    void CheckAvailability();
    void RefreshLabel();
    void SwitchLabel(bool instant);

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    LimitedOfferData& Slot() const;
    void SetRibbon(const Asset<Sprite>& sprite);
    void SetIcon(const Asset<Sprite>& sprite);
    void QueuePopUp(int popUpType, int order);
    void LerpLabelAlpha(Ref<Text> text, float startAlpha, float endAlpha, bool hide);
    bool SetupFamily(IAPType offerType, int id);
    /// Each answers false when the offer that the slot names does not exist.
    bool SetupSpecialOffer(IAPType offerType, int id, const OfferRibbons& ribbons);
    bool SetupComboOffer(int id, const OfferRibbons& ribbons);
    bool SetupPrestigePassOffer(int id, const OfferRibbons& ribbons);
    bool SetupHomePlanetOffer(int id, const OfferRibbons& ribbons);

    Ref<Image> icon;
    Ref<Image> ribbon;
    Ref<Text> label;
    Ref<Text> timerLabel;
    Curve appearCurve;
    Curve hideCurve;

    bool _enabled = true;
    bool _refreshable = false;
    bool _showTimer = false;
    int _index = 0;
    int _offerId = 0;
    float _nextLabelSwitchTime = 0;  ///< Game time.
    IAPType _offerType = IAPType::NoAds;
    Ref<LimitedOfferButtonActivator> _activator;
    Action<> _buttonAction;
    LimitedOfferType _currentOfferType = LimitedOfferType::Default;
    /// Bumped by every `Setup`, so that an icon loaded for an earlier offer is dropped.
    int _setupCount = 0;
    ProcessHandle _scaleProcess{"LimitedOfferButton/Scale"};
    ProcessHandle _labelFade{"LimitedOfferButton/Label"};
    ProcessHandle _timerFade{"LimitedOfferButton/Timer"};
};

/// The ribbons of the limited-offer buttons, by offer family.
struct OfferRibbons {
    void Describe(Fields& fields);

    Asset<Sprite> resourceRibbon, currencyRibbon, specialRibbon, equipmentRibbon;
};

/// The HUD's four limited-offer buttons and their slots, which the game save keeps four per kind of planet.
class LimitedOfferButtonActivator : public Component {
public:
    void Initialize();
    /// Each time the HUD opens.
    void Refresh();
    /// Every frame of the HUD.
    void OnUpdate();
    void LimitedOfferListener(IAPType iapType, int id, int seconds, LimitedOfferType offerType);

    static bool IsOfferAvailable(IAPType iapType, int id, LimitedOfferType offerType);
    static bool IsAlreadyAdded(IAPType iapType, int id, LimitedOfferType offerType);
    static std::vector<LimitedOfferData>& GetOffers(LimitedOfferType offerType);
    static LimitedOfferData& GetOfferDataSave(int index, LimitedOfferType offerType);
    /// The slot that a call may take, or -1.
    static int HaveAvailableButton(LimitedOfferType offerType);
    static int AvailableByPriorityButton(int seconds, LimitedOfferType offerType);
    static int GetOldestOfferIndex(LimitedOfferType offerType);
    void RemoveExpiredOffers();
    /// The kind of the loaded planet.
    static LimitedOfferType PlanetOfferType();

    LimitedOfferType CurrentPlanetOfferType() const { return _currentPlanetOfferType; }
    const OfferRibbons& GetOfferRibbons() const { return offerRibbons; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    std::vector<Ref<LimitedOfferButton>> limitedOfferButtons;
    OfferRibbons offerRibbons;
    bool _initialized = false;
    LimitedOfferType _currentPlanetOfferType = LimitedOfferType::Default;
};
