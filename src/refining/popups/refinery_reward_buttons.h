#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "shell/config/resource_info.h"

class CountdownLabel;
class Image;
class Refinery;
class Sprite;
class Text;

/// The two reward buttons of a refinery popup, paid with an advertisement or with tickets. While the refinery is idle
/// they grant a product, while it works they skip time. The advertisement button counts down its cool-down.
class RefineryRewardButtons : public Component {
public:
    static constexpr char TICKET[] = "Ticket";
    static constexpr char AD[] = "Ad";
    static constexpr char CLOCK[] = "Clock";
    static constexpr char CLOCK_SIZE[] = "<size=80%>";

    void Initialize();
    void Setup(Ref<Refinery> refinery);
    void UpdateRewardTexts();
    void SetRefiningRewardTexts();
    void SetTicketButtonText(const std::string& ticketAmount);
    void SetAdButtonTimer();

    static std::string GetSpriteTag(const std::string& spriteName);
    static bool AdRewardAvailable();
    /// Whole seconds, never negative.
    static int GetRemainingAdTime();

    Ref<Text> TicketRewardText() const { return ticketRewardText; }
    Ref<Text> ADRewardText() const { return adRewardText; }
    const std::optional<ProductInfo>& CachedAdRewardProductInfo() const { return _cachedAdRewardProductInfo; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void ShowAdReady();
    void ShowRewardProduct(const ProductInfo& product, const std::string& icon);
    void ChangeText(Ref<Text> label, const std::string& text);
    Routine Timer(int startTime);

    Ref<Text> ticketRewardText;
    Ref<Text> ticketButtonText;
    Ref<Text> adRewardText;
    Ref<Text> adButtonText;
    Ref<CountdownLabel> adButtonCountdown;  ///< On `adButtonText`, in unscaled seconds.
    Ref<Image> adButtonBackground;
    Asset<Sprite> enabledAdButtonSprite;
    Asset<Sprite> disabledAdButtonSprite;
    Ref<SceneObject> ticketPanel;
    Ref<SceneObject> adPanel;
    Ref<SceneObject> textPanel;

    Ref<Refinery> _refinery;
    ProcessHandle _timerProcess{"RefineryTimerPanel/Timer"};
    std::optional<ProductInfo> _cachedAdRewardProductInfo;
    bool _clockLoaded = false;
};
