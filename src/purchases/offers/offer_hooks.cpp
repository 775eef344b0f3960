/*
 * Small scene components whose methods are exposed to scene events through Describe. Each works
 * alone: one opens a popup, two write a flag or a name to the game save, and one has no effect.
 */
#include "purchases/offers/offer_hooks.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/store/purchaser.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(NoAdsCaller);
REGISTER_COMPONENT(SingleResourceOfferActivator);
REGISTER_COMPONENT(RegularOfferUnlocker);
REGISTER_COMPONENT(SpecialOfferCaller);

void NoAdsCaller::Describe(Fields& fields) {
    fields.Method("ShowNoAds", &NoAdsCaller::ShowNoAds);
}

void NoAdsCaller::ShowNoAds() {
    if (!Purchaser::NoAdsPurchased() && GameUI::I) GameUI::I->ShowNoAds();
}

void SingleResourceOfferActivator::Describe(Fields& fields) {
    fields.Method("Activate", &SingleResourceOfferActivator::Activate);
}

void SingleResourceOfferActivator::Activate() {
    GameSave& game = *SaveManager::I->Game();
    game.SetSingleResourceOfferEnabled(true);
    game.Save(true);
}

void RegularOfferUnlocker::Describe(Fields& fields) {
    fields("offerName", offerName);
    fields.Method("UnlockOffer", &RegularOfferUnlocker::UnlockOffer);
}

void RegularOfferUnlocker::UnlockOffer() {
    GameSave& game = *SaveManager::I->Game();
    std::vector<std::string>& unlocked = game.UnlockedRegularOffer();
    // Keeps each name in the list once. A repeated event returns before the save, so it costs no
    // write.
    if (std::ranges::find(unlocked, offerName) != unlocked.end()) return;
    unlocked.push_back(offerName);
    game.Save(true);
}

void SpecialOfferCaller::Describe(Fields& fields) {
    fields("offerType", offerType);
    fields.Method("ShowSpecialOffer", &SpecialOfferCaller::ShowSpecialOffer);
}

void SpecialOfferCaller::ShowSpecialOffer() {
    // Only reads whether advertisements were removed; the offer it names is shown elsewhere.
    (void)Purchaser::NoAdsPurchased();
}
