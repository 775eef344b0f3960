/*
 * Answers questions about a refinery by reading it afresh on each call, and turns the answers into
 * rich text. Questions of cost and stock go through RefineryStock with the requirements of the
 * current tier, so counts, shortages and the smart ad reward rest on the same list. The text
 * loaders hand their result to a callback: they load a config asset, then its sprite sheet, and
 * only then pass on the string. Amounts are worked out when a loader is called, not when its
 * assets arrive, so a change of stock needs a new call.
 */
#include "refining/popups/refinery_helper.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/random.h"
#include "engine/ui/text/sprite_asset.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "refining/popups/refinery_timer.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "refining/refineries/refinery_stock.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/publisher/remotes.h"
#include "ui/widgets/labels.h"

namespace {

constexpr char ENOUGH_COLOR[] = "61ff61";
constexpr char MISSING_COLOR[] = "FF2C2C";

std::string Colored(const std::string& amount, const char* color) {
    return std::string("<color=#") + color + ">" + amount + "</color>";
}

}  // namespace

RefineryHelper::RefineryHelper(Ref<Refinery> refinery) : _refinery(refinery) {}

bool RefineryHelper::IsRefining() const {
    // A refinery without a core counts as idle, so this can be asked at any time; when it answers
    // true, there is a core to use.
    return _refinery->Core() && _refinery->Core()->AmountQueued() > 0;
}

int RefineryHelper::GetCurrentTier() const {
    return _refinery->Data()->CurrentTier();
}

int RefineryHelper::GetMaxTier() const {
    return _refinery->TierCount();
}

bool RefineryHelper::MaxProductsReached() const {
    return _refinery->MaxProductsReached();
}

std::optional<ProductInfo> RefineryHelper::GetProductInfo() const {
    // Reads the shown tier, while the requirements read the current one; the two can differ once
    // the last tier is done.
    return _refinery->Data()->FirstProduct(_refinery->ShownTier());
}

std::vector<ResourceInfo> RefineryHelper::GetRequirements() const {
    return _refinery->Data()->Cost(GetCurrentTier());
}

std::vector<ResourceInfo> RefineryHelper::GetMissingResourceInfos() const {
    return RefineryStock::Missing(GetRequirements());
}

bool RefineryHelper::EnoughResources() const {
    return RefineryStock::Covers(GetRequirements());
}

int RefineryHelper::GetMaxProductCount() const {
    return RefineryStock::MaxCount(GetRequirements());
}

int RefineryHelper::GetDynamicAmount(float sliderValue) const {
    return RefineryStock::CountAt(sliderValue, GetMaxProductCount());
}

std::optional<ResourceInfo> RefineryHelper::GetMostMissingResourceInfo() const {
    return RefineryStock::MostMissing(GetRequirements());
}

std::optional<ResourceInfo> RefineryHelper::GetResourceForAd() const {
    // With nothing short, one of the requirements is picked at random, so two calls in a row may
    // name different resources. The check for an empty list keeps the pick from indexing into
    // nothing.
    if (auto missing = GetMostMissingResourceInfo()) return missing;
    const std::vector<ResourceInfo> requirements = GetRequirements();
    if (requirements.empty()) return std::nullopt;
    return requirements[Random::Range(0, static_cast<int>(requirements.size()))];
}

std::optional<ProductInfo> RefineryHelper::GetAdProductInfo() const {
    const std::vector<ProductInfo> forAd = _refinery->Data()->GetProductsForAd(GetCurrentTier());
    // The configured product comes first. Only when none is configured, or the refinery asks for
    // the smart logic, is the reward worked out from the requirements and the multiplier.
    if (!forAd.empty() && !_refinery->UseSmartRewardLogic()) return forAd.front();
    return RefineryStock::SmartReward(GetRequirements(), _refinery->Data()->GetMissingResourceMultiplierForAdCurrent());
}

int RefineryHelper::GetSkipTicketCost() const {
    // Without a timer the seconds count as 0, which still costs one block.
    return SkipTicketCost(_refinery->Timer() ? _refinery->Timer()->SecondsLeft() : 0);
}

// A started block is charged in full: at 300 seconds a block, 301 seconds left give 2 blocks and
// twice the ticket price. The division is done in double, since an integer one would drop the
// started block before it could be rounded up.
int RefineryHelper::SkipTicketCost(int secondsLeft) const {
    const int perTicket = _refinery->Data()->timePerTicket;
    // Without a length of a block the whole skip counts as one.
    const int blocks = perTicket < 1 ? 1 : static_cast<int>(std::ceil(static_cast<double>(secondsLeft) / perTicket));
    return Remotes::Config().adTicketPrice * std::max(1, blocks);
}

void RefineryHelper::LoadDynamicRequirementsText(int dynamicAmount, OnText onRequirementsLoaded) const {
    const std::vector<ResourceInfo> requirements = GetRequirements();
    if (requirements.empty()) return;
    // Decided once for the whole list. If one refine can be paid, the amounts are scaled and
    // green; if anything is short, the lines show the cost of a single refine, whatever
    // dynamicAmount says. With dynamicAmount 3 and a cost of 20, the line reads 60 in the first
    // case and 20 in the second.
    const bool enough = EnoughResources();
    struct Gathered {
        std::string text;
        std::size_t lines = 0;
    };
    // Shared by the callbacks of the lines, which may run after this method has returned. The
    // counter tells when the text is complete, as the sheets may arrive in any order.
    auto gathered = std::make_shared<Gathered>();
    const std::size_t total = requirements.size();
    for (const ResourceInfo& requirement : requirements) {
        std::string amount;
        const char* color = ENOUGH_COLOR;
        if (enough) {
            amount = MathExt::FormatNumber(static_cast<double>(dynamicAmount) * requirement.amount, RoundingType::Up);
        } else {
            amount = MathExt::FormatNumber(requirement.amount, RoundingType::Up);
            if (RefineryStock::Lacks(requirement)) color = MISSING_COLOR;
        }
        const std::string line = Colored(amount, color);
        AssetManager::Assets().LoadResourceData(
            requirement.resourceType,
            {this, [=, this](Asset<ResourceData> data) {
                 // Missing data does not end the chain here: a line left out would keep the count
                 // below total, and the text would not be delivered.
                 const std::string sheet = data ? data->spriteAsset + "Overlay" : std::string();
                 AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + ".asset",
                                               {this, [=](Asset<SpriteAsset>) {
                                                    gathered->text += Labels::SpriteTag(sheet) + " " + line + "<br>";
                                                    if (++gathered->lines == total)
                                                        onRequirementsLoaded(gathered->text);
                                                }});
             }});
    }
}

void RefineryHelper::LoadProductIcon(Action<const std::string&> onIcon) const {
    const std::optional<ProductInfo> product = GetProductInfo();
    if (!product) return;
    AssetManager::Assets().GetProductData(
        product->productKey, AssetData::GetType(product->productKey),
        {this, [onIcon](Asset<ProductData> data) {
             // Without product data onIcon is not called at all. A missing sheet gives an empty
             // string instead, so the amount can still be shown without its icon.
             if (!data) return;
             data->GetSpriteAssetOverlay({data, [onIcon](Asset<SpriteAsset> sheet) {
                                              onIcon(sheet ? Labels::SpriteTag(sheet->Name()) : std::string());
                                          }});
         }});
}

void RefineryHelper::LoadDynamicProductAmountText(int dynamicAmount, OnText onProductLoaded) const {
    const std::optional<ProductInfo> product = GetProductInfo();
    if (!product) return;
    // Products are rounded down where costs are rounded up, so a shortened figure does not promise
    // more than is made.
    const std::string amount =
        MathExt::FormatNumber(static_cast<double>(dynamicAmount) * product->amount, RoundingType::Down);
    LoadProductIcon(
        {this, [onProductLoaded, amount](const std::string& icon) { onProductLoaded(icon + " " + amount); }});
}

void RefineryHelper::LoadProductSpriteText(OnText onProductLoaded) const {
    LoadProductIcon(std::move(onProductLoaded));
}

void RefineryHelper::LoadProductTextOnTimer(OnText onProductLoaded) const {
    const std::optional<ProductInfo> product = GetProductInfo();
    // The amount is what one refine gives times the queue: 5 queued at 2 each show 10.
    if (!product || !_refinery->Core()) return;
    const std::string amount = MathExt::FormatNumber(
        static_cast<double>(product->amount) * _refinery->Core()->AmountQueued(), RoundingType::Down);
    LoadProductIcon(
        {this, [onProductLoaded, amount](const std::string& icon) { onProductLoaded(icon + " " + amount); }});
}
