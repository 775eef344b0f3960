#pragma once

#include <vector>

#include "shop/core/shop_module.h"

class BreadCrumbActivator;
class SceneObject;
class Text;

/// A shop card that stands for one pack: its title, its dot and the marks shown while the pack's product sells at a
/// discount. The cards of outfit offers and of worker packs are such cards.
class OfferCardItem : public ShopModuleItem {
public:
    void Describe(Fields& fields) override;

protected:
    void EnableDiscountObjects(bool enable);

    Ref<Text> title;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    std::vector<Ref<SceneObject>> discountObjects;
};
