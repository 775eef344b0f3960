#pragma once

#include "engine/assets/asset.h"

namespace Data::Repositories::PauseScreenRepository {
class PauseScreenCategoryRecord;
}

/// The base of what one item of a pause-screen module shows.
class PauseScreenItemData : public AssetObject {};

/// What the pause screen holds.
class PauseScreenData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    /// In the order of their tabs.
    std::vector<Asset<Data::Repositories::PauseScreenRepository::PauseScreenCategoryRecord>> categories;
    std::vector<Asset<PauseScreenItemData>> statistics;
};
