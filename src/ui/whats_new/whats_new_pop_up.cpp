/*
 * Shows the running version's news and keeps a set of images fading between full and faint white
 * while the popup is active. `Open` runs `Setup` before the base class opens, so the images start
 * transparent and the list is already built. Activation starts the list's animation and the
 * endless `Shine` routine, which ends only when `_shining` is stopped. `Close` records the version
 * as seen.
 */
#include "ui/whats_new/whats_new_pop_up.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/game/device_info.h"
#include "shell/publisher/remotes.h"
#include "ui/whats_new/update_log.h"

namespace UI::PopUps {

REGISTER_COMPONENT(WhatsNewPopUp);

namespace {

constexpr float FADED_ALPHA = 0.2f;
constexpr float FADE_OUT_STEP = 0.01f;  ///< For each frame, on top of its time.
constexpr float FADE_IN_STEP = 0.051f;  ///< For each frame.
constexpr float REST_SECONDS = 0.35f;

}  // namespace

void WhatsNewPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("shiningObjects", shiningObjects);
    fields("version", version);
    fields("content", content);
}

// The flag and the version are both set before the one `Save`, so that they are stored together.
void WhatsNewPopUp::MarkVersionSeen() {
    const auto save = SaveManager::I->Game();
    save->SetWhatsNewShowed(true);
    save->SetLastVersion(DeviceInfo::GameVersionInfo());
    save->Save(true);
}

void WhatsNewPopUp::OnCreated() {
    version->SetText(DeviceInfo::GameVersionInfo());
}

void WhatsNewPopUp::OnActivated() {
    content->StartAnimation();
    _shining = StartRoutine(Shine());
}

void WhatsNewPopUp::Open(bool onTop, int orderInLayer) {
    Setup();
    PopUp::Open(onTop, orderInLayer);
}

void WhatsNewPopUp::Setup() {
    for (const auto& image : shiningObjects) image->SetColor({0, 0, 0, 0});
    content->Initialize(Remotes::Config().whatsNewInfoAmount);
}

void WhatsNewPopUp::Close() {
    MarkVersionSeen();
    PopUp::Close();
}

Routine WhatsNewPopUp::Shine() {
    while (true) {
        // Each frame adds its own time and 0.01, so at 60 frames a second a fade out takes about
        // 169 frames, or 2.8 seconds, not 4.5.
        for (float time = FADE_OUT_STEP; time < FadeInOut; time += Time::Delta() + FADE_OUT_STEP) {
            BlendShine(1, FADED_ALPHA, time);
            co_yield Wait::NextFrame();
        }
        co_yield Wait::UnscaledSeconds(REST_SECONDS);
        // This fade counts frames alone: about 89 steps of 0.051, which is 1.5 seconds at 60
        // frames a second and 3 at 30.
        for (float time = FADE_OUT_STEP; time < FadeInOut; time += FADE_IN_STEP) {
            BlendShine(FADED_ALPHA, 1, time);
            co_yield Wait::NextFrame();
        }
        co_yield Wait::UnscaledSeconds(REST_SECONDS);
    }
}

void WhatsNewPopUp::BlendShine(float fromAlpha, float toAlpha, float time) {
    const float alpha = Math::Lerp(fromAlpha, toAlpha, time / FadeInOut + Time::Delta());
    for (const auto& image : shiningObjects) image->SetColor({1, 1, 1, alpha});
}

}  // namespace UI::PopUps
