/*
 * Shows what a grand prize chest may hold, as cards with amount ranges. Setup stores the pool and
 * fills the cards; Open fills them again and then sizes the panel, and a change of orientation
 * does both once a pool is set. Portrait and landscape have separate card lists, and only the list
 * for the current orientation is filled. _rewardPool is the pool asked for, while _shownPool is
 * the one last put on the cards and decides whether a late chest picture still belongs.
 */
#include "progression/grand_prize/grand_prize_info_pop_up.h"

#include <cmath>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "ui/orientation/screen_extension.h"
#include "ui/widgets/labels.h"

namespace Qivra::UI::PopUps::GrandPrizePopUps {

REGISTER_COMPONENT(GrandPrizeInfoCard);
REGISTER_COMPONENT(GrandPrizeInfoPopUp, PopUp);

void GrandPrizeInfoCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("background", background);
    fields("icon", icon);
    fields("amountLabel", amountLabel);
    fields("prestigeSprite", prestigeSprite);
    fields("blueprintSprite", blueprintSprite);
}

void GrandPrizeInfoCard::Setup(RangeI range) {
    // A range from 5 to 20 reads "5 - 20".
    amountLabel->SetText(MathExt::FormatNumber(range.min, RoundingType::Down) + " - " +
                         MathExt::FormatNumber(range.max, RoundingType::Down));
}

void GrandPrizeInfoCard::SetupPrestigeReward(RangeI range) {
    // Raised even though nothing is loaded, so that a resource icon requested for this card
    // earlier counts as outdated.
    ++_loadSerial;
    icon->SetSprite(prestigeSprite);
    background->SetSprite(AssetManager::Assets().rarityCardSprites.Of(RarityType::Legendary));
    Setup(range);
}

void GrandPrizeInfoCard::SetupHomeItemReward(RangeI range) {
    ++_loadSerial;
    Setup(range);
    background->SetSprite(AssetManager::Assets().rarityCardSprites.Of(RarityType::Super));
    icon->SetSprite(blueprintSprite);
}

void GrandPrizeInfoCard::SetupResourceInfo(ResourceType resourceType, RangeI range) {
    ++_loadSerial;
    Setup(range);
    background->SetSprite(AssetManager::Assets().GetRarityCardSprite(resourceType));
    Icons::LoadResource(resourceType, ResourcePicture::Offer, this, _loadSerial,
                        {this, [this](Asset<Sprite> sprite) { icon->SetSprite(sprite); }});
}

void GrandPrizeInfoPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("chestImage", chestImage);
    fields("contentRect", contentRect);
    fields("portraitCards", portraitCards);
    fields("landscapeCards", landscapeCards);
    fields("cardPanelRect", cardPanelRect);
    fields("descriptionText", descriptionText);
    fields.Method("CloseButton", &GrandPrizeInfoPopUp::CloseButton);
}

void GrandPrizeInfoPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    // The subscription lasts until Teardown removes it by owner, so it also acts while the popup
    // is closed. Before the first Setup there is no pool and the event is ignored.
    EventManager::UI.OnOrientationChanged.Add(this, [this](Screen::Orientation orientation) {
        if (_rewardPool) {
            SetupToScreen(orientation);
            Layout();
        }
    });
    PopUp::Initialize(popUpManager);
}

void GrandPrizeInfoPopUp::Teardown() {
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
    PopUp::Teardown();
}

void GrandPrizeInfoPopUp::Setup(Asset<Data::Quests::GrandPrizeRewardPoolData> rewardPool) {
    _rewardPool = std::move(rewardPool);
    // Sizes nothing: Layout runs on Open or on a turn of the screen, so the pool should be set
    // before opening.
    SetupToScreen(ScreenExtension::Orientation());
}

void GrandPrizeInfoPopUp::SetupToScreen(Screen::Orientation orientation) {
    FillCards(orientation == Screen::Orientation::Portrait ? portraitCards : landscapeCards);
    // Read at each fill, so the text follows a home activated since the last one.
    const bool home = SaveManager::I->Home()->Activated();
    descriptionText->SetText(Localize(home ? "grandPirzeDescription" : "grandPrizeNoHome"));
}

void GrandPrizeInfoPopUp::FillCards(const std::vector<Ref<GrandPrizeInfoCard>>& cards) {
    // Assigned before the null check, so that an absent pool also outdates a chest picture still
    // loading. The cards are then left untouched.
    _shownPool = _rewardPool;
    if (!_shownPool) return;
    const Asset<Data::Quests::GrandPrizeRewardPoolData> pool = _shownPool;
    _shownPool->GetChestSprite({this, [this, pool](Asset<Sprite> sprite) {
                                    // The captured pool is the one that asked for the picture. If
                                    // another has been shown since, its chest must not be replaced
                                    // by this one.
                                    if (sprite && pool == _shownPool) chestImage->SetSprite(sprite);
                                }});
    std::size_t card = 0;
    // Hands out the cards in order and switches each on. When they run out it gives null and the
    // remaining rewards go unshown: with six cards, prestige and the home item leave room for four
    // resources.
    const auto next = [&]() -> Ref<GrandPrizeInfoCard> {
        if (card >= cards.size()) return nullptr;
        Ref<GrandPrizeInfoCard> used = cards[card++];
        used->GetObject()->SetActive(true);
        return used;
    };
    if (pool->PrestigeAmountRange().max >= 1) {
        if (const auto used = next()) used->SetupPrestigeReward(pool->PrestigeAmountRange());
    }
    if (pool->MainRewardEnabled()) {
        if (const auto used = next()) used->SetupHomeItemReward(RangeI(0, 1));
    }
    for (const Data::Quests::GrandPrizeResourceReward& reward : pool->ResourceRewards()) {
        if (const auto used = next()) used->SetupResourceInfo(reward.ResourceType, reward.Amount);
    }
    // Starts at the first card not handed out, hiding those that a larger pool may have left on.
    for (; card < cards.size(); ++card) cards[card]->GetObject()->SetActive(false);
}

void GrandPrizeInfoPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    // The screen may have turned, or the home been activated, since Setup filled the cards.
    SetupToScreen(ScreenExtension::Orientation());
    Layout();
}

void GrandPrizeInfoPopUp::Layout() {
    if (!_rewardPool) return;
    const int count = static_cast<int>(_rewardPool->ResourceRewards().size()) + 1 +
                      (_rewardPool->PrestigeAmountRange().max >= 1 ? 1 : 0);
    const bool portrait = ScreenExtension::IsPortrait();
    if (count > 6) {
        if (!portrait) return;
        // Rows beyond the two that the default height covers, at three cards a row: 7 to 9 cards
        // give 1, and 10 give 2. Each extra row adds one step to the position and to both heights.
        const float rows = std::ceil(static_cast<float>(count) / 3) - 2;
        contentRect->SetAnchoredPosition({0, DefaultPositionY + PositionStep * rows});
        contentRect->SetSizeDelta({contentRect->SizeDelta().x, DefaultHeight + HeightStep * rows});
        cardPanelRect->SetSizeDelta({cardPanelRect->SizeDelta().x, DefaultCardPanelHeight + HeightStep * rows});
        return;
    }
    if (portrait) {
        // The defaults are written back in full because a larger pool may have stretched the panel
        // before.
        contentRect->SetAnchoredPosition({0, DefaultPositionY});
        contentRect->SetSizeDelta({contentRect->SizeDelta().x, DefaultHeight});
        cardPanelRect->SetSizeDelta({cardPanelRect->SizeDelta().x, DefaultCardPanelHeight});
    } else {
        contentRect->SetAnchoredPosition({0, DefaultPositionYLandscape});
        contentRect->SetSizeDelta({contentRect->SizeDelta().x, DefaultHeightLandscape});
    }
}

void GrandPrizeInfoPopUp::CloseButton() {
    Close();
}

bool GrandPrizeInfoPopUp::CanShowPrestigeInfo() const {
    // Answers for the pool on the cards, so it is false until one has been shown.
    return _shownPool && _shownPool->PrestigeAmountRange().max > 0;
}

}  // namespace Qivra::UI::PopUps::GrandPrizePopUps
