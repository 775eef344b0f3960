// The shop's selected card and its preview: the item's model, its title, how many stand or which planet unlocks it,
// its info line, and the resources that the header shows for it.

#include "home/shop/home_shop_screen.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animated_movement.h"
#include "foundation/animation/animated_rotation.h"
#include "home/editor/home_editor_resource_upgrade_tab.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/flag.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/shop/home_shop_card.h"
#include "home/tiles/under_construction_ui.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/world/world_ui.h"
#include "world/buildings/building.h"
#include "world/buildings/interactable.h"

namespace {

/// The idle spin of the preview's model, in degrees a second about its own axes.
const Vector3 PREVIEW_SPIN{0, 20, 0};

// The tag draws the first sprite of a named sprite asset. The name is the last part of the path
// given to Atlas: "UI/Lock" is loaded, "Lock" is written in the tag.
std::string SpriteTag(const std::string& name) {
    return "<sprite=\"" + name + "\" index=0>";
}

// "UI/Lock" becomes "SpriteAssets/UI/Lock.asset".
std::string Atlas(const std::string& name) {
    return "SpriteAssets/" + name + ".asset";
}

float Mean(const RangeF& range) {
    return (range.min + range.max) * 0.5f;
}

}  // namespace

// The card is cleared before UpdatePanelSelection runs, because a null selectedCard is what makes
// that method hide the highlight. The preview's model and texts are left as they are.
void HomeShopScreen::DeselectCurrentCard() {
    if (selectedCard) selectedCard->Deselect();
    selectedCard = nullptr;
    UpdatePanelSelection();
}

// Selecting the current card again does nothing unless `force` is set, which refreshes its model,
// texts and header without deselecting it first. The card must not be null; clearing the selection
// goes through DeselectCurrentCard.
void HomeShopScreen::SelectCard(Ref<HomeShopCard> card, bool animate, bool force) {
    if (card == selectedCard && !force) return;
    preview->Hide();
    if (selectedCard && selectedCard != card) selectedCard->Deselect();
    // This is set before any load is requested. The callbacks compare their own card with
    // selectedCard, so a load that finished at once would otherwise be taken for an outdated one
    // and dropped.
    selectedCard = card;
    card->Select();
    const Asset<HomeItemData> data = card->Data();
    data->GetPreviewTemplate(
        {card, [this, card](Template<SceneObject> original) { OnPreviewTemplate(card, original); }});
    UpdatePanelSelection();
    previewTitleText->SetText(data->Title());
    ShowDescription(card);
    ShowInfoLine(card);
    UpdateResourceText(card);
}

// An unlocked item gets its text at once: the built count in the accent colour and, for a limited
// item, the limit after a slash. A locked item's text waits for the lock sprite, then names the
// planet that unlocks it.
void HomeShopScreen::ShowDescription(Ref<HomeShopCard> card) {
    const Asset<HomeItemData> data = card->Data();
    if (card->PlanetUnlocked()) {
        const HomeSave& home = *SaveManager::I->Home();
        std::string text = fmt::format("{0} <color={1}>{2}", Localize("homeBuilt"), HomeEditorScreen::ACCENT_COLOR,
                                       home.GetBuiltItem(data->Name()));
        // A supply of zero or less means no limit is written, whatever the additional supply. With
        // 2 built, a shop supply of 5 and an additional supply of 1 the text ends in "2/6".
        if (data->ShopSupply() > 0)
            text += fmt::format("/{0}", data->ShopSupply() + home.GetItemAdditionalSupply(data->Name()));
        return previewDescriptionText->SetText(text);
    }
    const Asset<LevelRecord> level = data->ShopRequiredLevel();
    AssetManager::LoadSpriteAsset(
        Atlas("UI/Lock"), {card, [this, card, level](auto) {
                               // Another card may have been selected while the sprite asset
                               // loaded; its description must not be overwritten by this older
                               // one.
                               if (card != selectedCard) return;
                               const Asset<LevelPlanetData> planet =
                                   level ? AssetManager::Assets().GetLevelPlanetData(level->id) : nullptr;
                               // Without a required level, a planet or a title, the lock stands
                               // alone.
                               previewDescriptionText->SetText(
                                   SpriteTag("Lock") + " " +
                                   (planet && !planet->title.empty() ? Localize(planet->title) : std::string()));
                           }});
}

// The text is made in two steps. What belongs only to a resource is put together now; prestige and
// build time are added in the load callback, once the sprite assets that the tags refer to have
// arrived.
void HomeShopScreen::ShowInfoLine(Ref<HomeShopCard> card) {
    const Asset<HomeItemData> data = card->Data();
    std::vector<std::string> atlases;
    std::string info;
    if (const auto resource = data.As<HomeResourceData>()) {
        const Asset<ResourceData> first = resource->Tiers().empty() ? nullptr : resource->Tiers().front().resourceData;
        if (!first) return;
        const ResourceData& r = *first;
        const char* tool = r.toolType == ToolType::Sword     ? "TinySword"
                           : r.toolType == ToolType::Pickaxe ? "TinyPickaxe"
                           : r.toolType == ToolType::Axe     ? "TinyAxe"
                                                             : nullptr;
        // A node of another tool writes no info line.
        if (!tool) return;
        // The expected yield of one node, from the midpoints of both ranges and rounded down:
        // health 10 to 20 and 0.5 to 1 resources per damage give 15 * 0.75 = 11.25, shown as 11.
        info += fmt::format("{0}", static_cast<int>(std::floor(Mean(r.health) * Mean(r.resourcesPerDamage))));
        info += SpriteTag(r.spriteAsset) + "<br>";
        // Tool levels count from 0 in the data and from 1 on screen, so a required level of 0
        // reads as 1.
        info += Localize("lvl") + fmt::format("{0}", r.requiredToolLevel + 1) + SpriteTag(tool) + "<br>";
        // The cast drops the fraction: a range of 10 to 15 has the midpoint 12.5 and is passed on
        // as 12.
        const int regeneration = static_cast<int>(Mean(r.regenerationRate));
        info += HomeEditorResourceUpgradeTab::RegrowthText(regeneration) + "<br>";
        atlases = {"UI/Clock", std::string("UI/") + tool, "UI/Prestige", "LevelResources/" + r.spriteAsset,
                   "UI/BuildClock"};
    } else if (data.As<HomeRefineryData>()) {
        atlases = {"UI/Prestige"};
    } else {
        atlases = {"UI/Prestige", "UI/BuildClock"};
    }
    // One counter is shared by all the callbacks and holds the full number before the first load
    // starts, so a load that finishes at once cannot bring it to zero early. A resource waits for
    // five: the first four callbacks leave 4, 3, 2 and 1, and the fifth writes the text.
    auto waiting = MakeShared<int>(static_cast<int>(atlases.size()));
    for (const std::string& atlas : atlases) {
        AssetManager::LoadSpriteAsset(
            Atlas(atlas),
            {card, [this, card, data, info, waiting](auto) {
                 // The decrement stands first so that each callback is counted even after the
                 // selection has moved on. If the player returns to the card before the loads end,
                 // this batch can still complete.
                 if (--*waiting > 0 || card != selectedCard) return;
                 std::string text = info + fmt::format("{0}", data->PrestigeAmount()) + SpriteTag("Prestige") + "<br>";
                 // An item with no build time gets no clock line.
                 if (data->BuildDuration() > 0)
                     text += UnderConstructionUI::FormatTimeLeft(data->BuildDuration()) + SpriteTag("BuildClock");
                 previewInfoDescriptionText->SetText(text);
                 // The rebuild follows the new text, since the layout has to be worked out from
                 // that text and not from the previous one.
                 Layout::Rebuild(previewInfoRect);
             }});
    }
}

// Shows the item's model, building it the first time and reusing it afterwards under the
// template's name. A template that arrives for a card no longer selected, a null one, or a preview
// without a scene changes nothing.
void HomeShopScreen::OnPreviewTemplate(Ref<HomeShopCard> card, Template<SceneObject> original) {
    if (card != selectedCard || !original || !preview->GetScene()) return;
    const Asset<HomeItemData> data = card->Data();
    Ref<SceneObject> model;
    if (preview->Show(original->Name())) {
        model = preview->Get(original->Name())->GetObject();
    } else {
        // A fresh instance is a working world object, so the parts that serve play are switched
        // off before it is added to the preview.
        model = Instantiate(Ref<SceneObject>(original));
        const Ref<PreviewObject> previewObject = GameUI::ConvertToPreviewObject(model);
        for (const Ref<Interactable>& pad : model->GetComponentsInChildren<Interactable>(true))
            pad->GetObject()->SetActive(false);
        for (const Ref<Building>& building : model->GetComponentsInChildren<Building>(true)) {
            if (building->Billboard().Enabled()) building->Billboard().Value()->GetObject()->SetActive(false);
        }
        // A world label, such as a tree's regrowth timer, belongs to the planet; the blueprint shows the model alone.
        for (const Ref<WorldUI>& label : model->GetComponentsInChildren<WorldUI>(true)) {
            // The label may sit on the model's root, and switching that object off would hide the
            // whole model.
            if (label->GetObject() != model) label->GetObject()->SetActive(false);
        }
        // Unscaled time keeps the model's own animations independent of the game's time scale.
        for (const Ref<AnimatedRotation>& turn : model->GetComponentsInChildren<AnimatedRotation>(true))
            turn->SetTimeScale(TimeScaleType::UnscaledDelta);
        for (const Ref<AnimatedMovement>& move : model->GetComponentsInChildren<AnimatedMovement>(true))
            move->SetTimeScale(TimeScaleType::UnscaledDelta);
        // Placed as the item says, a flat one tipped towards the camera, and turning slowly about its upright.
        previewObject->Initialize(preview->GetScene(), data->PreviewOrientation());
        // At 20 degrees a second a full turn takes 18 seconds.
        previewObject->SetRotation(PREVIEW_SPIN);
        preview->Add(original->Name(), previewObject);
    }
    // A country flag's preview wears that country's cloth.
    static constexpr std::string_view COUNTRY_FLAG = "HomeDecorationDataFlag";
    const std::string& name = data->Name();
    // This runs for reused models too, as flags built from the same template share one model and
    // each selection has to put its own cloth on it. What follows the prefix in the item's name
    // picks the cloth: a name ending in "FlagPeru" passes "Peru".
    if (name.starts_with(COUNTRY_FLAG) && model) {
        for (const Ref<HomeCountryFlag>& flag : model->GetComponentsInChildren<HomeCountryFlag>(true))
            flag->UpdateFlagMesh(name.substr(COUNTRY_FLAG.size()));
    }
}

// A single highlight is moved from card to card by giving it a new parent. With no card selected
// it is only made transparent and keeps its last parent.
void HomeShopScreen::UpdatePanelSelection() {
    if (!selectedCard) return panelSelectionCanvasGroup->SetAlpha(0);
    panelSelectionRect->SetParent(selectedCard->Rect(), false);
    // As the first child it lies beneath the card's own content.
    panelSelectionRect->SetSiblingIndex(0);
    // Only the height is set, to half the highlight's own: one 200 high is placed at 100. The
    // horizontal position is kept.
    panelSelectionRect->SetAnchoredPosition(
        {panelSelectionRect->AnchoredPosition().x, panelSelectionRect->Size().y * 0.5f});
    panelSelectionCanvasGroup->SetAlpha(1);
}

// A null card is allowed and hides the panel, as does an item that is owned or has no
// requirements.
void HomeShopScreen::UpdateResourceText(Ref<HomeShopCard> card) {
    if (!_resourcePanel) return;
    const Asset<HomeItemData> data = card ? card->Data() : nullptr;
    if (!data || data->ShopRequirements().empty() || card->Owned()) return _resourcePanel->Hide(true);
    _resourcePanel->Show(true, static_cast<int>(data->ShopRequirements().size()));
    for (const ResourceInfo& info : data->ShopRequirements()) {
        if (info.amount > 0) _resourcePanel->Refresh(info.resourceType);
    }
}
