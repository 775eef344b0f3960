/*
 * Drives the label over a refinery by switching between refining, idle and maxed-out content and
 * by opening the popup that suits the refinery's type. The type selects both the caption and the
 * popup through two switches that have to stay in step. Initialize stores the refinery first, as
 * the other methods read their state from it. Icons and captions arrive through asynchronous asset
 * loads, so they can appear after the method that asked for them has returned.
 */
#include "refining/new_ui/new_refinery_ui.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "refining/popups/refinery_helper.h"
#include "refining/popups/refinery_popup.h"
#include "refining/popups/refinery_timer.h"
#include "refining/popups/refinery_timer_panel.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"

namespace UI::World::NewRefineryUI {

REGISTER_COMPONENT(RefineryUI, WorldUI);

namespace {

constexpr int POPUP_ORDER = 30;

/// The key of the button's caption, or none for a kind whose caption stays as authored.
const char* CaptionKey(RefineryType type) {
    // Types not listed fall through to "refine". A new type that should have no caption needs its
    // own case here and in PopupFor.
    switch (type) {
        case RefineryType::Axe:
        case RefineryType::Pickaxe:
        case RefineryType::Sword:
        case RefineryType::TailorChestplate:
        case RefineryType::TailorHelmet: return "upgrade";
        case RefineryType::Trader:
        case RefineryType::TraderWood:
        case RefineryType::TraderRock:
        case RefineryType::TraderAzurite:
        case RefineryType::TraderMeat:
        case RefineryType::TraderDiamond:
        case RefineryType::Tofu: return "trade";
        case RefineryType::Raft:
        case RefineryType::Ship: return "craft";
        case RefineryType::None:
        case RefineryType::Tailor:
        case RefineryType::OravineBuck:
        case RefineryType::Geode:
        case RefineryType::PotionGreen: return nullptr;
        default: return "refine";
    }
}

// Returns no value for the same five types that CaptionKey leaves without a caption, so a tap on
// such a refinery opens nothing. Unlisted types get the resource popup.
std::optional<PopUpType> PopupFor(RefineryType type) {
    switch (type) {
        case RefineryType::Axe:
        case RefineryType::Pickaxe:
        case RefineryType::Sword: return PopUpType::RefineryToolPopup;
        case RefineryType::Trader:
        case RefineryType::TraderWood:
        case RefineryType::TraderRock:
        case RefineryType::TraderAzurite:
        case RefineryType::TraderMeat:
        case RefineryType::TraderDiamond:
        case RefineryType::Tofu: return PopUpType::RefineryTraderPopup;
        case RefineryType::TailorChestplate:
        case RefineryType::TailorHelmet: return PopUpType::RefineryArmorPopup;
        case RefineryType::Raft:
        case RefineryType::Ship: return PopUpType::RefineryMountablePopup;
        case RefineryType::None:
        case RefineryType::Tailor:
        case RefineryType::OravineBuck:
        case RefineryType::Geode:
        case RefineryType::PotionGreen: return std::nullopt;
        default: return PopUpType::RefineryResourcePopup;
    }
}

}  // namespace

void RefineryUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("buttonLabel", buttonLabel);
    fields("refineButton", refineButton);
    fields("skipButton", skipButton);
    fields("refiningContent", refiningContent);
    fields("notRefiningContent", notRefiningContent);
    fields("maxContent", maxContent);
    fields("progressFill", progressFill);
    fields("timerText", timerText);
    fields("productIcons", productIcons);
    fields("checkmark", checkmark);
    fields.Method("OpenRefineryPopup", &RefineryUI::OpenRefineryPopup);
}

void RefineryUI::Initialize(Ref<Refinery> refinery, Action<> onInitialized) {
    _refinery = refinery;
    WorldLabels::UseWorldCamera(*canvas);
    WorldUI::Initialize(refinery->GetLevel(), onInitialized);
    SetRefining(refinery->Helper()->IsRefining());
    UpdateProductIcon();
    // The buttons start hidden without animation and stay so until a caller turns them on.
    ToggleButtons(false, false);
    // Done last, so the label of an inactive refinery is already set up when it is shown later.
    if (!refinery->Active()) GetObject()->SetActive(false);
}

// Switches the countdown on or off. Call it with false once the helper has stopped reporting that
// it is refining, because UpdateMaxVisuals returns early while it still does.
void RefineryUI::SetRefining(bool value) {
    // The same object and method pair is built on each call, which lets the removal below match
    // the listener added by an earlier call.
    const Action<> listener(this, &RefineryUI::UpdateTimerUI);
    if (value) {
        _refinery->Timer()->AddListener(listener);
        notRefiningContent->SetActive(false);
        refiningContent->SetActive(true);
        // Fills in the text and ring at once instead of leaving old values until the timer's next
        // notification.
        UpdateTimerUI();
        return;
    }
    _refinery->Timer()->RemoveListener(listener);
    notRefiningContent->SetActive(true);
    refiningContent->SetActive(false);
    // Runs after the idle content is switched on, since a maxed-out refinery has to hide it again.
    UpdateMaxVisuals();
}

// Loads the product's data, then its sprite, and puts that sprite on all the icons. With no
// product or no data the icons keep what they show. The two updates at the end do not wait for the
// load.
void RefineryUI::UpdateProductIcon() {
    if (const auto product = _refinery->Helper()->GetProductInfo()) {
        AssetManager::Assets().GetProductData(product->productKey, AssetData::GetType(product->productKey),
                                              {this, [this](Asset<ProductData> data) {
                                                   if (!data) return;
                                                   data->GetSprite({this, [this](Asset<Sprite> sprite) {
                                                                        for (const Ref<Image>& icon : productIcons)
                                                                            icon->SetSprite(sprite);
                                                                    }});
                                               }});
    }
    UpdateMaxVisuals();
    UpdateButtonLabel();
}

void RefineryUI::UpdateMaxVisuals() {
    const auto& helper = _refinery->Helper();
    if (helper->IsRefining()) return;
    // Reaching the maximum counts only for refineries whose data sets the limit; others go on
    // showing the idle content.
    const bool max = helper->MaxProductsReached() && _refinery->Data()->limitMaxProductsReached;
    maxContent->SetActive(max);
    if (max) {
        refiningContent->SetActive(false);
        notRefiningContent->SetActive(false);
        ToggleButtons(false, true);
        return;
    }
    refiningContent->SetActive(false);
    notRefiningContent->SetActive(true);
}

// Writes the caption followed by the product's icon as an inline sprite. The text changes only
// after both the data and the sprite sheet have loaded; until then, or if either is missing, the
// label keeps its earlier text.
void RefineryUI::UpdateButtonLabel() {
    const RefineryType type = _refinery->Data()->refineryType;
    const char* key = CaptionKey(type);
    const auto product = _refinery->Helper()->GetProductInfo();
    if (!key || !product) return;
    if (type == RefineryType::Raft || type == RefineryType::Ship) buttonLabel->SetAlignment(TextAlignment::Center);
    // Localized up front and copied into both callbacks, because this local is gone by the time a
    // late load completes.
    const std::string caption = Localize(key);
    AssetManager::Assets().GetProductData(
        product->productKey, AssetData::GetType(product->productKey),
        {this, [this, caption](Asset<ProductData> data) {
             if (!data) return;
             data->GetSpriteAssetOverlay({this, [this, caption](Asset<SpriteAsset> sheet) {
                                              if (!sheet) return;
                                              // The tags lower the icon by 18 units and draw it at
                                              // 140% of the text size, so it sits level with the
                                              // caption.
                                              buttonLabel->SetText(caption + " <voffset=-18><size=140%>" +
                                                                   Labels::SpriteTag(sheet->Name()));
                                          }});
         }});
}

// A refinery that has made the last piece that it makes here offers nothing more, as the classic label's buttons go:
// its popup would sell the next tier's piece for that tier's cost while showing the piece already made.
void RefineryUI::ToggleButtons(bool value, bool animate) {
    // Asking to show the buttons of a sold-out refinery takes the hiding branch, so callers need
    // not check for that themselves.
    if (value && !_refinery->SoldOut()) {
        refineButton->Enable(animate, true);
        skipButton->Enable(animate, true);
        UpdateButtonLabel();
    } else {
        refineButton->Disable(animate, true);
        skipButton->Disable(animate, true);
    }
}

void RefineryUI::OpenRefineryPopup() {
    const RefineryType type = _refinery->Data()->refineryType;
    const std::optional<PopUpType> popup = PopupFor(type);
    if (!popup) return;
    // A raft or ship whose spawn is free skips the popup and is reported as refined straight away.
    if (*popup == PopUpType::RefineryMountablePopup && _refinery->SpawnIsFree()) {
        _refinery->RaiseRefined(false);
        return;
    }
    // The callback holds its own reference, so the popup is set up for the refinery that was
    // tapped even if _refinery changes before it loads.
    const Ref<Refinery> refinery = _refinery;
    GameUI::I->popPopUpManager->OpenPopUp(*popup, {},
                                          {this,
                                           [refinery](Ref<PopUp> loaded) {
                                               // The cast gives null for a popup of another class,
                                               // which is then left without setup.
                                               if (const auto refineryPopup = loaded.As<RefineryPopup>())
                                                   refineryPopup->PreOpenSetup(refinery);
                                           }},
                                          false, POPUP_ORDER);
}

void RefineryUI::UpdateTimerUI() {
    const RefineryTimer& timer = *_refinery->Timer();
    timerText->SetText(timer.TimerText());
    // An empty timer text stands for a finished countdown, so the checkmark shows exactly when
    // there is no time to print.
    ToggleCheckmark(timer.TimerText().empty());
    RefineryCountdown::ShowFill(*progressFill, timer.NormalizedValue());
}

void RefineryUI::ToggleCheckmark(bool enable) {
    RefineryCountdown::ToggleCheckmark(*checkmark, _checkmarkScale, _checkmarkShown, enable);
}

}  // namespace UI::World::NewRefineryUI
