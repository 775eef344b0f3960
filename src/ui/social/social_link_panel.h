#pragma once

#include "engine/scene/component.h"
#include "shell/config/resource_type.h"

class ParticleSystem;
class Text;

/// The base of the panels that link to the community and to the desktop edition's store page. The first visit of each
/// link is rewarded.
class SocialLinkPanel : public Component {
public:
    struct Reward {
        ResourceType type = ResourceType::None;
        int amount = 0;
    };

    void JoinDiscord();
    /// Always pays three tokens, whatever its label says.
    void WishlistSteam();

    void Describe(Fields& fields) override;

    /// The parts of the remote "Kind;amount"; one that is missing or malformed is absent.
    struct RemoteReward {
        static RemoteReward Read();

        std::optional<ResourceType> type;
        std::optional<int> amount;
    };

protected:
    static constexpr Reward DEFAULT_REWARD{ResourceType::Token, 3};

    /// Sets the community's reward, and labels the links that were not yet visited with it.
    void OfferReward(Reward reward);

private:
    void RefreshLabels();
    static void Grant(Reward reward, const std::string& place);
    void OpenLink(const std::string& name, float delay);
    Routine OpenLinkWithDelay(std::string url, float delay);

    /// A layout may have a label for each orientation.
    std::vector<Ref<Text>> discordRewardLabels, steamRewardLabels;
    Ref<ParticleSystem> discordRewardParticle, steamRewardParticle;

    Reward _reward;
};
