// A tab of the shop screen: one category's title, icon and dot, and its selected look.

#include "shop/core/shop_category_element.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "shell/repositories/shop_repositories.h"
#include "shop/core/shop_screen.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"

namespace UI::Screens::ShopScreen {

namespace Elements {

REGISTER_COMPONENT(ShopCategoryElement);

void ShopCategoryElement::Describe(Fields& fields) {
    fields("rectTransform", rectTransform);
    fields("labels", labels);
    fields("icons", icons);
    fields("selectedObject", selectedObject);
    fields("unselectedObject", unselectedObject);
    fields("breadcrumbActivator", breadcrumbActivator);
    fields("breadcrumbRectTransform", breadcrumbRectTransform);
    fields("breadcrumbPositionSelected", breadcrumbPositionSelected);
    fields("breadcrumbPositionUnselected", breadcrumbPositionUnselected);
    fields.Method("OnCategoryPressed", &ShopCategoryElement::OnCategoryPressed);
}

// Has to run before the tab can be pressed, as it supplies the screen and category used there. The
// category must not be null, because its id, sprite and title are read at once.
void ShopCategoryElement::Setup(Shared<Data::Repositories::Shop::ShopCategoryEntity> category, Ref<ShopScreen> screen,
                                int index) {
    _category = std::move(category);
    _shopScreen = screen;
    _tabIndex = index;
    GetObject()->SetName(_category->Id());
    // The category's node sits under the shop's: the id "Tools" gives "Shop.Tools".
    breadcrumbActivator->SetNodeName(Format("{0}.{1}", ShopBreadcrumbNode, _category->Id()));
    for (const auto& icon : icons) icon->SetSprite(_category->categorySprite);
    for (const auto& label : labels) label->SetText(_category->categoryTitle);
}

// Keeps no selection state. When the selection moves, both the old and the new tab need a call, or
// two tabs would look selected.
void ShopCategoryElement::RefreshSelection(bool selected) {
    breadcrumbRectTransform->SetAnchoredPosition(selected ? breadcrumbPositionSelected : breadcrumbPositionUnselected);
    selectedObject->SetActive(selected);
    unselectedObject->SetActive(!selected);
}

void ShopCategoryElement::OnCategoryPressed() {
    // The index goes first, so ChangeCategory already runs with this tab's index set. The tab also
    // passes itself along, which tells the screen which element was pressed.
    _shopScreen->SetTabIndex(_tabIndex);
    _shopScreen->ChangeCategory(_category, this);
}

}  // namespace Elements

}  // namespace UI::Screens::ShopScreen
