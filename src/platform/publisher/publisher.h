#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The publisher's services but for advertisements, analytics and texts: start-up, remote configuration and consent.
class PublisherService {
public:
    virtual ~PublisherService() = default;

    virtual void Initialize(std::string_view applicationKey) = 0;
    /// True once the remote configuration can be read; a missing connection does not hold it back.
    virtual bool Initialized() const = 0;

    /// A remote parameter as text: a text as it is, a number in digits, a switch as "1" or "0", an object or a list
    /// as JSON. None when the configuration does not carry the key.
    virtual std::optional<std::string> RemoteValue(std::string_view key) const = 0;

    /// Asks the player to rate the game in the store. `rating` is what the player told the game, 0 for nothing.
    virtual void ShowRateDialog(int rating) = 0;
    virtual void OpenSupportPage(std::string_view topic) = 0;

    /// Whether the privacy rules apply to this player; none until initialised.
    virtual std::optional<bool> ConsentRequired() const = 0;
    /// Stops analytics about this player, also in later runs.
    virtual void WithdrawConsent() = 0;
};

PublisherService& Publisher();

}  // namespace Platform
