/*
 * Runs a modal card from creation to the player's choice. Showing it instantiates a template and
 * stores the close action; activation holds game time, and each frame counts unscaled time until
 * the card may be accepted. The button methods all end in Close, which removes the card and
 * reports the choice.
 */
#include "platform/publisher/service_card.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Platform {

REGISTER_COMPONENT(ServiceCard);

void ServiceCard::Show(std::string_view address, Action<bool> onClosed) {
    // Dismissed and Alternative both reach the caller as false.
    ShowChoice(address, Action<Choice>::Unowned([onClosed](Choice choice) { onClosed(choice == Choice::Accepted); }));
}

Ref<ServiceCard> ServiceCard::ShowChoice(std::string_view address, Action<Choice> onClosed) {
    const Ref<ServiceCard> card = Instantiate(Assets::GetTemplate<ServiceCard>(address));
    card->GetObject()->KeepAcrossScenes();
    card->_onClosed = std::move(onClosed);
    return card;
}

void ServiceCard::SetTexts(std::string_view titleText, std::string_view messageText, std::string_view detailText) {
    if (title) title->SetText(titleText);
    if (message) message->SetText(messageText);
    if (detail) detail->SetText(detailText);
}

void ServiceCard::Describe(Fields& fields) {
    // Only the accept button must be in the template. The optional parts may be null, so they are
    // tested before each use.
    fields("accept", accept);
    fields.Optional("progress", progress);
    fields.Optional("title", title);
    fields.Optional("message", message);
    fields.Optional("detail", detail);
    fields("duration", duration);
    fields.Method("Accept", &ServiceCard::Accept);
    fields.Method("Dismiss", &ServiceCard::Dismiss);
    fields.Method("ChooseAlternative", &ServiceCard::ChooseAlternative);
}

void ServiceCard::OnActivated() {
    // Each Hold needs the Release in OnDeactivated, or game time would stay stopped after the card
    // is gone.
    Time::Hold();
    ShowProgress();
}

void ServiceCard::OnDeactivated() {
    Time::Release();
}

void ServiceCard::OnFrame() {
    // Scaled time stands still under the card and would never reach the duration.
    _secondsShown += Time::UnscaledDelta();
    ShowProgress();
}

void ServiceCard::Accept() {
    Close(Choice::Accepted);
}

void ServiceCard::Dismiss() {
    // Whoever has sat through it has earned the reward, whichever button they leave by.
    Close(duration > 0 && Finished() ? Choice::Accepted : Choice::Dismissed);
}

void ServiceCard::ChooseAlternative() {
    Close(Choice::Alternative);
}

void ServiceCard::Close(Choice choice) {
    SetActive(false);
    DestroyObject();
    // Comes last, when the card is already inactive and given up for destruction. The action is
    // taken out of the member before it runs, so the card no longer holds it.
    std::exchange(_onClosed, nullptr)(choice);
}

void ServiceCard::ShowProgress() {
    accept->SetInteractable(Finished());
    // The division is reached only while the duration exceeds the time shown, so it never divides
    // by zero: 2 of 5 seconds fill 0.4.
    if (progress) progress->SetFillAmount(Finished() ? 1 : _secondsShown / duration);
}

}  // namespace Platform
