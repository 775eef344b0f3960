/*
 * Feeds touches to one current input mode and sorts quick releases into taps and swipes. Each
 * frame the mode is updated first, then each touch is matched by finger id to its tracked data and
 * reported as pressed, held or released. Changing the mode or disabling the manager releases the
 * tracked fingers and blocks input until a frame without touches, so a finger held through the
 * change does not reach the next mode.
 */
#include "audio_input/controls/controls_manager.h"
#include "foundation/utilities/developer_hook.h"
#include "home/editor/home_edit_controls.h"
#include "home/shop/home_shop_screen.h"
#include "shop/core/shop_screen.h"
#include "shop/skin_shop/skin_shop_screen.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/controls/scroll_controls.h"
#include "audio_input/controls/skip_cutscene_control.h"
#include "audio_input/controls/tab_swipe_controls.h"
#include "audio_input/controls/touch_controls.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "travel/maps/level_map/level_map_controls.h"
#include "travel/maps/simple_map/simple_map_controls.h"

REGISTER_COMPONENT(ControlsManager);

namespace {

Shared<ControlsBase> CreateMode(ControlsType type) {
    switch (type) {
        case ControlsType::Touch: return MakeShared<TouchControls>();
        case ControlsType::Scroll: return MakeShared<ScrollControls>();
        case ControlsType::InventoryScreen: return MakeShared<InventoryScreenControls>();
        case ControlsType::PauseScreen: return MakeShared<PauseScreenControls>();
        case ControlsType::SkipCutscene: return MakeShared<SkipCutsceneControl>();
        case ControlsType::LevelMap: return MakeShared<Controls::LevelMapControls>();
        case ControlsType::SimpleMap: return MakeShared<Controls::SimpleMapControls>();
        case ControlsType::HomeEdit: return MakeShared<HomeEditControls>();
        case ControlsType::HomeShop: return MakeShared<HomeShopControls>();
        case ControlsType::ShopScreen: return MakeShared<ShopScreenControls>();
        case ControlsType::SkinShop: return MakeShared<SkinShopControls>();
        // Other types give no mode. SetControls accepts that, and touches are then ignored.
        default: return nullptr;
    }
}

/// The diagonals count as up and down.
Direction4 SwipeDirection(Vector2 delta) {
    // A delta of (5, 5) is up and (-3, 0) is left; a finger that did not move, (0, 0), comes out
    // as right.
    if (std::abs(delta.x) > std::abs(delta.y) || delta.y == 0)
        return delta.x < 0 ? Direction4::Left : Direction4::Right;
    return delta.y > 0 ? Direction4::Up : Direction4::Down;
}

}  // namespace

void ControlsManager::Describe(Fields& fields) {
    fields.Inspect("CurrentControlsType", _currentControlsType);
    fields.Inspect("blocked", _blocked);
    fields.Method("Toggle", &ControlsManager::Toggle);
}

void ControlsManager::OnCreated() {
    if (ClaimInstance(I)) _worldCamera = CameraManager::I->WorldCamera()->GetCamera();
}

void ControlsManager::SetControlType(ControlsType type) {
    SetControls(type, CreateMode(type));
}

void ControlsManager::SetControls(ControlsType type, Shared<ControlsBase> mode) {
    if (const Shared<ControlsBase> previous = _controls) previous->Teardown();
    // The old mode is still current here, so it receives the releases. They are forced, so they do
    // not end as taps or swipes.
    Release(true);
    _currentControlsType = type;
    _lastControls[type] = _controls = mode;
    if (mode) mode->Setup(this);
}

void ControlsManager::Toggle(bool enable) {
    if (enable == Enabled()) return;
    // This release is not forced, so a finger that went down just before can still count as a tap
    // or swipe.
    if (!enable) Release(false);
    SetEnabled(enable);
}

void ControlsManager::OnFrame() {
    // A mode's callback may replace the mode, so every call goes through a handle of its own.
    if (const Shared<ControlsBase> mode = _controls) mode->OnUpdate();
    // With no finger tracked, this call lifts the block. It also ends fingers that vanished
    // without a lifted phase.
    if (Input::TouchCount() == 0) return Release(false);
    if (_blocked || !_worldCamera) return;
    for (const Touch& touch : Input::Touches()) HandleTouch(touch);
}

void ControlsManager::HandleTouch(const Touch& touch) {
    const Shared<ControlsBase> mode = _controls;
    if (!mode) return;

    const Vector2 viewportPosition(_worldCamera->ScreenToViewportPoint(ToVector3(touch.position)));
    Shared<TouchData>& tracked = _touchDictionary[touch.fingerId];
    if (!tracked) _currentTouchData = tracked = MakeShared<TouchData>(touch, viewportPosition);
    // A callback may change the mode and so empty the dictionary, which would leave the reference
    // dangling. This handle keeps the data alive until the call is done.
    const Shared<TouchData> data = tracked;

    if (touch.phase == TouchPhase::Began) {
        data->touch = touch;
        return mode->OnPressed(*data);
    }
    data->Update(touch, viewportPosition);
    if (!touch.Lifted()) return mode->Holding(*data);
    // The entry goes first, so a callback that changes the mode does not release this finger a
    // second time.
    _touchDictionary.erase(touch.fingerId);
    ReleaseTouch(mode, *data, false);
}

void ControlsManager::Release(bool forced) {
    const Shared<ControlsBase> mode = _controls;
    // Emptying the dictionary before the callbacks means that a nested Release finds nothing left
    // to report. Fingers are tracked only while a mode is set, so mode is not null when there is
    // one to release.
    const std::map<int, Shared<TouchData>> released = std::exchange(_touchDictionary, {});
    for (const auto& [fingerId, data] : released) ReleaseTouch(mode, *data, forced);
    _blocked = !released.empty();
}

void ControlsManager::ReleaseTouch(Shared<ControlsBase> mode, TouchData& data, bool forced) {
    _currentTouchData = nullptr;
    mode->OnReleased(data);
    // If OnReleased has replaced the mode, the old one gets no tap or swipe. The unscaled clock
    // keeps the time limit independent of the game's time scale.
    if (forced || mode != _controls || Time::Unscaled() > data.OnPressededTime + TAP_TIMEFRAME) return;

    // While the developer panel is open, a quick release is never a tap.
    if (!DeveloperSwitches::isPanelOpened && Magnitude(data.Delta) < TAP_DISTANCE_MAX) {
        mode->OnTapped(data);
    } else {
        mode->OnSwiped(data, SwipeDirection(data.Delta));
    }
}
