#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

namespace GoldenTools {

/// The four ways of claiming golden-tool time. The member names are parts of notification-dot paths.
ENUM(GoldenToolsClaimType, Daily, Ad, Ticket, Vip);

/// Decides which golden-tool claims are available, keeps their next times in the game save and carries a claim out.
/// It neither charges tickets nor shows advertisements: its callers do. Whether a claim is available is the dot of
/// its kind, so that every button reads the same state.
class GoldenToolController : public Component {
public:
    static inline Ref<GoldenToolController> I;

    /// Once at start-up, after the shop manager.
    void Initialize();
    void OnShopManagerInitialized();
    /// A VIP claim takes the place of a pending daily claim.
    void OnVipBought();
    /// Adds one claim's time to the player's golden tools; for `Daily`, `Vip` and `Ad` also spends the claim.
    void Claim(GoldenToolsClaimType type);

    int Price() const;
    float DailyGoldenToolsDuration() const;
    float AdGoldenToolsDuration() const { return DailyGoldenToolsDuration(); }
    float TicketGoldenToolsDuration() const { return DailyGoldenToolsDuration(); }
    float VipGoldenToolsDuration() const { return DailyGoldenToolsDuration(); }
    /// Seconds; negative once the claim is due.
    int TimeTillDailyClaimable() const;
    int TimeTillVipClaimable() const;
    int TimeTillAdClaimable() const;
    /// Advertisement claims follow the free claim's time rather than their own.
    bool AdClaimableWhenFreeClaimable() const;
    bool DailyClaimable() const { return LeafRaised(GoldenToolsClaimType::Daily); }
    bool AdClaimable() const { return LeafRaised(GoldenToolsClaimType::Ad); }
    bool VipClaimable() const { return LeafRaised(GoldenToolsClaimType::Vip); }
    bool TicketClaimable() const;
    int AdsLeft() const;
    /// The golden-tools node of the shop's dot tree, under which each claim kind has its leaf.
    std::string BreadcrumbLeaf() const;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { ClaimInstance(I); }
    void Teardown() override;

    Routine Update();
    std::string Leaf(GoldenToolsClaimType type) const;
    bool LeafRaised(GoldenToolsClaimType type) const;
    void Raise(GoldenToolsClaimType type);
    void Lower(GoldenToolsClaimType type);
    void SaveDailyTime();
    void SaveVipTime();
    void SaveAdTime();
    /// Server epoch seconds; offline the last known one, that of the drop.
    static std::int64_t Now();

    ProcessManagement::ProcessHandle _update{"GoldenToolController/Update"};
};

}  // namespace GoldenTools
