/*
 * Sets a canvas's reference size for the orientation and passes the orientation on to the
 * listeners below. SetUpCanvasScaler finds or adds the component and calls Initialize, which
 * gathers the listeners, subscribes to the orientation event and applies the present orientation
 * at once. From then until Teardown each event runs OnOrientationChanged.
 */
#include "ui/orientation/canvas_scaler_orientation_listener.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"

namespace UI::OrientationSwitch {

REGISTER_COMPONENT(CanvasScalerOrientationListener);

Ref<CanvasScalerOrientationListener> CanvasScalerOrientationListener::SetUpCanvasScaler(const Component& owner) {
    if (const Ref<Canvas> canvas = owner.GetComponent<Canvas>()) {
        canvas->SetMode(Canvas::Mode::ScreenSpace);
        canvas->SetCamera(GameUI::I->uiCamera);
    }
    Ref<CanvasScalerOrientationListener> scaler = owner.GetComponent<CanvasScalerOrientationListener>();
    if (!scaler) scaler = owner.GetObject()->AddComponent<CanvasScalerOrientationListener>();
    scaler->SetScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->Initialize();
    return scaler;
}

void CanvasScalerOrientationListener::Initialize() {
    // A repeated call replaces the list, so a listener added by hand stays only if this search
    // finds it.
    _cachedOrientationSensitives = GetComponentsInChildren<IOrientationListener>(true);
    // This component is a listener too; in its own list it would call itself without end.
    std::erase(_cachedOrientationSensitives, Ref<IOrientationListener>(this));
    // Removing first keeps a single subscription when Initialize runs again.
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
    EventManager::UI.OnOrientationChanged.Add(this, &CanvasScalerOrientationListener::OnOrientationChanged);
    OnOrientationChanged(ScreenExtension::OrientationSimplified());
}

void CanvasScalerOrientationListener::Teardown() {
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
    CanvasScaler::Teardown();
}

void CanvasScalerOrientationListener::AddOrientationSensitivesChild(Ref<IOrientationListener> listener) {
    // A duplicate would be notified twice. The new listener is not told the present orientation
    // here, only the next one sent.
    if (std::ranges::count(_cachedOrientationSensitives, listener) == 0)
        _cachedOrientationSensitives.push_back(listener);
}

void CanvasScalerOrientationListener::OnOrientationChanged(Screen::Orientation orientation) {
    const auto simplified = ScreenExtension::Simplify(orientation);
    if (!simplified) return;
    const bool portrait = simplified == SimplifiedOrientation::Portrait;
    // Compares with 16:9 without dividing: 2688 by 1242 gives 24192 against 19872 and is wide,
    // 1024 by 768 gives 9216 against 12288 and is not.
    const bool wide = Screen::Width() * 9 > Screen::Height() * 16;
    SetReferenceResolution(portrait ? ScreenExtension::PortraitSize : ScreenExtension::LandscapeSize);
    SetMatchWidthOrHeight(portrait || wide ? 1 : 0);

    // Iterates over a copy, because a listener may add another one while it is being told; the
    // newcomer misses this round.
    for (const auto& listener : std::vector(_cachedOrientationSensitives)) {
        if (listener)
            listener->OnOrientationChanged(portrait ? Screen::Orientation::Portrait
                                                    : Screen::Orientation::LandscapeLeft);
    }
}

}  // namespace UI::OrientationSwitch
