/*
 * Compares the store catalogue with the local store's listing, one id at a time, and returns a
 * line for each id that the listing lacks, after logging the same lines as errors.
 */
#include "content_check/store_check.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "platform/store/local_store.h"
#include "purchases/store/in_app_purchases_data.h"

std::vector<std::string> CheckStoreListing() {
    std::vector<std::string> faults;
    const Asset<InAppPurchasesData> catalogue = Assets::Find<InAppPurchasesData>("Shop/InAppPurchasesData.asset");
    const Asset<Platform::StoreListing> listing = Assets::Find<Platform::StoreListing>("platform/store");
    // Both assets are needed for a comparison, so the absence of either is the single fault
    // reported.
    if (!catalogue || !listing) {
        faults.push_back("the store catalogue Shop/InAppPurchasesData.asset or the listing platform/store is missing");
    } else {
        catalogue->Initialize();
        for (const InAppPurchaseBase* product : catalogue->BaseIAPDataList()) {
            for (const std::string& id : {product->id, product->discountedId}) {
                // An empty id is no fault, so a product may go without a discounted one. With both
                // ids set and unlisted, it yields two faults.
                if (id.empty() || listing->Find(id)) continue;
                faults.push_back("content/platform/store.yaml lists no product " + id + " of the store catalogue");
            }
        }
    }
    for (const std::string& fault : faults) Log::Error("{}", fault);
    return faults;
}
