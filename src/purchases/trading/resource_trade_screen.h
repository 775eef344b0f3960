#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "shell/config/resource_type.h"
#include "ui/core/game_screen.h"

class ExchangeElement;
class Image;
class RectTransform;
class ResourceData;
class ResourceGoodsData;
class Slider;
class Sprite;
class Text;

/// Trades resource crates for the resources that the player lacks, a row of crates for each, at the goods table's
/// rates. Short of crates, its button opens the crate shop instead.
class ResourceTradeScreen : public GameScreen {
public:
    static constexpr float EMPTY_RECT_HEIGHT = 290;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;
    void Setup(const std::map<ResourceType, int>& missingResources);
    void ActionButton();
    void CloseInventory();
    /// Works the sum of the chosen crates out again, and whether the player has them.
    void ExchangeSliderValueChanged();
    int GetCrateAmount() const;
    const std::string& CrateSpriteKey() const { return _spriteKey; }

    void Describe(Fields& fields) override;

private:
    void RefreshActionButton();

    Asset<ResourceGoodsData> goodsData;
    std::vector<Ref<ExchangeElement>> exchangeElements;
    Ref<RectTransform> rectTransform;
    Ref<Text> dropAmountLabel, actionLabel;
    Ref<Image> actionButtonImage;
    Asset<Sprite> dropSprite, buySprite;
    Vector3 cameraOffset;
    float cameraFov = 20;

    bool _isTradable = false;
    int _selectedCrateAmount = 0;
    std::string _spriteKey;
    float _previousFov = 30;
    float _elementHeight = 0;
    int _activeElementCount = 1;
    std::map<ResourceType, int> _missingResources;
};

/// One row of the trade screen: the crates to trade for one missing resource.
class ExchangeElement : public Component {
public:
    void Initialize(Ref<ResourceTradeScreen> tradeScreen);
    /// Only a tradable resource: the caller tests the goods table first.
    void Setup(ResourceType resourceType, int resourceAmount, int exchangeRate);
    /// Takes as many of the crates as it needs, and answers what is left.
    int SetMaxAndReturnRemaining(int availableCrates);
    void RefreshColors(bool isTradable);
    void Trade();
    void MaxButtonPress();
    /// The crates chosen, to the nearest whole one.
    int SelectedValue() const;
    bool Active = false;

    void Describe(Fields& fields) override;

private:
    void OnChangedEvent(float value);
    void Teardown() override;

    Ref<Slider> slider;
    Ref<RectTransform> rectTransform;
    Ref<Image> sliderBackground, sliderFill;
    Ref<Text> amountLabel, maxResourceButtonLabel, exchangeRateLabel;
    Color tradableColor, untradableColor;

    Ref<ResourceTradeScreen> _tradeScreen;
    int _maxResourcesNeeded = 0;
    int _maxResourcesToGet = 0;
    int _maxCratesNeeded = 0;
    int _exchangeRate = 0;
    ResourceType _currentExchangeResourceType = ResourceType::None;
};
