#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "foundation/processes/process_handle.h"
#include "ui/popups/pop_up.h"

class Animator;
class Image;
class OfflineResourceManager;
class ResourceData;
class SceneObject;
class Text;
class Transform;

/// One line of the offline-return popup: the resource's picture and its amount with the inline icon.
class OfflineResourceItem : public Component {
public:
    void Setup(const Asset<ResourceData>& resourceData, int amount);
    /// Shows another amount, as after an advertisement.
    void SetAmount(int amount);
    void Pop();
    /// What flies into the line's place; the line itself stays where its layout puts it.
    Ref<Transform> Card() const { return card; }

    void Describe(Fields& fields) override;

private:
    Ref<Transform> card;
    Ref<Animator> animator;
    Ref<Image> image;
    Ref<Text> amountLabel;
    std::string _spriteName;
};

/// Welcomes a returning player with the resources of the most advanced planet visited: a free claim, shown after
/// 3 s, or the set multiplied for an advertisement or a held ticket. The game is paused while it is open.
class OfflineBonusPopUp : public PopUp {
public:
    static constexpr float FREE_CLAIM_DELAY = 3;      ///< Unscaled seconds.
    static constexpr float AD_CLAIM_DURATION = 1.8f;  ///< Unscaled seconds.

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void WatchAdButton();
    void ClaimButton();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void RefreshTickets();
    void Claim(bool forAd);
    Routine RevealClaimButton();
    Routine ShowMultiplied();

    Ref<SceneObject> watchAdLabel, ticketLabel, claimButtonObject;
    Ref<Text> adDescriptionLabel;
    std::vector<Ref<OfflineResourceItem>> offlineResourceItems;

    Ref<OfflineResourceManager> _manager;
    bool _ticketsAvailable = false;
    ProcessManagement::ProcessHandle _reveal{"OfflineBonusPopUp/Reveal"};
    ProcessManagement::ProcessHandle _claim{"OfflineBonusPopUp/Claim"};
};
