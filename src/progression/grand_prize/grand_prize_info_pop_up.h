/*
 * Declares the popup that lists what a reward pool can give and the card that shows one line of
 * it. The popup takes its pool through Setup and holds two separate lists of cards, one for
 * portrait and one for landscape, either of which FillCards accepts. Besides a plain Setup with a
 * range, a card has a setup method for each kind of line: prestige, home item or resource.
 */
#pragma once

#include <vector>

#include "engine/render/screen.h"
#include "foundation/utilities/range.h"
#include "shell/config/resource_type.h"
#include "ui/popups/pop_up.h"

// Forward declarations are enough because these classes appear here only inside Ref and Asset
// handles; code that uses their members needs the full headers.
class Image;
class RectTransform;
class Sprite;
class Text;

namespace Qivra::Data::Quests {
class GrandPrizeRewardPoolData;
}

namespace Qivra::UI::PopUps::GrandPrizePopUps {

/// One line of what a chest can give, with its range.
class GrandPrizeInfoCard : public Component {
public:
    void Setup(RangeI range);
    void SetupPrestigeReward(RangeI range);
    // Takes a range and no address, so the card is not told of a particular item; GrandPrizeCard
    // is given the address of the item drawn.
    void SetupHomeItemReward(RangeI range);
    void SetupResourceInfo(ResourceType resourceType, RangeI range);

    void Describe(Fields& fields) override;

private:
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> amountLabel;
    Asset<Sprite> prestigeSprite;
    Asset<Sprite> blueprintSprite;

    int _loadSerial = 0;
};

/// Lists what a pool of any kind of chest can give, in the order of the reward cards, for either orientation.
class GrandPrizeInfoPopUp : public PopUp {
public:
    static constexpr float DefaultPositionY = -773;
    static constexpr float DefaultHeight = 970;
    static constexpr float DefaultCardPanelHeight = 690;
    static constexpr float DefaultPositionYLandscape = 442;
    static constexpr float DefaultHeightLandscape = 770;
    static constexpr float PositionStep = 300;
    static constexpr float HeightStep = 380;

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Setup(Asset<Data::Quests::GrandPrizeRewardPoolData> rewardPool);
    void Open(bool onTop, int orderInLayer) override;
    void SetupToScreen(Screen::Orientation orientation);
    void CloseButton();
    bool CanShowPrestigeInfo() const;

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void FillCards(const std::vector<Ref<GrandPrizeInfoCard>>& cards);
    void Layout();

    Ref<Image> chestImage;
    Ref<RectTransform> contentRect;
    std::vector<Ref<GrandPrizeInfoCard>> portraitCards;
    std::vector<Ref<GrandPrizeInfoCard>> landscapeCards;
    Ref<RectTransform> cardPanelRect;
    Ref<Text> descriptionText;

    Asset<Data::Quests::GrandPrizeRewardPoolData> _rewardPool;
    Asset<Data::Quests::GrandPrizeRewardPoolData> _shownPool;
};

}  // namespace Qivra::UI::PopUps::GrandPrizePopUps
