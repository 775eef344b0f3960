#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "shell/config/resource_info.h"

class Refinery;

/// Answers what a refinery of the new interface is doing, needs and can make, and writes the rich texts of its popup
/// and label. It keeps no state of its own.
class RefineryHelper : public Tracked {
public:
    using OnText = Action<const std::string&>;

    explicit RefineryHelper(Ref<Refinery> refinery);

    bool IsRefining() const;
    int GetCurrentTier() const;
    int GetMaxTier() const;
    bool MaxProductsReached() const;
    /// Of the current tier, or of the last one once the maximum is reached.
    std::optional<ProductInfo> GetProductInfo() const;
    /// What one refine of the current tier takes.
    std::vector<ResourceInfo> GetRequirements() const;
    std::vector<ResourceInfo> GetMissingResourceInfos() const;
    bool EnoughResources() const;
    int GetMaxProductCount() const;
    /// From 1 at the slider's left end to the most that can be paid at its right end.
    int GetDynamicAmount(float sliderValue) const;
    std::optional<ResourceInfo> GetMostMissingResourceInfo() const;
    std::optional<ResourceInfo> GetResourceForAd() const;
    /// What an advertisement grants; at least 1 of it.
    std::optional<ProductInfo> GetAdProductInfo() const;
    /// Tickets that skip the rest of the run.
    int GetSkipTicketCost() const;
    /// The same for so many seconds left.
    int SkipTicketCost(int secondsLeft) const;

    void LoadRequirementsText(OnText onRequirementsLoaded) const {
        LoadDynamicRequirementsText(1, std::move(onRequirementsLoaded));
    }
    /// A line per requirement, green when it can be paid and red when not. Nothing comes without requirements.
    void LoadDynamicRequirementsText(int dynamicAmount, OnText onRequirementsLoaded) const;
    void LoadDynamicProductAmountText(int dynamicAmount, OnText onProductLoaded) const;
    void LoadProductSpriteText(OnText onProductLoaded) const;
    /// The product with all that is queued.
    void LoadProductTextOnTimer(OnText onProductLoaded) const;

private:
    void LoadProductIcon(Action<const std::string&> onIcon) const;

    Ref<Refinery> _refinery;
};
