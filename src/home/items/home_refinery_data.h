#pragma once

#include "home/items/home_item_data.h"

class Refinery;
class RefineryData;

/// A refinery that the player places on a home tile; its upgrades belong to its refinery kind.
class HomeRefineryData : public HomeItemData {
public:
    const Asset<RefineryData>& GetRefineryData() const { return refineryData; }
    void GetRefineryTemplate(Action<Template<Refinery>> callback) const;
    void GetPreviewTemplate(Action<Template<SceneObject>> callback) const override;

    void Describe(Fields& fields) override;

private:
    const HomeShopInfo* Info() const override { return &info; }

    Asset<RefineryData> refineryData;
    std::string refineryTemplateAddress;  ///< Under "Refineries/".
    HomeShopInfo info;
};
