#pragma once

#include "refining/popups/refinery_popup.h"

class RectTransform;

/// Resources, in an amount chosen on the slider, with a countdown of the whole run.
class RefineryResourcePopup : public RefineryPopup {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

protected:
    void Refine() override;
    void GiveReward(bool adReward) override;
    bool SkipsTime() const override;

private:
    void UpdateRefineTimePanel();
    void EnableTimerVisuals();
    void OnRefined();
    void OnRefinedNotForAd();
    void SetSliderText(float sliderValue);
    void SkipTime(bool adReward);
    /// Makes `amount` of the queued products at once, as a skip of one ticket's time.
    void FinishQueued(int amount);
    int DynamicAmount() const;
};

/// One tool or armor piece at a time, with its stats and a countdown that skips shorten.
class RefineryItemPopup : public RefineryPopup {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

protected:
    void Refine() override;
    void GiveReward(bool adReward) override;
    virtual std::string TitleKey() const = 0;
    virtual void UpdateInfoPanelTexts() = 0;
    void UpdateRefineTimePanel();
    void EnableTimerVisuals();
    void OnRefined();
    void UpdateRewardTexts();
    /// Adds skipped time and redraws; the core finishes the item when the countdown runs out.
    void AddSkippedTime(int seconds);
};

class RefineryToolPopup : public RefineryItemPopup {
public:
    void OnTicketButton() override;
    void OnAdButton() override;
    void SkipForTicket();
    void SkipForAd();

protected:
    std::string TitleKey() const override;
    void UpdateInfoPanelTexts() override;
};

class RefineryArmorPopup : public RefineryItemPopup {
protected:
    bool SkipsTime() const override;
    std::string TitleKey() const override;
    void UpdateInfoPanelTexts() override;
    void GiveReward(bool adReward) override;
};

/// A mount, made at once.
class RefineryMountablePopup : public RefineryPopup {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;

protected:
    void Refine() override;
    void GiveReward(bool adReward) override;
};

/// Trades resources for goods at once, in an amount chosen on the slider.
class RefineryTraderPopup : public RefineryPopup {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;

    void Describe(Fields& fields) override;

protected:
    void Refine() override;
    void GiveReward(bool adReward) override;

private:
    void SetSliderText(float sliderValue);

    Ref<RectTransform> productPivot;
};
