#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/signin/sign_in.h"

class Button;
class Text;

namespace Platform {

/// The platform's own card for choosing an account: one button for each of the machine user's accounts and one for a
/// new account. Game time stands still under it.
class AccountCard : public Component {
public:
    /// `onChosen` runs exactly once: with the chosen account, a new one (an empty id), or none when dismissed.
    static void Show(const std::vector<PlatformAccount>& accounts, Action<std::optional<PlatformAccount>> onChosen);

private:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Choose(std::optional<PlatformAccount> account);
    void ChooseNew() { Choose(PlatformAccount{}); }
    void Dismiss() { Choose(std::nullopt); }

    Ref<Button> entry;  ///< Cloned for every account, hidden itself.

    Action<std::optional<PlatformAccount>> _onChosen;
};

}  // namespace Platform
