/*
 * Shows above a site what its current stage needs, as rows of amounts and icons. Refresh first
 * decides whether the label is visible and then rebuilds the rows, while a delivery calls
 * UpdateRequirements alone. Icons load asynchronously, so each rebuild gathers its text in a new
 * Rows object and hands it to the label when the last icon has arrived. Callbacks of an earlier
 * rebuild recognise that their Rows is no longer current and leave the label alone.
 */
#include "world/construction/construction_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "characters/player/player.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(ConstructionUI);

/// The text of the label while its icons load.
struct ConstructionUI::Rows {
    std::vector<std::string> texts;
    std::size_t awaited = 0;
};

namespace {

std::string AmountText(const RequiredResource& required) {
    // Rounds what has arrived down and the total up, so a shortened number does not make the site
    // look closer to done than it is.
    return fmt::format("{}<size=50%>/{}</size>", MathExt::FormatNumber(required.confirmedAmount, RoundingType::Down),
                       MathExt::FormatNumber(required.totalAmount, RoundingType::Up));
}

}  // namespace

void ConstructionUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("requirementsRect", requirementsRect);
    fields("requirementsText", requirementsText);
    fields("requirementsRowSize", requirementsRowSize);
    fields("requirementsPadding", requirementsPadding);
    fields("popCurve", popCurve);
    fields("showCurve", showCurve);
    fields("hideCurve", hideCurve);
}

void ConstructionUI::Initialize(Ref<Construction> construction, Action<> onInitialized) {
    _construction = construction;
    canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    // Needs _construction to be set, as Refresh does nothing without it.
    Refresh(false);
    WorldUI::Initialize(construction->GetLevel(), onInitialized);
    requirementsText->SetAlignment(TextAlignment::Center);
}

void ConstructionUI::Refresh(bool animate) {
    if (!_construction) return;
    UpdateVisibility(animate);
    UpdateRequirements();
}

void ConstructionUI::UpdateVisibility(bool animate) {
    const bool show = _construction->Unlocked() && !_construction->Completed() &&
                      _construction->CurrentStage() < _construction->StageCount();
    // Changes at once, even if the hide animation still runs, so row updates and fixed steps stop
    // before the object is switched off.
    const bool wasVisible = std::exchange(_visible, show);
    if (show) {
        SetActive(true);
        if (!animate) return;
        // A label already on show pops its text, as after a finished stage with another to follow;
        // a new one scales in as a whole.
        if (wasVisible) {
            CustomAnimator::Play(this, TransitionLocalScale(requirementsText->GetTransform(), popCurve), _popRoutine);
        } else {
            CustomAnimator::Play(this, TransitionLocalScale(requirementsRect, showCurve), _visibilityRoutine);
        }
    } else if (animate && wasVisible && ActiveInHierarchy()) {
        // The object has to stay active until the curve ends. A label that was not visible, or is
        // inactive in the hierarchy, is switched off directly below.
        const Action<> switchOff(this, [this] { SetActive(false); });
        CustomAnimator::Play(this, TransitionLocalScale(requirementsRect, hideCurve, switchOff), _visibilityRoutine);
    } else {
        SetActive(false);
    }
}

void ConstructionUI::UpdateRequirements() {
    // Visibility was granted only for a stage index below the count, which keeps the lookup below
    // within range; after the last stage there is no entry to read.
    if (!_visible) return;
    std::vector<ResourceInfo> entries = _construction->StageRequirements().at(_construction->CurrentStage()).resources;
    std::erase_if(entries, [](const ResourceInfo& entry) { return entry.resourceType == ResourceType::None; });
    // Each remaining entry adds one row of height, override icons included: 3 entries with a row
    // size of 40 and a padding of 10 give 130.
    requirementsRect->SetSizeDelta(
        {requirementsRect->SizeDelta().x, requirementsPadding + requirementsRowSize * entries.size()});

    // Every entry loads exactly one icon, so the number awaited starts at the number of entries.
    _rows = MakeShared<Rows>(std::vector<std::string>(entries.size()), entries.size());
    bool firstLine = true;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const ResourceInfo& entry = entries[row];
        // An icon of its own stands on the line of what comes before it, without an amount.
        if (entry.overrideSprite.Enabled()) {
            OnSpriteNamed(_rows, row, entry.overrideSprite.Value());
            continue;
        }
        // Tracks the first amount and not row 0, because an override icon may come first, and the
        // first amount then follows it on the same line.
        _rows->texts[row] = (std::exchange(firstLine, false) ? "" : "<br>") +
                            AmountText(_construction->CurrentResources().at(entry.resourceType));
        AssetManager::Assets().LoadResourceData(entry.resourceType,
                                                {this, [this, rows = _rows, row](Asset<ResourceData> data) {
                                                     OnSpriteNamed(rows, row, data->spriteAsset);
                                                 }});
    }
}

void ConstructionUI::OnSpriteNamed(const Shared<Rows>& rows, std::size_t row, const std::string& spriteName) {
    // Appended to the row's own slot, so the order of the rows does not depend on which icon loads
    // first.
    rows->texts[row] += fmt::format("<sprite=\"{}Overlay\" index=0>", spriteName);
    AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + spriteName + "Overlay.asset",
                                  {this, [this, rows] {
                                       // Compares the objects themselves: if a newer rebuild has
                                       // replaced _rows, the old count may reach zero without
                                       // overwriting the newer text.
                                       if (--rows->awaited == 0 && rows == _rows)
                                           requirementsText->SetText(Join("", rows->texts));
                                   }});
}

void ConstructionUI::OnFixedStep(float fixedDeltaTime, bool force) {
    if (_visible) WorldUI::OnFixedStep(fixedDeltaTime, force);
}

void ConstructionUI::RefreshUpdateBehaviour() {
    const Ref<Player> player = GetLevel()->GetPlayer();
    // While the player has a moving object the label uses the plain WorldUIBehaviour; otherwise,
    // or without a player, the base class chooses.
    if (player && player->MovingObject()) return SetUpdateBehaviour(std::make_unique<WorldUIBehaviour>());
    WorldUI::RefreshUpdateBehaviour();
}
