#pragma once

#include "engine/scene/component.h"
#include "shell/repositories/trader_repository.h"

class CustomButton;
class RectTransform;
class ResourceTradePanel;
class Text;

/// Four tips over the trader's popup the first time it has something to buy: three on a panel of its own, one on the
/// sell-all button.
class TraderTutorial : public Component {
public:
    static constexpr int TOTAL_TUTORIAL_STEPS = 4;

    void StartTutorial(Ref<RectTransform> firstPanelTransform,
                       const Data::Repositories::TradersRepository::TradeOffer& defaultTradeOffer,
                       Ref<RectTransform> resourceBlockContainer, int totalCapacity);
    void NextTutorialStep();
    void FinishTutorial();

    int CurrentStep() const { return _currentTutorialStep; }

    void Describe(Fields& fields) override;

private:
    void ShowStage();

    Ref<RectTransform> tipObject;
    Ref<Text> tipLabel;
    Ref<Text> tipDescriptionLabel;
    std::vector<Ref<RectTransform>> tipPositions;
    Ref<ResourceTradePanel> tradePanel;
    Ref<SceneObject> sellAllButton;
    Ref<CustomButton> backgroundButton;
    Ref<SceneObject> tapToContinue;

    int _currentTutorialStep = -1;
    Ref<RectTransform> _firstPanelTransform;
    Ref<RectTransform> _content;
};
