/*
 * Shows the next chest in a preview and opens a pop-up with what it holds. OnShow fetches the
 * reward pool from the manager's chest controller and starts the preview, whose callback then
 * gives the chest its meshes; OnClose releases the preview. While the manager has no controller,
 * showing and the info button do nothing.
 */
#include "daily/activities/daily_activity_prize_element.h"

#include "daily/activities/daily_activity_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/graphic.h"
#include "progression/grand_prize/chest_mesh_changer.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "progression/grand_prize/prize_chest.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/template_preview.h"

REGISTER_COMPONENT(UI::Screens::DailyActivityScreen::DailyActivityPrizeElement);

namespace UI::Screens::DailyActivityScreen {

void DailyActivityPrizeElement::Describe(Fields& fields) {
    fields("rawImage", rawImage);
    fields("templatePreview", templatePreview);
    fields("previewOrientation", previewOrientation);
    fields.Method("InfoButtonPressed", &DailyActivityPrizeElement::InfoButtonPressed);
}

void DailyActivityPrizeElement::OnShow() {
    const auto* controller = DailyActivities::DailyActivityManager::I->ActivityPrizeController();
    if (!controller) return;
    // Kept in a member because the callback below needs the pool after this method has returned.
    _currentRewardPool = controller->GetCurrentRewardPoolData();
    // OnShow also serves as the refresh, so a preview from an earlier call may still be up.
    templatePreview->ReleasePreview();
    templatePreview->SetupPreview(
        ChestAddress, previewOrientation.Offset(), previewOrientation.Rotation(), previewOrientation.Scale(),
        {this, [this] {
             const auto chest = templatePreview->CurrentPreviewObject();
             // Without a chest object or a pool the meshes are left as the prefab has them.
             if (chest && _currentRewardPool) {
                 if (const auto changer = chest->GetComponentInChildren<Qivra::Misc::ChestMeshChanger>()) {
                     changer->SetMesh(_currentRewardPool->ChestBottomMesh(), _currentRewardPool->ChestTopMesh());
                 }
             }
             // Unscaled time keeps the chest moving while the game's time scale is zero.
             if (const auto animator = templatePreview->GetPreviewAnimator()) animator->SetUnscaledTime(true);
         }});
}

void DailyActivityPrizeElement::OnClose() {
    templatePreview->ReleasePreview();
}

void DailyActivityPrizeElement::SetAlpha(float value) {
    rawImage->SetAlpha(value);
}

void DailyActivityPrizeElement::InfoButtonPressed() {
    const auto* controller = DailyActivities::DailyActivityManager::I->ActivityPrizeController();
    if (!controller) return;
    // Hands over the pool and reward the controller has already drawn; opening the pop-up draws
    // nothing new.
    GameUI::I->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeInfoPopUp, controller->GeneratedRewardPool(),
                                                    controller->GeneratedReward());
}

}  // namespace UI::Screens::DailyActivityScreen
