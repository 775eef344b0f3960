#pragma once

#include <map>

#include "characters/labels/pawn_ui.h"
#include "foundation/utilities/toggling.h"
#include "shell/config/resource_type.h"

/// The player's label, which also answers a building site that lacks resources with an offer.
class PlayerUI : public PawnUI {
public:
    void Initialize(Ref<Pawn> pawn) override;

    void ToggleTradeButton(bool enable, Toggling how);
    /// Keeps what a building site lacks for the trade button's press and makes the single-resource offer; the button
    /// itself stays hidden.
    void ShowTradeButton(const std::map<ResourceType, int>& missingResources);
    void HideTradeButton() { ToggleTradeButton(false, {.animate = true}); }
    bool TradeButtonEnabled() const { return _tradeButtonEnabled; }
    /// The button's press: the trade of crates for the resources missing.
    void TradeButton();

    void ShowSingleResourceOffer();
    /// The first missing resource that the player has none of, but no coin and not the one offered last.
    ResourceType ResourceToOffer() const;

    void Describe(Fields& fields) override;

private:
    void StopListening() override;

    Ref<Transform> tradeButton;

    std::map<ResourceType, int> _missingResources;
    bool _tradeButtonEnabled = false;
};
