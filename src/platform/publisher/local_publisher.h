#pragma once

#include "engine/data/data_node.h"
#include "platform/publisher/publisher.h"

namespace Platform {

/// The publisher without a server: the remote configuration is `content/remote_config.json`.
class LocalPublisher final : public PublisherService {
public:
    /// Lays a JSON object over the shipped configuration, each parameter as a whole. Throws for any other text.
    void Override(std::string_view json);

    void Initialize(std::string_view applicationKey) override;
    bool Initialized() const override { return _initialized; }
    std::optional<std::string> RemoteValue(std::string_view key) const override;

    /// The player is asked once on a device, however often the game calls for it.
    void ShowRateDialog(int rating) override;
    int RateDialogRequests() const { return _rateDialogRequests; }
    /// Whether the rate dialog, and the word that consent was withdrawn, appear as cards. Without, the rate dialog
    /// is only counted.
    void SetShowsCards(bool showsCards) { _showsCards = showsCards; }
    void OpenSupportPage(std::string_view topic) override;

    std::optional<bool> ConsentRequired() const override;
    void WithdrawConsent() override;

private:
    DataNode _shipped;
    DataNode _overrides;
    bool _initialized = false;
    bool _showsCards = false;
    int _rateDialogRequests = 0;
};

}  // namespace Platform
