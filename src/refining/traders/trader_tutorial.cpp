/*
 * Walks the player through the tips one NextTutorialStep at a time: each call shrinks the tip to
 * nothing, moves the step counter on and lets ShowStage place, word and grow it again.
 * StartTutorial sets the counter to -1 so that its own call lands on step 0. Stepping past the
 * last tip ends in FinishTutorial, which records completion in the save.
 */
#include "refining/traders/trader_tutorial.h"

#include "engine/animation/tween.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "refining/traders/resource_trade_panel.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(TraderTutorial);

namespace {

constexpr float TIP_GROW_DURATION = 0.2f;
constexpr int DEMONSTRATION_CAPACITY = 1000;
// Steps count from 0, so with 4 of them this is 3: steps 0 to 2 show the trade panel and step 3
// the sell-all button.
constexpr int SELL_ALL_STEP = TraderTutorial::TOTAL_TUTORIAL_STEPS - 1;

}  // namespace

void TraderTutorial::Describe(Fields& fields) {
    fields("tipObject", tipObject);
    fields("tipLabel", tipLabel);
    fields("tipDescriptionLabel", tipDescriptionLabel);
    fields("tipPositions", tipPositions);
    fields("tradePanel", tradePanel);
    fields("sellAllButton", sellAllButton);
    fields("backgroundButton", backgroundButton);
    fields("tapToContinue", tapToContinue);
    fields.Inspect("currentTutorialStep", _currentTutorialStep);
    fields.Method("NextTutorialStep", &TraderTutorial::NextTutorialStep);
    fields.Method("FinishTutorial", &TraderTutorial::FinishTutorial);
}

void TraderTutorial::StartTutorial(Ref<RectTransform> firstPanelTransform,
                                   const Data::Repositories::TradersRepository::TradeOffer& defaultTradeOffer,
                                   Ref<RectTransform> resourceBlockContainer, int totalCapacity) {
    // A player who has seen the tips also goes through FinishTutorial, which hides the object and
    // writes the save once more.
    if (SaveManager::I->Game()->TraderTutorial()) {
        FinishTutorial();
        return;
    }
    sellAllButton->SetActive(true);
    tradePanel->GetObject()->SetActive(true);
    GetObject()->SetActive(true);
    _content = resourceBlockContainer;
    _firstPanelTransform = firstPanelTransform;
    _currentTutorialStep = -1;
    tradePanel->Setup(true, defaultTradeOffer, DEMONSTRATION_CAPACITY, totalCapacity);
    // The demonstration shows even when the player holds too little to trade for real.
    tradePanel->GetObject()->SetActive(true);
    NextTutorialStep();
}

void TraderTutorial::NextTutorialStep() {
    // The tween in ShowStage grows the tip from this zero; left at the full size of the step
    // before, it would have nothing to grow.
    tipObject->GetTransform()->SetLocalScale(Vec3::ZERO);
    ++_currentTutorialStep;
    ShowStage();
}

void TraderTutorial::ShowStage() {
    if (_currentTutorialStep < 0 || _currentTutorialStep >= TOTAL_TUTORIAL_STEPS) {
        FinishTutorial();
        return;
    }
    const bool onSellAll = _currentTutorialStep == SELL_ALL_STEP;
    tradePanel->GetObject()->SetActive(!onSellAll);
    sellAllButton->SetActive(onSellAll);
    // A step without a position of its own leaves the tip where the last one put it.
    if (_currentTutorialStep < static_cast<int>(tipPositions.size())) {
        tipObject->SetAnchoredPosition(tipPositions[_currentTutorialStep]->AnchoredPosition());
    }
    // The label counts from 1 but the description keys from 0: the first tip is numbered 1 and
    // reads tipDesc0.
    tipLabel->SetText(Localize("tip", _currentTutorialStep + 1, TOTAL_TUTORIAL_STEPS));
    tipDescriptionLabel->SetText(Localize(Format("tipDesc{0}", _currentTutorialStep)));
    Tween::Scale(tipObject->GetTransform(), 1.0f, TIP_GROW_DURATION).SetUnscaled();
}

void TraderTutorial::FinishTutorial() {
    const Shared<GameSave> game = SaveManager::I->Game();
    // Set before Save, so that the flag is part of what is written.
    game->SetTraderTutorial(true);
    game->Save(true);
    GetObject()->SetActive(false);
}
