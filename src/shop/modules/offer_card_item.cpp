/*
 * Binds a shop card's title, dot and discount marks to their data by field name, with the marks
 * optional, and switches all the marks together.
 */
#include "shop/modules/offer_card_item.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"

void OfferCardItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("title", title);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Optional("discountObjects", discountObjects);
}

void OfferCardItem::EnableDiscountObjects(bool enable) {
    for (const Ref<SceneObject>& mark : discountObjects) mark->SetActive(enable);
}
