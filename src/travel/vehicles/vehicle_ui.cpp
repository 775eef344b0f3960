/*
 * Shows the fare and the sail button of a boat and starts the crossing when the button is pressed.
 * Vehicle calls UpdateProducts and then ToggleButtons as the player boards; MoveButton relies on
 * that stored check and leaves the payment to Vehicle::Move. Showing takes effect at once, while
 * hiding lets the animation run before the object is switched off.
 */
#include "travel/vehicles/vehicle_ui.h"

#include "audio_input/haptics/vibration.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/processes/routine_ext.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "travel/vehicles/vehicle.h"
#include "travel/vehicles/vehicle_travel_data.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace {

// Seconds between the start of the hide animation and switching the button off.
constexpr float HIDE_DELAY = 0.5f;
constexpr int DEPARTURE_SOUND = 0;

}  // namespace

REGISTER_COMPONENT(VehicleUI);

void VehicleUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("infoPopup", infoPopup);
    fields("travelButtonObject", travelButtonObject);
    fields("travelButtonAnimator", travelButtonAnimator);
    fields("travelTitleText", travelTitleText);
    fields("travelCostText", travelCostText);
    fields("enoughResourcesColor", enoughResourcesColor);
    fields("notEnoughResourcesColor", notEnoughResourcesColor);
    fields.Method("MoveButton", &VehicleUI::MoveButton);
}

void VehicleUI::InitializeFor(Ref<Level> level, Ref<Vehicle> vehicle) {
    // The fare checks below read the cost through _vehicle, so it is set first.
    _vehicle = vehicle;
    WorldLabels::UseWorldCamera(*canvas);
    UpdateProducts();
    UpdateButtons();
    // Hides at once; UpdateButtons alone would wait for HIDE_DELAY.
    EnableButtons(false);
    Initialize(level);
}

void VehicleUI::OnActivated() {
    WorldUI::OnActivated();
    // Activation can come before InitializeFor, when _vehicle is not yet set.
    if (!Initialized() || !_vehicle->Initialized()) return;
    UpdateProducts();
    UpdateButtons();
}

bool VehicleUI::CanPay() const {
    const ResourceInfo& fare = _vehicle->TravelData()->TravelCost();
    // A balance equal to the fare is enough.
    return SaveManager::I->Resources()->GetResourceAmount(fare.resourceType) >= fare.amount;
}

void VehicleUI::UpdateProducts() {
    _resourcesAvailable = CanPay();
}

void VehicleUI::ToggleButtons(bool enable, bool force) {
    if (_buttonsEnabled == enable && !force) return;
    _buttonsEnabled = enable;
    UpdateButtons();
}

void VehicleUI::UpdateButtons() {
    // A hide still waiting from the last change would otherwise switch off a button just shown.
    _delayedHide.Stop();
    ShowFare();
    // Switched on before the check below, as an inactive button is not animated.
    if (_buttonsEnabled) EnableButtons(true);
    if (travelButtonObject->ActiveInHierarchy()) WorldLabels::AnimateVisibility(*travelButtonAnimator, _buttonsEnabled);
    if (!_buttonsEnabled) {
        _delayedHide = RoutineExt::StartDelayed(GameUI::I, {this, [this] { EnableButtons(false); }}, HIDE_DELAY);
    }
}

void VehicleUI::ShowFare() {
    const ResourceInfo& fare = _vehicle->TravelData()->TravelCost();
    travelTitleText->SetText(ToUpper(Localize("sail")));
    travelCostText->SetColor(CanPay() ? enoughResourcesColor : notEnoughResourcesColor);
    const auto display = AssetManager::Assets().GetResourceUIData(fare.resourceType);
    // Without display data the cost text keeps what it had; only the title and the colour are
    // updated.
    if (!display) return;
    // Inline resource icons in labels come from the overlay sheets.
    const std::string amount = MathExt::FormatNumber(fare.amount, RoundingType::Up);
    const std::string sheet = display->spriteAsset + "Overlay";
    AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + ".asset",
                                  {this, [this, amount, sheet](Asset<SpriteAsset>) {
                                       // Runs once the sheet is loaded; amount and sheet are
                                       // captured by value because ShowFare may have returned by
                                       // then.
                                       travelCostText->SetText(amount + Labels::SpriteTag(sheet));
                                   }});
}

void VehicleUI::EnableButtons(bool enable) {
    travelButtonObject->SetActive(enable);
}

void VehicleUI::MoveButton() {
    // Presses during the half second of hiding are ignored.
    if (!_buttonsEnabled) return;
    if (!_resourcesAvailable) return infoPopup->Show(Localize("missingResources"));
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    SoundManager::I->ShipDepart(_vehicle->SoundType(), this, DEPARTURE_SOUND);
    _vehicle->Move();
}
