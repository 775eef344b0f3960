/*
 * Shows a card with one button per account and passes the player's single choice to a callback.
 * `Show` clones the card and its entry button; every button, as well as `ChooseNew` and `Dismiss`,
 * ends in `Choose`, which closes the card. Game time is held while the card is active.
 */
#include "platform/signin/account_card.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Platform {

REGISTER_COMPONENT(AccountCard);

void AccountCard::Show(const std::vector<PlatformAccount>& accounts, Action<std::optional<PlatformAccount>> onChosen) {
    const Ref<AccountCard> card = Instantiate(Assets::GetTemplate<AccountCard>("platform/account_card"));
    card->GetObject()->KeepAcrossScenes();
    card->_onChosen = std::move(onChosen);
    for (std::size_t index = 0; index < accounts.size(); ++index) {
        const Ref<Button> button = Instantiate(card->entry, card->entry->GetTransform()->Parent());
        button->GetObject()->SetName("account" + std::to_string(index + 1));
        // Keeps the buttons in list order behind the template: with the entry at index 2, the
        // first account goes to 3 and the second to 4.
        button->GetTransform()->SetSiblingIndex(card->entry->GetTransform()->SiblingIndex() + index + 1);
        if (const Ref<Text> label = button->GetComponentInChildren<Text>(true))
            label->SetText(accounts[index].displayName);
        button->OnClick().Add(card.Get(), [card = card.Get(), account = accounts[index]] { card->Choose(account); });
        // The template is hidden, so its clone has to be switched on.
        button->SetActive(true);
    }
}

void AccountCard::Describe(Fields& fields) {
    fields("entry", entry);
    fields.Method("ChooseNew", &AccountCard::ChooseNew);
    fields.Method("Dismiss", &AccountCard::Dismiss);
}

void AccountCard::OnActivated() {
    Time::Hold();
}

void AccountCard::OnDeactivated() {
    Time::Release();
}

void AccountCard::Choose(std::optional<PlatformAccount> account) {
    // The callback is gone after the first choice, so a second press does nothing.
    if (!_onChosen) return;
    SetActive(false);
    DestroyObject();
    std::exchange(_onChosen, nullptr)(std::move(account));
}

}  // namespace Platform
