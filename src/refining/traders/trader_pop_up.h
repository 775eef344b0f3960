/*
 * Declares the dialog that ties a trader's loaded entity to its saved record and to a reusable set
 * of offer panels. The total and the possible-to-trade flag are copies for the view, refreshed on
 * each successful load and each sale, and the countdowns lead back into a reload.
 */
#pragma once

#include "engine/core/shared.h"
#include "foundation/processes/process_handle.h"
#include "persistence/records/trader_save_data.h"
#include "shell/repositories/trader_repository.h"
#include "ui/popups/pop_up.h"

class CountdownLabel;
class RectTransform;
class ResourceTradePanel;
class Text;
class TraderTutorial;

/// The trader's dialog: one panel for each offer that the player can serve, a sell-all button, and how much the
/// trader still takes before its stock refills.
class TraderPopUp : public PopUp {
public:
    using TraderEntity = Data::Repositories::TradersRepository::TraderEntity;
    using TradeOffer = Data::Repositories::TradersRepository::TradeOffer;

    static constexpr char COIN_SPRITE_SETUP_TEXT[] = "<voffset=-5><size=150%><sprite index=0></size></voffset>";

    void Open(bool onTop, int orderInLayer) override;
    /// Loads the trader again.
    void Reload();
    // Takes the output of a sale just made, or 0 to store and redraw without adding anything.
    void SetupResourcePanels(int tradedResourceAmount);
    void SellMax();

    int TotalTraded() const { return _totalTraded; }
    // The most output that the trader takes in one period, not what is left of it.
    int Capacity() const;
    bool TradeIsPossible() const { return _tradeIsPossible; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    void GetTraderEntity();
    void OnTraderLoaded(Shared<TraderEntity> entity);
    void GetCurrentTraderSavedData();
    void SetupBottomLabels();
    void SetNoResourcesToTrade();
    void SetSellAllAvailable(bool available);
    void AddPanels();
    Routine SetupResources();
    void CountDownToReset(int left);
    Routine ReloadInASecond();
    void StopListening();

    // Parent of the created offer panels, also handed to the tutorial.
    Ref<RectTransform> content;
    Template<ResourceTradePanel> resourceTradePanel;
    Ref<SceneObject> unavailableButtonImage;
    Ref<SceneObject> availableButtonImage;
    Ref<Text> availableLabel;
    Ref<Text> secondTimeLabel;
    Ref<CountdownLabel> timeCountdown;        ///< Under the offers, in unscaled seconds.
    Ref<CountdownLabel> secondTimeCountdown;  ///< On the empty stock's card, in unscaled seconds.
    Ref<SceneObject> emptyStock;
    Ref<SceneObject> gatherMoreResources;
    Ref<SceneObject> comeBackLater;
    Ref<SceneObject> stockEmptySecond;
    Ref<SceneObject> chestIconObject;
    Ref<SceneObject> noResourcesToTrade;
    Ref<SceneObject> stockEmptyObject;
    Ref<TraderTutorial> traderTutorial;

    ProcessHandle _resourceSetupProcess{"TraderPopUp/ResourceSetup"};
    ProcessHandle _timerProcess{"TraderPopUp/ResetTimer"};
    // Matched to `_currentResourcesOffers` by index; may be longer, with the surplus hidden.
    std::vector<Ref<ResourceTradePanel>> _resourceTradePanels;
    // Chosen at load time and not filtered again after a sale.
    std::vector<TradeOffer> _currentResourcesOffers;
    Shared<TraderEntity> _traderEntity;
    // The record held in the game save itself, so writing to it changes what the next save stores.
    // Null until the first load.
    Shared<TraderSaveData> _traderSaveData;
    std::int64_t _resetTime = 0;  ///< Server epoch seconds.
    int _totalTraded = 0;
    // True while `_totalTraded` is below the capacity; it says nothing about what the player
    // holds.
    bool _tradeIsPossible = true;
};
