/*
 * Shows one kind of resource with its icon and shortened amount, and animates the counter when it
 * changes. Setup fills and activates it and Clear empties it; both go through SetAmount, which
 * ends in a pop. Pops and moves are played with GameUI and held by one token each. A press opens
 * the inventory at the counter's kind.
 */
#include "ui/header/resource_panel_element.h"

#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "ui/core/game_ui.h"
#include "ui/header/header_panel.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/inventory/inventory_resource_module.h"
#include "ui/screens/inventory/inventory_screen.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(ResourcePanelElement);

void ResourcePanelElement::Describe(Fields& fields) {
    fields("resourceIcon", resourceIcon);
    fields("resourceText", resourceText);
    fields.Inspect("resourceType", _resourceType);
    fields.Inspect("pivotIndex", _pivotIndex);
    fields.Method("OpenInventoryButton", &ResourcePanelElement::OpenInventoryButton);
}

void ResourcePanelElement::Initialize(int pivotIndex) {
    _pivotIndex = pivotIndex;
    SetActive(false);
}

// The routines are started with GameUI, not with this counter, so they are stopped here by their
// tokens.
void ResourcePanelElement::OnDeactivated() {
    _scaleRoutine.Stop();
    _movementRoutine.Stop();
}

void ResourcePanelElement::Setup(ResourceType type, int amount) {
    _resourceType = type;
    SetActive(true);
    SetAmount(amount);
    Icons::Load(resourceIcon, type);
}

void ResourcePanelElement::SetAmount(int amount) {
    // Rounds down, so that a shortened amount does not read higher than the real one.
    resourceText->SetText(MathExt::GetNumberWithSuffix(amount, 1, false, -1, false, RoundingType::Down));
    Pop();
}

// Leaves the counter active, so a caller that wants it gone has to hide it as well.
void ResourcePanelElement::Clear() {
    _resourceType = ResourceType::None;
    SetAmount(0);
}

void ResourcePanelElement::Pop() {
    CustomAnimator::Play(GameUI::I, TransitionLocalScale(GetTransform(), AssetManager::Curves().resourcePop),
                         _scaleRoutine, true);
}

void ResourcePanelElement::Move(Vector2 anchoredPosition, bool animate) {
    const Ref<RectTransform> rect = GetRectTransform();
    // Starts from where the counter is now, so a move that replaces a running one goes on from
    // there.
    if (animate) {
        CustomAnimator::Play(
            GameUI::I,
            TransitionAnchoredPosition(rect, HeaderPanel::ToggleDuration, rect->AnchoredPosition(), anchoredPosition),
            _movementRoutine, true);
    } else {
        // A move still running would write over the position set here.
        _movementRoutine.Stop();
        rect->SetAnchoredPosition(anchoredPosition);
    }
}

void ResourcePanelElement::OpenInventoryButton() {
    GameUI& ui = *GameUI::I;
    const Ref<GameScreen> hud = ui.FindScreen(GameScreenType::Gameplay);
    if (!hud || !hud->Opened() || ui.popPopUpManager->AnyPopupOpened() || _resourceType == ResourceType::None) return;
    // Copies the kind, since the counter may hold another one by the time the callback runs.
    const auto select = [type = _resourceType] {
        GameUI::I->GetInventoryScreen()->ResourceModule()->SelectResourceType(type);
    };
    ui.OpenScreen(GameScreenType::InventoryScreen, {}, {this, select});
}
