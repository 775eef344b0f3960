#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/math/curve.h"
#include "foundation/processes/process_handle.h"
#include "purchases/stands/offer_ui.h"
#include "ui/core/pop_up_type.h"
#include "world/level/level_element.h"

class Animator;
class AnimatorEventHandler;
class Collider;
class GenericOfferRewardWorld;
class HomePlanetOfferData;
class SpecialOfferData;
class SpecialOfferRewardWorld;

/// A stand on a planet that sells an offer: coming close opens its popup, and after a purchase it opens and throws what
/// was bought at the player. A bought or ended offer offers tickets instead. A stand whose popup is the home offer's
/// sells home packs, and follows every purchase, wherever it was made.
class Offer : public LevelElement, public ILateStep, public IInteractable, public IOffer {
public:
    /// Within this distance the popup opens by itself; it opens again only after the player was beyond the rearm one.
    static constexpr float OPEN_DISTANCE_SQR = 3;
    static constexpr float REARM_DISTANCE_SQR = 5;

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;

    bool OfferBought() const override { return _offerBought; }
    bool OfferMultiple() const override { return offerMultiple; }
    std::string OfferTitle() const override;
    void ShowOffer() override;
    /// The show after a purchase through this stand: the popup has granted it already. `bought` is the pack bought
    /// when it may differ from the stand's own, as the alternatives of a resources-choice stand do.
    void Success(int ticketReward, const Asset<SpecialOfferData>& bought = nullptr);
    /// The same for a home pack; it throws what `bought` holds, whatever the stand offers by now.
    void Success(const Asset<HomePlanetOfferData>& bought);
    const Asset<SpecialOfferData>& OfferData() const { return offerData; }
    const Asset<HomePlanetOfferData>& HomeOfferData() const { return homeOfferData; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void Validate(std::vector<std::string>& problems) override;
    bool SellsHomeOffers() const { return offerPopup == PopUpType::HomePlanetOffer; }
    /// Bought, and sold only once.
    bool SoldOut() const { return _offerBought && !offerMultiple; }
    /// The chest's animator shows whether the stand is sold out.
    void RefreshChestType();
    void SetChestType(int type);
    void SetupOfferData();
    void SetupHomeOfferData();
    void OnPurchaseMade();
    void SetEligible();
    void SetOfferExpired();
    void CheckTools();
    void OnToolsRefreshed();
    struct Reward;
    std::vector<Reward> GetRewards(const Asset<SpecialOfferData>& bought) const;
    void ShowHomeOffer();
    Routine SuccessSequence(int ticketReward, std::vector<Reward> rewards);
    void ThrowReward(const Reward& reward, int throwCounter);
    void Throw(const Ref<GenericOfferRewardWorld>& widget, Template<GenericOfferRewardWorld> original,
               int throwCounter);

    bool useMultipleOfferDatas = false;
    std::vector<Asset<SpecialOfferData>> offerDatas;
    Asset<SpecialOfferData> offerData;
    std::vector<Asset<HomePlanetOfferData>> homeOfferDatas;
    Asset<HomePlanetOfferData> homeOfferData;
    PopUpType offerPopup = PopUpType::SpecialOffer;
    bool offerMultiple = false;
    bool disableOnPurchased = false;
    bool disableInteractions = false;
    Ref<OfferUI> ui;
    Ref<Transform> billboard;
    Ref<Animator> skinAnimator;
    std::vector<Ref<Transform>> gibPoints;
    Template<SpecialOfferRewardWorld> toolRewardTemplate, armorRewardTemplate, resourceRewardTemplate,
        ticketRewardTemplate;
    Template<GenericOfferRewardWorld> genericRewardTemplate;  ///< Home items, by their sprites.
    Curve gibScaleCurve;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<Collider> interactionInactiveCollider, interactionActiveCollider;

    bool _offerBought = false;
    bool _forced = false;
    bool _timeExpired = false;
    int _throwCounter = 0;  ///< Throws started by the running success sequence.
    int _chestType = 0;     ///< What the chest's animator was last told: 0 for sale, 1 sold out.
    int _notEligibleRewardAmount = 0;
    std::map<ToolType, bool> _tools{{ToolType::Axe, false}, {ToolType::Pickaxe, false}, {ToolType::Sword, false}};
    ProcessHandle _successProcess{"Offer/Success"};
};
