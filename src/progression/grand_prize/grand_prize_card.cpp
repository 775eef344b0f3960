/*
 * Fills a pooled reward card and animates it through routines on the interface's root. Since those
 * routines and the icon loads can outlast one use of the card, each is tied to a serial number.
 * Raising _scaleSerial or _popSerial makes older animations stop at their next check, and raising
 * _loadSerial makes older icons stale. The specific setups all end in the shared Setup, which also
 * clears the marks of a boost.
 */
#include "progression/grand_prize/grand_prize_card.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "home/items/home_item_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/labels.h"

namespace Qivra::UI::PopUps::GrandPrizePopUps {

REGISTER_COMPONENT(GrandPrizeCard);

namespace {

const Vector3 START_SCALE{0, 0, 0};
const Vector3 END_SCALE{1, 1, 1};
const Vector3 POP_START_SCALE{1, 1, 1};
const Vector3 POP_END_SCALE{1.2f, 1.2f, 1.2f};

}  // namespace

void GrandPrizeCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rect", rect);
    fields("backgroundImage", backgroundImage);
    fields("iconImage", iconImage);
    fields("blueprintIcon", blueprintIcon);
    fields("amountLabel", amountLabel);
    fields("prestigeSprite", prestigeSprite);
    fields("scaleCurve", scaleCurve);
    fields("flySpeedCurve", flySpeedCurve);
    fields("popCurve", popCurve);
    fields("glowObject", glowObject);
    fields("regularTextColor", regularTextColor);
    fields("boostedTextColor", boostedTextColor);
}

void GrandPrizeCard::Setup(int amount) {
    _amount = amount;
    amountLabel->SetText(MathExt::FormatNumber(amount, RoundingType::Down));
    // The colour and the glow are put back because HighlightBoostedCard may have changed them in
    // an earlier use.
    amountLabel->SetColor(regularTextColor);
    glowObject->SetActive(false);
}

void GrandPrizeCard::SetupPrestigeReward(int amount) {
    // Nothing is loaded here, but an icon still on its way for the former reward must not cover
    // the prestige sprite.
    ++_loadSerial;
    blueprintIcon->SetActive(false);
    iconImage->SetSprite(prestigeSprite);
    backgroundImage->SetSprite(AssetManager::Assets().rarityCardSprites.Of(RarityType::Legendary));
    Setup(amount);
}

void GrandPrizeCard::SetupHomeItemReward(const std::string& address, int amount) {
    ++_loadSerial;
    blueprintIcon->SetActive(true);
    backgroundImage->SetSprite(AssetManager::Assets().rarityCardSprites.Of(RarityType::Super));
    Setup(amount);
    // The callback keeps this copy and compares it with the member, which any later setup has
    // raised. A missing item leaves the icon as it was.
    const int serial = _loadSerial;
    AssetManager::LoadAsset<HomeItemData>(address + ".asset",
                                          {this,
                                           [this, serial](Asset<HomeItemData> item) {
                                               if (item && serial == _loadSerial)
                                                   iconImage->SetSprite(item->GetSprite());
                                           }},
                                          true);
}

void GrandPrizeCard::SetupResourceInfo(const ResourceInfo& resourceInfo) {
    ++_loadSerial;
    blueprintIcon->SetActive(false);
    Setup(resourceInfo.amount);
    backgroundImage->SetSprite(AssetManager::Assets().GetRarityCardSprite(resourceInfo.resourceType));
    Icons::LoadResource(resourceInfo.resourceType, ResourcePicture::Offer, this, _loadSerial,
                        {this, [this](Asset<Sprite> sprite) { iconImage->SetSprite(sprite); }});
}

void GrandPrizeCard::StopAnimations() {
    ++_scaleSerial;
    ++_popSerial;
}

void GrandPrizeCard::CardFly(Vector2 start, Vector2 end, float delay) {
    GameUI::I->StartRoutine(Fly(start, end, delay, ++_scaleSerial));
}

Routine GrandPrizeCard::Fly(Vector2 start, Vector2 end, float delay, int serial) {
    co_yield Wait::UnscaledSeconds(delay);
    float t = 0;
    while (serial == _scaleSerial) {
        t += Time::UnscaledDelta() / FlyTime;
        // The position is held between start and end whatever the curve gives. The scale below is
        // not, so its curve may overshoot full size.
        rect->SetAnchoredPosition(start + (end - start) * std::clamp(flySpeedCurve.Evaluate(t), 0.f, 1.f));
        rect->SetLocalScale(START_SCALE + (END_SCALE - START_SCALE) * scaleCurve.Evaluate(t));
        // Tested after the card is placed, so the frame that reaches the end is still drawn. At
        // 0.065 seconds a frame, t grows by 0.1.
        if (t >= 1) break;
        co_yield Wait::NextFrame();
    }
}

Routine GrandPrizeCard::ScaleChange(Vector3 start, Vector3 end, Curve curve, float duration, int serial) {
    float t = 0;
    while (serial == _scaleSerial) {
        t += Time::UnscaledDelta() / duration;
        rect->SetLocalScale(start + (end - start) * curve.Evaluate(t));
        if (t >= 1) break;
        co_yield Wait::NextFrame();
    }
}

void GrandPrizeCard::CardPop() {
    // Ends a flight or scale change in progress, since both write the same local scale as the pop.
    ++_scaleSerial;
    GameUI::I->StartRoutine(Pop(++_popSerial));
}

Routine GrandPrizeCard::Pop(int serial) {
    const int scaleSerial = _scaleSerial;
    co_yield ScaleChange(POP_START_SCALE, POP_END_SCALE, popCurve, PopHalfTime, scaleSerial);
    // A newer pop or a highlight cuts the first half short, and the way back must not follow it.
    // Undisturbed, the card goes from 1 to 1.2 and back in 0.3 seconds.
    if (serial != _popSerial) co_return;
    co_yield ScaleChange(POP_END_SCALE, POP_START_SCALE, popCurve, PopHalfTime, scaleSerial);
}

void GrandPrizeCard::HighlightBoostedCard() {
    // Must come before the routine starts, which takes the raised serial as its own. No second
    // half follows, so the card stays at 1.2.
    StopAnimations();
    GameUI::I->StartRoutine(ScaleChange(POP_START_SCALE, POP_END_SCALE, popCurve, PopHalfTime, _scaleSerial));
    amountLabel->SetColor(boostedTextColor);
    // Only the label doubles: _amount stays, so a repeated call still shows 3000 for 1500.
    // Multiplying by 2.0 works in floating point, where a large amount cannot overflow an int.
    amountLabel->SetText(MathExt::FormatNumber(_amount * 2.0, RoundingType::Down));
    glowObject->SetActive(true);
}

}  // namespace Qivra::UI::PopUps::GrandPrizePopUps
