// The side of the skin shop beside its grid: the selected skin's turning model, its modifiers, tools and favourites
// button, and what it takes to get it.

#include <cctype>

#include "characters/config/character_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/item_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/pools/pool_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/tool_repository.h"
#include "shop/skin_shop/skin_shop_card.h"
#include "shop/skin_shop/skin_shop_category.h"
#include "shop/skin_shop/skin_shop_screen.h"
#include "shop/skin_shop/skin_shop_tab_data.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/modifiers/skin_shop_modifier_info.h"
#include "ui/modifiers/ui_modifier_entity.h"
#include "ui/orientation/orientation_listeners.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"

namespace UI::Screens::CharacterScreen {

namespace {

constexpr Vector3 PREVIEW_ROTATION{0, 20, 0};
// Height for each modifier; UpdateModifiers multiplies it by their number.
constexpr float MODIFIER_ROW_HEIGHT = 100;
constexpr int MODIFIER_POOL_SIZE = 2;
constexpr float PREVIEW_FADE_DURATION = 0.25f;    ///< Unscaled seconds.
constexpr float PREVIEW_PARENT_DURATION = 0.16f;  ///< Unscaled seconds.

/// The text without a closing separator (a blank or a mark such as ':'), which the title writes itself; a text that
/// ends in a letter is kept whole.
std::string WithoutClosingSeparator(std::string text) {
    if (!text.empty()) {
        // The character tests below are defined for unsigned char values, and a plain char may be
        // negative.
        const unsigned char last = static_cast<unsigned char>(text.back());
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters, and removing one would leave a
        // broken character. At most one character goes: "Gather:" becomes "Gather", but "Gather: "
        // becomes "Gather:".
        if (last < 0x80 && (std::isspace(last) || std::ispunct(last))) text.pop_back();
    }
    return text;
}

}  // namespace

// Switches between a skin's preview and the notice shown in its place. Showing leaves the task
// panel and the modifiers alone, because OnSkinTemplate decides on them for the skin.
void SkinShopScreen::ShowPreviewSide(bool shown) {
    noFavouritesPreview->SetActive(!shown);
    favouritesButton->SetActive(shown);
    previewInfoDescriptionText->SetActive(shown);
    preview->SetActive(shown);
    if (shown) {
        toolParent->SetActive(true);
        return;
    }
    // Brings the preview to its place for a skin without modifiers, since their panels are handed
    // back below.
    MovePreviewParent(false);
    toolParent->SetActive(false);
    taskInfoPanel->SetActive(false);
    ReturnModifierPanels();
}

// Completes a selection once the skin's template has loaded. The player may have selected another
// card by then, so a template for any card but the selected one is dropped.
void SkinShopScreen::OnSkinTemplate(Ref<SkinShopCard> card, Template<PawnSkin> skinTemplate) {
    if (!skinTemplate || card != _selectedCard || !card->Data() || !preview->GetScene()) return;
    const CharacterData& skin = *card->Data();
    // Every skin template has the same root name, so the models are kept under the template's address.
    const std::string& name = skin.pawnSkinTemplateReference.address;
    // A model made earlier is found by its address and shown again; a template is instantiated
    // only when the preview has none under that address.
    if (preview->Show(name)) {
        _currentPreviewModel = preview->Get(name);
    } else {
        const Ref<PawnSkin> instance = Instantiate<PawnSkin>(skinTemplate);
        const Ref<PreviewObject> model = GameUI::ConvertToPreviewObject(instance->GetObject());
        model->AnimateInRealTime();
        model->Initialize(preview->GetScene(), skin.previewOrientation);
        model->SetRotation(PREVIEW_ROTATION);
        // Must use the same name as the lookup above, or the model would be made anew at each
        // selection.
        preview->Add(name, model);
        _currentPreviewModel = model;
    }
    previewRotator->SetPreview(_currentPreviewModel);
    // The default skin cannot be marked as a favourite from here, as its button is hidden.
    favouritesButton->SetActive(skin.key != DefaultStickmanKey);
    UpdateModifiers(card);
    UpdateResourceText(skin);
    UpdateTaskInfo(skin);
}

// Empties the side before another skin is shown. Handing back the panels also makes modifier
// records that are still loading count as outdated, so they cannot fill the cleared side.
void SkinShopScreen::ClearPreview() {
    modifierParent->SetActive(false);
    toolParent->SetActive(false);
    ReturnModifierPanels();
    preview->Hide();
}

// Lists the skin's attribute modifiers first and then its effects, with one pooled panel for each.
// It only adds panels, so those of the earlier selection must have been taken back with
// ReturnModifierPanels before.
void SkinShopScreen::UpdateModifiers(Ref<SkinShopCard> card) {
    const CharacterData& skin = *card->Data();
    std::vector<UIModifierEntity> modifiers;
    for (const auto& modifier : skin.attributeModifiers) modifiers.emplace_back(modifier);
    for (const auto& effect : skin.effects) modifiers.emplace_back(effect);
    // With no record to wait for, the tools and title are shown at once; otherwise they wait for
    // the record of the last modifier in the list.
    if (modifiers.empty()) {
        modifierParent->SetActive(false);
        ShowPreviewInfo(card);
        MovePreviewParent(false);
        return;
    }
    MovePreviewParent(true);
    modifierParent->SetActive(true);
    // Three modifiers make the parent 300 high. The height is set before any record arrives, so
    // the rows do not resize it as they appear.
    modifierParent->SetSizeAlong(1, MODIFIER_ROW_HEIGHT * static_cast<float>(modifiers.size()));
    // Each callback keeps this number. If it is 4 and the panels are taken back during loading,
    // the member becomes 5 and the late record no longer matches.
    const int request = _modifierRequest;
    for (std::size_t index = 0; index < modifiers.size(); ++index) {
        const Ref<SkinShopModifierInfo> panel =
            PoolManager::Spawn<SkinShopModifierInfo>(skinShopModifierTemplate, MODIFIER_POOL_SIZE, 1, 0, true);
        // A pooled panel may still hold another modifier's content, so it stays hidden until
        // AddModifier has given it its own data.
        panel->SetActive(false);
        const Ref<Transform> transform = panel->GetTransform();
        transform->SetParent(modifierParent, false);
        transform->SetLocalScale(Vec3::ONE);
        transform->SetLocalPosition(Vec3::ZERO);
        // Listed as pending so that ReturnModifierPanels can hand it back even if its record has
        // not arrived.
        _pendingModifiers.push_back(panel);
        // Last in the list, not last to arrive: records may come in another order.
        const bool last = index + 1 == modifiers.size();
        const auto onRecord = [this, card, panel, last, request,
                               modifier = modifiers[index]](Asset<Data::ModifierInfoRecord> record) {
            // The panels of an earlier selection were taken back, and the pool may have handed one of them to the
            // card selected since: a record of that selection is ignored.
            if (request != _modifierRequest || std::erase(_pendingModifiers, panel) == 0) return;
            AddModifier(panel, record, modifier);
            if (last) ShowPreviewInfo(card);
        };
        AssetManager::LoadAsset<Data::ModifierInfoRecord>(Data::ModifierInfoRecord::AddressOf(modifiers[index].Id()),
                                                          {this, onRecord}, true);
    }
}

void SkinShopScreen::AddModifier(Ref<SkinShopModifierInfo> panel, const Asset<Data::ModifierInfoRecord>& record,
                                 const UIModifierEntity& modifier) {
    panel->SetData(record, modifier);
    for (const Ref<SkinShopModifierInfo>& earlier : _spawnedModifiers)
        earlier->OnOpen().Add(panel.Get(), &SkinShopModifierInfo::Close);
    // Added after the loop, so that a panel is never subscribed to its own opening and closed by
    // it.
    _spawnedModifiers.push_back(panel);
    panel->SetActive(true);
}

// Takes back the filled panels as well as those still waiting for a record, and outdates all
// requests under way.
void SkinShopScreen::ReturnModifierPanels() {
    // The subscriptions go before the panels do. The pool hands panels out again, and a leftover
    // one would let a panel close another that now belongs to a different skin.
    for (const Ref<SkinShopModifierInfo>& opener : _spawnedModifiers) {
        for (const Ref<SkinShopModifierInfo>& closed : _spawnedModifiers)
            opener->OnOpen().Remove(closed.Get(), &SkinShopModifierInfo::Close);
    }
    for (const Ref<SkinShopModifierInfo>& panel : _spawnedModifiers)
        PoolManager::Return(skinShopModifierTemplate, panel);
    // Pending panels have not been through AddModifier and hold no subscriptions, so they go
    // straight back.
    for (const Ref<SkinShopModifierInfo>& panel : _pendingModifiers)
        PoolManager::Return(skinShopModifierTemplate, panel);
    _spawnedModifiers.clear();
    _pendingModifiers.clear();
    ++_modifierRequest;
}

void SkinShopScreen::FlipModifiersButton() {
    for (const Ref<SkinShopModifierInfo>& panel : _spawnedModifiers) panel->Flip();
    _modifierInfoShown = !_modifierInfoShown;
    flipModifiersIcon->SetSprite(_modifierInfoShown ? closeIcon : infoIcon);
    // Starts from the present alpha, so a press during a fade turns it round without a jump: a
    // fade in stopped at 0.4 goes from 0.4 back to 0.
    _previewFadeProcess.Run(TransitionCanvasGroupAlpha(previewFade, PREVIEW_FADE_DURATION, previewFade->Alpha(),
                                                       _modifierInfoShown ? 1.0f : 0.0f)
                                .GetTransition(true));
}

// Asked by callbacks of late loads before they touch the screen. It compares the skin and not the
// card, because a card can be given another skin while the load is under way.
bool SkinShopScreen::StillShows(const Asset<CharacterData>& shown) const {
    return _selectedCard && _selectedCard->Data() == shown;
}

void SkinShopScreen::ShowPreviewInfo(Ref<SkinShopCard> card) {
    // UpdateModifiers also calls this from a record's callback, when another card may have been
    // selected or this one cleared.
    if (!card || !card->Data() || card != _selectedCard) return;
    const CharacterData& skin = *card->Data();
    // ClearPreview hid the tools, so they are turned on again here.
    toolParent->SetActive(true);
    ShowTools(skin);
    previewInfoDescriptionText->SetKey(skin.title);
    RefreshFavouritesButton();
}

// Fills the three tool icons from the skin's own tools if it has any, otherwise from the player's
// equipped tools. Needs a selected card with data, which ShowPreviewInfo has checked.
void SkinShopScreen::ShowTools(const CharacterData& skin) {
    struct Slot {
        ToolType type;
        Ref<Image> icon;
        Ref<CanvasGroup> group;
        const Asset<Sprite>& locked;
    };
    const Slot slots[] = {{ToolType::Sword, swordIcon, swordCanvasGroup, swordLockedSprite},
                          {ToolType::Pickaxe, pickaxeIcon, pickaxeCanvasGroup, pickaxeLockedSprite},
                          {ToolType::Axe, axeIcon, axeCanvasGroup, axeLockedSprite}};
    const Asset<CharacterData> shown = _selectedCard->Data();
    // Takes the icon by value: the slots array ends with this call, while the sprite may arrive
    // later.
    const auto showSprite = [this, shown](Ref<Image> icon) {
        return Action<Asset<Sprite>>{this, [this, shown, icon](Asset<Sprite> sprite) {
                                         if (StillShows(shown)) icon->SetSprite(sprite);
                                     }};
    };
    // One tool of its own is enough for the skin to decide all three slots; the equipped tools are
    // then not looked up.
    const bool ownTools = !skin.tools.empty();
    for (const Slot& slot : slots) {
        if (ownTools) {
            slot.group->SetEnabled(false);
            slot.icon->SetAlpha(ActiveIconAlpha);
            if (const Asset<ToolData> tool = skin.GetTool(slot.type)) tool->LoadSprite(showSprite(slot.icon));
            continue;
        }
        const auto equipped = SaveManager::I->Items()->GetToolEquipped(slot.type);
        // With nothing equipped there is nothing to load, so the slot shows its locked sprite
        // right away.
        if (!equipped) {
            slot.group->SetEnabled(true);
            slot.icon->SetSprite(slot.locked);
            slot.icon->SetAlpha(InactiveIconAlpha);
            continue;
        }
        slot.group->SetEnabled(false);
        slot.icon->SetAlpha(ActiveIconAlpha);
        // Two loads in a row, first the tool's data and then its sprite. The selection is tested
        // after the second, just before the icon changes.
        Data::Repositories::ToolsRepository::ToolRepository::LoadToolData(
            slot.type, equipped->key, {this, [show = showSprite(slot.icon)](Asset<ToolData> tool) {
                                           if (tool) tool->LoadSprite(show);
                                       }});
    }
    const auto& config = Remotes::Config();
    for (const Slot& slot : slots) {
        // When useUniversalTool is 1, the one slot whose type number equals universalToolType
        // stays visible; with any other value all three do.
        const bool shownAlone = config.useUniversalTool != 1 || static_cast<int>(slot.type) == config.universalToolType;
        slot.group->GetObject()->SetActive(shownAlone);
    }
}

// The star shows the present state, while the text names what a press will do: a favourite has the
// filled star and the text for removing it.
void SkinShopScreen::RefreshFavouritesButton() {
    if (!_selectedCard || !_selectedCard->Data()) return;
    const bool favourite = SaveManager::I->Skins()->CharacterIsFavorite(_selectedCard->Data()->key);
    const std::string star = favourite ? filledStarIconAddress : emptyStarIconAddress;
    const std::string text = Localize(favourite ? "removeFavorite" : "addToFavorites");
    const std::string color = favourite ? favouritesInactiveColor : favouritesActiveColor;
    const Asset<CharacterData> shown = _selectedCard->Data();
    // The text refers to the star's sprite asset by name, so it is set only after that asset has
    // loaded.
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/" + star + ".asset",
                                  {this, [this, shown, star, text, color](Asset<SpriteAsset>) {
                                       if (!StillShows(shown)) return;
                                       favouritesButtonText->SetText("<color=" + color + ">" + text + " <sprite=\"" +
                                                                     star + "\" index=0 color=" + color + ">");
                                   }});
}

void SkinShopScreen::FavouritesButton() {
    if (!_selectedCard || !_selectedCard->Data()) return;
    SkinSave& skins = *SaveManager::I->Skins();
    const std::string key = _selectedCard->Data()->key;
    if (skins.CharacterIsFavorite(key)) {
        skins.RemoveFavoriteCharacter(key, true);
    } else {
        skins.AddFavoriteCharacter(key, true);
    }
    RefreshFavouritesButton();
    _selectedCard->RefreshCardFavourite();
    // On the favourites tab the change alters the grid itself, so the tab is selected again; this
    // relies on that tab having index 0. It comes last because selecting a tab can change
    // _selectedCard, which is used just above.
    if (selectedTabIndex >= 0 && tabDatas[selectedTabIndex]->IsFavoritesTab()) SelectTab(0, true);
}

void SkinShopScreen::UpdateResourceText(const CharacterData& skin) {
    if (!_resourcePanel) return;
    // Matches the case in which SkinShopCard::Press charges a resource. A skin priced at 0 leads
    // to the shop or an offer instead, so no balance is shown for it.
    const bool priced = skin.purchaseType == CharacterPurchaseType::Default && skin.price >= 1 &&
                        !SaveManager::I->Skins()->CharacterUnlocked(skin.key);
    if (!priced) {
        _resourcePanel->Hide(true);
        return;
    }
    // A resource that the header never lists (tokens) would leave the panel showing whatever it held before, so the
    // panel shows only for a resource that it can list.
    const Asset<CharacterData> shown = _selectedCard ? _selectedCard->Data() : nullptr;
    const ResourceType type = skin.priceResource;
    AssetManager::Assets().LoadResourceData(type, {this, [this, shown, type](Asset<ResourceData> resource) {
                                                       // Both the panel and the selection are checked
                                                       // again, since either may have changed during the
                                                       // load.
                                                       if (!_resourcePanel || !StillShows(shown)) return;
                                                       if (!resource || !resource->showInResourcePanel)
                                                           return _resourcePanel->Hide(true);
                                                       _resourcePanel->Show(true, 1);
                                                       _resourcePanel->Refresh(type, true);
                                                   }});
}

void SkinShopScreen::UpdateTaskInfo(const CharacterData& skin) {
    const int total = SaveManager::I->Resources()->GetTotal(skin.priceResource);
    // The panel is for unfinished tasks only: with 50 gathered at a price of 50 it is hidden, as
    // nothing is left to gather.
    const bool task = skin.purchaseType == CharacterPurchaseType::CollectedResources &&
                      !SaveManager::I->Skins()->CharacterUnlocked(skin.key) && skin.price > total;
    taskInfoPanel->SetActive(task);
    if (!task) return;
    const ResourceType type = skin.priceResource;
    const Asset<CharacterData> shown = _selectedCard->Data();
    // The title needs the resource's data for the sheet's name and then the sheet itself, so it
    // follows later; the amount and the bar below are set at once.
    AssetManager::Assets().LoadResourceData(
        type, {this, [this, shown, type](Asset<ResourceData> resource) {
                   if (!resource) return;
                   const std::string sheet = resource->spriteAsset;
                   AssetManager::LoadSpriteAsset(
                       "SpriteAssets/LevelResources/" + sheet + ".asset",
                       {this, [this, shown, type, sheet](Asset<SpriteAsset>) {
                            if (!StillShows(shown)) return;
                            taskTitleText->SetText(Format("{0} {1} {2}", WithoutClosingSeparator(Localize("gather")),
                                                          EnumName(type), Labels::SpriteTag(sheet)));
                        }});
               }});
    taskAmountText->SetText(MathExt::GetNumberWithSuffix(total) + "/" + MathExt::GetNumberWithSuffix(skin.price));
    // The price exceeds the total here, so with a total of 0 or more the divisor is at least 1 and
    // the bar stays short of full: 30 of 120 gives 0.25. Without the casts, integer division would
    // give 0.
    taskProgressBar->SetFillAmount(static_cast<float>(total) / static_cast<float>(skin.price));
}

// Read from the orientation's layout data and not from the rect, which may be in the middle of a
// move.
float SkinShopScreen::PreviewHomeX() const {
    return previewParent->GetCurrentOrientationData().anchoredPosition.x;
}

// With a home x of 300 and an offset of 120, a skin with modifiers has its preview at 300 and one
// without at 180.
float SkinShopScreen::PreviewTargetX() const {
    return PreviewHomeX() - (_previewWithModifiers ? 0 : PreviewImageWithoutModifiersOffset);
}

void SkinShopScreen::MovePreviewParent(bool withModifiers) {
    // Stored before the target is worked out, because PreviewTargetX reads it.
    // OnOrientationChanged uses it later to find the right place again.
    _previewWithModifiers = withModifiers;
    const Ref<RectTransform> rect = previewParent->GetRectTransform();
    const float target = PreviewTargetX();
    // The move starts from wherever the preview is now, so one that begins during another goes on
    // without a jump. The y coordinate is kept.
    const Vector2 start = rect->AnchoredPosition();
    if (start.x == target) return;
    _previewParentProcess.Run(
        TransitionAnchoredPosition(rect, PREVIEW_PARENT_DURATION, start, {target, start.y}, Curves::smooth)
            .GetTransition(true));
}

// The layout of the new orientation puts the preview at its home x; a skin without modifiers keeps the middle. The
// grids are centred in the panel's width, which differs upright and sideways.
void SkinShopScreen::OnOrientationChanged(Screen::Orientation) {
    // A move still running would carry the preview on to the target of the old orientation.
    _previewParentProcess.Kill();
    const Ref<RectTransform> rect = previewParent->GetRectTransform();
    rect->SetAnchoredPosition({PreviewTargetX(), rect->AnchoredPosition().y});
    // The preview is placed even while the screen is closed, but the grids are laid out again only
    // when it is open.
    if (!Opened()) return;
    // Blocks beyond the visible count are left out; Setup places their cards when they are next
    // used.
    for (int index = 0; index < _visibleCategoryCount && index < std::ssize(_categories); ++index)
        _categories[index]->PlaceCards();
}

}  // namespace UI::Screens::CharacterScreen
