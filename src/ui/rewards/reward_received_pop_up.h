#pragma once

#include "engine/core/action.h"
#include "engine/core/shared.h"
#include "shell/config/resource_type.h"
#include "ui/popups/pop_up.h"

class Animator;
class Image;
class RectTransform;
class Sprite;
class Text;

/// Shows what the player has just received. Tickets and resources then fly to the header, a second after the set-up.
/// A name that is a text key is translated.
class RewardReceivedPopUp : public PopUp {
public:
    void Setup(Asset<Sprite> sprite, const std::string& name, const std::string& extraText = {});
    void Setup(Asset<Sprite> sprite, const std::string& name, int ticketAmount, int startAmount,
               Asset<Sprite> particleSprite);
    void Setup(Asset<Sprite> sprite, const std::string& name, int resourceAmount, ResourceType type,
               const std::string& spriteAssetKey, int startAmount, Asset<Sprite> particleSprite);

    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void Describe(Fields& fields) override;

private:
    void SetRewardData(Asset<Sprite> sprite, const std::string& name, const std::string& extraText);
    void ReceiveTickets(int amount, int startAmount, Asset<Sprite> particleSprite);
    void ReceiveResources(ResourceType type, int amount, int startAmount, Asset<Sprite> particleSprite);
    void Burst(Ref<RectTransform> target, Asset<Sprite> sprite, int amount, int startAmount, Action<int> show,
               Action<> onComplete);

    Ref<Animator> animator;
    Ref<Image> rewardImage;
    Ref<Text> rewardTitleLabel;
    Ref<Text> rewardAmountLabel;
    Ref<SceneObject> rewardAmountObject;
};
