#include "platform/publisher/service_card.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"

namespace Platform {

REGISTER_COMPONENT(ServiceCard);

void ServiceCard::Show(std::string_view address, Action<bool> onClosed) {
    const Ref<ServiceCard> card = Instantiate(Assets::GetTemplate<ServiceCard>(address));
    card->GetObject()->KeepAcrossScenes();
    card->_onClosed = std::move(onClosed);
}

void ServiceCard::Describe(Fields& fields) {
    fields("accept", accept);
    fields.Optional("progress", progress);
    fields("duration", duration);
    fields.Method("Accept", &ServiceCard::Accept);
    fields.Method("Dismiss", &ServiceCard::Dismiss);
}

void ServiceCard::OnActivated() {
    Time::Hold();
    ShowProgress();
}

void ServiceCard::OnDeactivated() {
    Time::Release();
}

void ServiceCard::OnFrame() {
    _secondsShown += Time::UnscaledDelta();
    ShowProgress();
}

void ServiceCard::Accept() {
    Close(true);
}

void ServiceCard::Dismiss() {
    // Whoever has sat through it has earned the reward, whichever button they leave by.
    Close(duration > 0 && Finished());
}

void ServiceCard::Close(bool accepted) {
    SetActive(false);
    DestroyObject();
    std::exchange(_onClosed, nullptr)(accepted);
}

void ServiceCard::ShowProgress() {
    accept->SetInteractable(Finished());
    if (progress) progress->SetFillAmount(Finished() ? 1 : _secondsShown / duration);
}

}  // namespace Platform
