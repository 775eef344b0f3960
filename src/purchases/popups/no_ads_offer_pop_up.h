#pragma once

#include "ui/popups/pop_up.h"

class Animator;
class Text;

/// Offers the removal of advertisements for store money, with a gift of tickets.
class NoAdsOfferPopUp : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void BuyRemoveAdsButton();
    void BackButton();
    /// After a completed no-ads purchase.
    void CloseThankYou();

    void Describe(Fields& fields) override;

private:
    Routine CloseSequence();
    Routine ThankYouSequence();
    void End();

    Ref<Text> ticketCountLabel, buyButtonLabel, animationTicket30Label, animationTicket29Label, animationTicketPrice;
    Ref<Animator> animator;
};
