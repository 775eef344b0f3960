#pragma once

#include "ui/popups/pop_up.h"

class CustomButton;
class RectTransform;
class Sprite;
class Text;
struct VipData;

/// The daily VIP reward: opening it is the grant; confirming adds a show of thrown pickups.
class VipDailyRewardPopUp : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void ConfirmButton();
    void RefreshDaysLeftLabel();

    void Describe(Fields& fields) override;

private:
    void GibsDrop();

    Ref<Text> ticketLabel, tokenLabel, steelLabel, plankLabel, puffinTreeLabel, gradientCrystalLabel, firefliesLabel;
    Ref<Text> daysLeftLabel;
};

/// A one-time gift of tickets for VIP players.
class VIPSorryBonusPopUp : public PopUp {
public:
    void Open(bool onTop, int orderInLayer) override;
    void ClaimButton();

    void Describe(Fields& fields) override;

private:
    void FlyTickets();
    void OnResourceAdd(int addedValue);
    void OnResourceAnimationEnded();

    Ref<RectTransform> rewardIcon;
    Ref<CustomButton> claimButton;
    Asset<Sprite> sprite;
    Ref<Text> description;
    Ref<Text> tokenAmount;

    int _resourceAmountToShow = 0;
};

/// Writes an amount with its resource's inline icon once the icon's atlas has loaded; the plain number until then.
void WriteVipAmount(Ref<Text> label, int amount, const std::string& atlas, const std::string& tag);

/// The amount labels of a VIP record; any may be absent.
struct VipAmountLabels {
    Ref<Text> token, ticket, steel, plank, puffinTree, gradientCrystal, fireflies;
};

/// Writes every present label of a VIP record with its icon; `ticketGap` goes between the ticket number and its icon.
void WriteVipAmounts(const VipData& vip, const VipAmountLabels& labels, const std::string& ticketGap = "");
