#include "progression/tile_pass/tile_pass_screen.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "characters/pets/pet_records.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "foundation/animation/animator_events.h"
#include "foundation/utilities/math_ext.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/tile_pass_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "purchases/store/game_purchaser.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/rewards/fly_animators.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace Qivra::TilePass {

REGISTER_COMPONENT(TilePassRewardItem);
REGISTER_COMPONENT(TilePassTileRewardItem);
REGISTER_COMPONENT(TilePassScreen, GameScreen);
REGISTER_COMPONENT(TilePassButton, GameplayButton);

namespace {

TilePassManager& Manager() {
    return *TilePassManager::I;
}

TilePassSave& Save() {
    return *SaveManager::I->GetTilePassSave();
}

const std::string& LevelId() {
    return Manager().CurrentLevelRewards().LevelId;
}

// The lock's clip raises it as the lock falls away.
constexpr const char* UNLOCK_EVENT = "Unlock";

}  // namespace

void TilePassRewardItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("shineAnimator", shineAnimator);
    fields("amount", amount);
    fields("title", title);
    fields("icon", icon);
    fields("characteIcon", characteIcon);
    fields("background", background);
    fields("amountBackground", amountBackground);
    fields("lockAnimatorEvents", lockAnimatorEvents);
    fields("lockAnimator", lockAnimator);
    fields("lockObject", lockObject);
    fields("unlockEffect", unlockEffect);
    fields("resourceAmount", resourceAmount);
    fields("characterTitle", characterTitle);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields("infoPopup", infoPopup);
    fields("claimButton", claimButton);
    fields("checkMark", checkMark);
    fields("claimable", claimable);
    fields("claimedOverlay", claimedOverlay);
    fields("legendary", legendary);
    fields("super", super);
    fields("tilePassItemType", tilePassItemType);
    fields("collectedOpacity", collectedOpacity).Within(0, 1);
    fields.Method("Claim", &TilePassRewardItem::Claim);
}

void TilePassRewardItem::Validate(std::vector<std::string>& problems) {
    Component::Validate(problems);
    if (lockAnimator) lockAnimator->RequireEvents({UNLOCK_EVENT}, problems);
}

void TilePassRewardItem::Teardown() {
    RemoveSingleResourceCollectEvent();
    if (TilePassManager::I) {
        Manager().OnPremiumBought.RemoveOwner(this);
        Manager().OnLegendaryBought.RemoveOwner(this);
    }
    Component::Teardown();
}

void TilePassRewardItem::ShowAmount(Asset<Sprite> card, const std::string& sheet, int value) {
    resourceAmount->SetActive(true);
    characterTitle->SetActive(false);
    icon->GetObject()->SetActive(true);
    characteIcon->GetObject()->SetActive(false);
    if (card) background->SetSprite(card);
    const int serial = _serial;
    amount->SetText(MathExt::FormatNumber(value, RoundingType::Down));
    const std::string address =
        sheet == "Ticket" ? "SpriteAssets/UI/Ticket.asset" : "SpriteAssets/LevelResources/" + sheet + ".asset";
    AssetManager::LoadSpriteAsset(address, {this, [this, serial, sheet, value](auto) {
                                                if (serial == _serial)
                                                    amount->SetText(Labels::SpriteTag(sheet) + " " +
                                                                    MathExt::FormatNumber(value, RoundingType::Down));
                                            }});
}

void TilePassRewardItem::ShowCharacter(Asset<Sprite> card, const std::string& name, Ref<Image> picture,
                                       Asset<Sprite> sprite) {
    resourceAmount->SetActive(false);
    characterTitle->SetActive(true);
    background->SetSprite(card);
    title->SetText(name);
    icon->GetObject()->SetActive(picture == icon);
    characteIcon->GetObject()->SetActive(picture == characteIcon);
    if (sprite) picture->SetSprite(sprite);
}

void TilePassRewardItem::Initialize(const TilePassTileRewards& step, const TilePassReward& reward) {
    ++_serial;
    lockAnimator->SetEnabled(false);
    _tilePassReward = reward;
    _tileAmount = step.tileAmount;
    infoPopup->Clear();
    unlockEffect->SetActive(false);
    const auto& config = Remotes::Config();
    const AssetData& assets = AssetManager::Assets();
    switch (reward.rewardType) {
        case TilePassRewardType::Resource: {
            if (const auto ui = assets.GetResourceUIData(reward.resourceType)) {
                ShowAmount(assets.GetRarityCardSprite(reward.resourceType), ui->spriteAsset, reward.amount);
            }
            Icons::LoadResource(reward.resourceType, ResourcePicture::Offer, this, _serial,
                                {this, [this](Asset<Sprite> sprite) { icon->SetSprite(sprite); }});
            break;
        }
        case TilePassRewardType::Skin:
            if (reward.characterData && SaveManager::I->Skins()->CharacterUnlocked(reward.characterData->key)) {
                // An owned skin is paid in what the claim pays instead.
                if (tilePassItemType == TilePassItemType::Basic) {
                    ShowAmount(super, "Token", config.tilePassBaseSkinTokenPrice);
                    icon->SetSprite(assets.tokenSprite);
                } else {
                    ShowAmount(super, "Ticket",
                               tilePassItemType == TilePassItemType::Premium ? config.tilePassPremiumSkinTicketPrice
                                                                             : config.tilePassLegendarySkinTicketPrice);
                    icon->SetSprite(assets.ticketSprite);
                }
            } else if (reward.characterData) {
                ShowCharacter(legendary, Localize(reward.characterData->title), characteIcon,
                              reward.characterData->characterSprite);
            }
            break;
        case TilePassRewardType::Pet:
            if (reward.petRecord)
                ShowCharacter(legendary, Localize(reward.petRecord->Id()), icon, reward.petRecord->sprite);
            break;
        case TilePassRewardType::Ticket:
            ShowAmount(super, "Ticket", reward.amount);
            icon->SetSprite(assets.ticketSprite);
            break;
        case TilePassRewardType::None: ShowCharacter(super, "", icon, nullptr); break;
    }
    const char* dot = tilePassItemType == TilePassItemType::Basic     ? TilePassManager::BASIC_PATH
                      : tilePassItemType == TilePassItemType::Premium ? TilePassManager::PREMIUM_PATH
                                                                      : TilePassManager::LEGENDARY_PATH;
    breadCrumbActivator->SetNodeName(dot + std::to_string(_tileAmount));
    Manager().OnPremiumBought.RemoveOwner(this);
    Manager().OnLegendaryBought.RemoveOwner(this);
    if (tilePassItemType == TilePassItemType::Premium)
        Manager().OnPremiumBought.Add(this, &TilePassRewardItem::AnimateLock);
    if (tilePassItemType == TilePassItemType::Legendary) {
        Manager().OnLegendaryBought.Add(this, &TilePassRewardItem::AnimateLock);
    }
    lockAnimatorEvents->Remove(UNLOCK_EVENT);
    lockAnimatorEvents->Add(UNLOCK_EVENT, {this, &TilePassRewardItem::UpdateState});
}

bool TilePassRewardItem::Claimed() const {
    switch (tilePassItemType) {
        case TilePassItemType::Basic: return Save().FreeClaimed(LevelId(), _tileAmount);
        case TilePassItemType::Premium: return Save().PremiumClaimed(LevelId(), _tileAmount);
        case TilePassItemType::Legendary: return Save().LegendaryClaimed(LevelId(), _tileAmount);
    }
    return false;
}

bool TilePassRewardItem::StepReached() const {
    return Manager().CompletedTiles() >= _tileAmount;
}

bool TilePassRewardItem::Reachable() const {
    if (!StepReached()) return false;
    if (tilePassItemType == TilePassItemType::Premium) return Save().HasPremium(LevelId());
    if (tilePassItemType == TilePassItemType::Legendary) return Save().HasLegendary(LevelId());
    return true;
}

void TilePassRewardItem::UpdateState() {
    if (_tileAmount < 0) return;
    unlockEffect->SetActive(false);
    claimButton->Enable(false);
    shineAnimator->Rebind();
    const bool reachable = Reachable();
    const bool claimed = Claimed();
    if (claimed) claimButton->Disable(false);
    SetCollectedVisuals(claimed);
    lockObject->SetActive(!reachable);
    shineAnimator->GetObject()->SetActive(reachable && !claimed);
    claimable->SetActive(reachable && !claimed);
    checkMark->SetActive(claimed);
    claimedOverlay->SetActive(claimed);
    breadCrumbActivator->UpdateValue();
    UpdateInfoPopUpText();
}

void TilePassRewardItem::SetCollectedVisuals(bool collected) {
    const float alpha = collected ? collectedOpacity : 1.f;
    for (const Ref<Graphic>& graphic :
         {Ref<Graphic>(amountBackground), Ref<Graphic>(amount), Ref<Graphic>(icon), Ref<Graphic>(characteIcon)}) {
        graphic->SetAlpha(alpha);
    }
}

void TilePassRewardItem::UpdateInfoPopUpText() {
    // Shown with a tap on a reward that cannot be claimed; a free reward only ever waits for tiles.
    if (!StepReached()) {
        infoPopup->Show(Localize("unlockTiles"));
    } else if (tilePassItemType == TilePassItemType::Premium) {
        infoPopup->Show(Localize("unlockPremium"));
    } else if (tilePassItemType == TilePassItemType::Legendary) {
        infoPopup->Show(Localize("unlockLegendary"));
    }
    infoPopup->Clear();
}

void TilePassRewardItem::AnimateLock() {
    if (_tileAmount < 0) return;
    const bool reached = StepReached();
    unlockEffect->SetActive(reached);
    // Afresh from the closed lock each time it is switched on.
    lockAnimator->Rebind();
    lockAnimator->SetEnabled(reached);
    claimable->SetActive(reached);
}

void TilePassRewardItem::Claim() {
    if (_tileAmount < 0) return;
    if (!Reachable()) {
        UpdateInfoPopUpText();
        infoPopup->Show();
        return;
    }
    if (Claimed()) return;
    Manager().OnSingleResourceCollected.Add(this, &TilePassRewardItem::OnSingleResourceCollected);
    Manager().OnCollectedRewards.Add(this, &TilePassRewardItem::RemoveSingleResourceCollectEvent);
    Manager().CollectRewards();
}

void TilePassRewardItem::OnSingleResourceCollected() {
    const Vector3 from = GetTransform()->Position();
    if (_tilePassReward.rewardType == TilePassRewardType::Resource) {
        ResourceFlyAnimator::Fly(_tilePassReward.resourceType, _tilePassReward.amount, from);
    } else {
        TicketFlyAnimation::Fly(_tilePassReward.amount, from);
    }
}

void TilePassRewardItem::RemoveSingleResourceCollectEvent() {
    if (!TilePassManager::I) return;
    Manager().OnSingleResourceCollected.RemoveOwner(this);
    Manager().OnCollectedRewards.RemoveOwner(this);
}

void TilePassTileRewardItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("baseReward", baseReward);
    fields("premiumReward", premiumReward);
    fields("legendaryReward", legendaryReward);
    fields("baseBackground", baseBackground);
    fields("premiumBackground", premiumBackground);
    fields("legendaryBackground", legendaryBackground);
    fields("tileAmount", tileAmount);
    fields("hexImage", hexImage);
    fields("progressDivider", progressDivider);
    fields("progressFill", progressFill);
    fields("progressBarBackground", progressBarBackground);
    fields("lockedColor", lockedColor);
    fields("baseColor", baseColor);
    fields("premiumColor", premiumColor);
    fields("legendaryColor", legendaryColor);
    fields("unlockedHex", unlockedHex);
    fields("lockedHex", lockedHex);
}

void TilePassTileRewardItem::Initialize(const TilePassTileRewards& step) {
    _tileCount = step.tileAmount;
    baseReward->Initialize(step, step.baseReward);
    premiumReward->Initialize(step, step.premiumReward);
    legendaryReward->Initialize(step, step.legendaryReward);
    tileAmount->SetText(std::to_string(step.tileAmount));
}

void TilePassTileRewardItem::UpdateState() {
    _locked = Manager().CompletedTiles() < _tileCount;
    baseBackground->SetColor(_locked ? lockedColor : baseColor);
    premiumBackground->SetColor(_locked ? lockedColor : premiumColor);
    legendaryBackground->SetColor(_locked ? lockedColor : legendaryColor);
    hexImage->SetSprite(_locked ? lockedHex : unlockedHex);
    HideProgressDivider();
    Vector2 fill = progressFill->SizeDelta();
    fill.y = _locked ? -PROGRESS_BASE : 0;
    progressFill->SetSizeDelta(fill);
    baseReward->UpdateState();
    premiumReward->UpdateState();
    legendaryReward->UpdateState();
}

void TilePassTileRewardItem::ShowProgressDivider() {
    progressDivider->SetActive(true);
}

void TilePassTileRewardItem::HideProgressDivider() {
    progressDivider->SetActive(false);
}

void TilePassScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("tilePassTileRewardItems", tilePassTileRewardItems);
    fields("premiumButton", premiumButton);
    fields("legendaryButton", legendaryButton);
    fields("premiumBought", premiumBought);
    fields("legendaryBought", legendaryBought);
    fields("title", title);
    fields("tileAmount", tileAmount);
    fields("tileProgressBar", tileProgressBar);
    fields("tileProgressBarBackground", tileProgressBarBackground);
    fields("progressLine", progressLine);
    fields("progressBarMask", progressBarMask);
    fields("planetIcon", planetIcon);
    fields("premiumCost", premiumCost);
    fields("legendaryCost", legendaryCost);
    fields("lastEmptyElement", lastEmptyElement);
    fields("premiumBoughtEffect", premiumBoughtEffect);
    fields("legendaryBoughtEffect", legendaryBoughtEffect);
    fields("contentPanel", contentPanel);
    fields("scrollRect", scrollRect);
    fields("visibleChildAmount", visibleChildAmount).AtLeast(0);
    fields.Method("CloseButton", &TilePassScreen::CloseButton);
    fields.Method("PurchasePremium", &TilePassScreen::PurchasePremium);
    fields.Method("PurchaseLegendary", &TilePassScreen::PurchaseLegendary);
}

void TilePassScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    if (const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLevelPlanetData(LevelId())) {
        title->SetText(Localize(planet->title) + " " + Localize("tilePass"));
        planet->LoadSprite({this, [this](Asset<Sprite> sprite) {
                                if (sprite) planetIcon->SetSprite(sprite);
                            }});
    }
    SetupRewards();
    Manager().OnCollectedRewards.Add(this, &TilePassScreen::UpdateStates);
    Manager().OnPremiumBought.Add(this, &TilePassScreen::SetupIapVisuals);
    Manager().OnLegendaryBought.Add(this, &TilePassScreen::SetupIapVisuals);
}

void TilePassScreen::Teardown() {
    if (TilePassManager::I) {
        Manager().OnCollectedRewards.RemoveOwner(this);
        Manager().OnPremiumBought.RemoveOwner(this);
        Manager().OnLegendaryBought.RemoveOwner(this);
    }
    GameScreen::Teardown();
}

void TilePassScreen::SetupRewards() {
    const auto& steps = Manager().CurrentLevelRewards().Rewards;
    for (std::size_t i = 0; i < tilePassTileRewardItems.size(); ++i) {
        tilePassTileRewardItems[i]->GetObject()->SetActive(i < steps.size());
        if (i < steps.size()) tilePassTileRewardItems[i]->Initialize(steps[i]);
    }
}

void TilePassScreen::Open(bool animate) {
    GameScreen::Open(animate);
    premiumBoughtEffect->SetActive(false);
    legendaryBoughtEffect->SetActive(false);
    GameUI::I->resourcePanel->Show(true);
    UpdateStates();
    SetupIapVisuals();
    SetupHexCount();
}

void TilePassScreen::SetupIapVisuals() {
    const auto& table = Manager().CurrentLevelRewards();
    premiumCost->SetText(GamePurchaser::GetPrice(table.PremiumIAPKey));
    legendaryCost->SetText(GamePurchaser::GetPrice(table.LegendaryIAPKey));
    premiumButton->SetActive(!Save().HasPremium(table.LevelId));
    premiumBought->SetActive(Save().HasPremium(table.LevelId));
    legendaryButton->SetActive(!Save().HasLegendary(table.LevelId));
    legendaryBought->SetActive(Save().HasLegendary(table.LevelId));
}

void TilePassScreen::SetupHexCount() {
    const auto& steps = Manager().CurrentLevelRewards().Rewards;
    // A remote table may have emptied the steps: then it reads 0/0 with an empty bar.
    const int last = steps.empty() ? 0 : steps.back().tileAmount;
    const int shown = std::min(Manager().CompletedTiles(), last);
    const float share = last <= 0 ? 0 : static_cast<float>(shown) / static_cast<float>(last);
    progressLine->SetActive(Manager().CompletedTiles() < last);
    progressBarMask->SetActive(Manager().CompletedTiles() < last);
    tileProgressBar->SetSizeDelta({tileProgressBarBackground->SizeDelta().x * share, tileProgressBar->SizeDelta().y});
    tileAmount->SetText(std::to_string(shown) + "/" + std::to_string(last));
}

void TilePassScreen::UpdateStates() {
    Ref<TilePassTileRewardItem> firstLocked;
    for (const Ref<TilePassTileRewardItem>& row : tilePassTileRewardItems) {
        if (!row->GetObject()->IsActive()) continue;
        row->UpdateState();
        if (!firstLocked && row->Locked()) firstLocked = row;
    }
    lastEmptyElement->HideProgressDivider();
    if (firstLocked) {
        firstLocked->ShowProgressDivider();
        SnapTo(firstLocked->GetObject()->GetComponent<RectTransform>());
    } else {
        lastEmptyElement->ShowProgressDivider();
    }
}

void TilePassScreen::SnapTo(const Ref<RectTransform>& row) {
    const int index = row->SiblingIndex();
    if (index > visibleChildAmount) {
        const float rows = static_cast<float>(contentPanel->ChildCount());
        scrollRect->SetVerticalNormalizedPosition(1 - static_cast<float>(index - visibleChildAmount) / rows);
    }
    // The share above stands for a list much longer than its view; a short one, or the view of a turned screen,
    // can leave the row outside it.
    scrollRect->BringIntoView(*row);
}

void TilePassScreen::PurchasePremium() {
    GamePurchaser::I->BuyNonConsumablePack(Manager().CurrentLevelRewards().PremiumIAPKey,
                                           {this, [this](const std::string&) { Bought(true); }});
}

void TilePassScreen::PurchaseLegendary() {
    GamePurchaser::I->BuyNonConsumablePack(Manager().CurrentLevelRewards().LegendaryIAPKey,
                                           {this, [this](const std::string&) { Bought(false); }});
}

void TilePassScreen::Bought(bool premium) {
    if (premium) {
        Manager().BoughtPremium();
    } else {
        Manager().BoughtLegendary();
    }
    if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Save();
    (premium ? premiumBoughtEffect : legendaryBoughtEffect)->SetActive(true);
}

void TilePassScreen::CloseButton() {
    GameUI::I->OpenScreen(GameScreenType::Gameplay);
}

void TilePassButton::Describe(Fields& fields) {
    GameplayButton::Describe(fields);
    fields("shineEffect", shineEffect);
    fields.Method("OpenTilePassScreen", &TilePassButton::OpenTilePassScreen);
}

void TilePassButton::EnableShine() {
    shineEffect->SetActive(true);
}

void TilePassButton::DisableShine() {
    shineEffect->SetActive(false);
}

void TilePassButton::Initialize() {
    TilePassManager& manager = Manager();
    manager.OnRewardAvailable.Add(this, &TilePassButton::EnableShine);
    manager.OnCollectedRewards.Add(this, &TilePassButton::DisableShine);
    manager.OnActive.Add(this, &TilePassButton::UpdateState);
    UpdateState();
}

void TilePassButton::Teardown() {
    if (TilePassManager::I) {
        Manager().OnRewardAvailable.RemoveOwner(this);
        Manager().OnCollectedRewards.RemoveOwner(this);
        Manager().OnActive.RemoveOwner(this);
    }
    GameplayButton::Teardown();
}

void TilePassButton::UpdateState() {
    const TilePassManager& manager = Manager();
    GetObject()->SetActive(manager.Active() && !manager.CurrentLevelRewards().IsDefault());
    shineEffect->SetActive(manager.RewardAvailable());
}

void TilePassButton::OpenTilePassScreen() {
    OpenScreen();
    GameUI::I->OpenScreen(GameScreenType::TilePass);
}

}  // namespace Qivra::TilePass
