/*
 * Declares the tab component that stands for one category on the shop screen. Its scene references
 * are filled through Describe, while the screen, category and index come from Setup. A press then
 * hands the category and index back to the screen.
 */
#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class BreadCrumbActivator;
class Image;
class RectTransform;
class Text;
namespace Data::Repositories::Shop {
class ShopCategoryEntity;
}

namespace UI::Screens::ShopScreen {

class ShopScreen;

namespace Elements {

/// The tab of one shop category.
class ShopCategoryElement : public Component {
public:
    static constexpr char ShopBreadcrumbNode[] = "Shop";

    void Setup(Shared<Data::Repositories::Shop::ShopCategoryEntity> category, Ref<ShopScreen> screen, int index);
    void RefreshSelection(bool selected);
    /// The tab's button.
    void OnCategoryPressed();

    // The method shares its name with the class it returns, so the type is written with its
    // namespace inside this class. The pointer is empty until Setup has run.
    const Shared<Data::Repositories::Shop::ShopCategoryEntity>& ShopCategoryEntity() const { return _category; }
    int TabIndex() const { return _tabIndex; }

    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> rectTransform;
    std::vector<Ref<Text>> labels;
    std::vector<Ref<Image>> icons;
    Ref<SceneObject> selectedObject, unselectedObject;
    Ref<BreadCrumbActivator> breadcrumbActivator;
    Ref<RectTransform> breadcrumbRectTransform;
    Vector2 breadcrumbPositionSelected, breadcrumbPositionUnselected;

    Ref<ShopScreen> _shopScreen;
    Shared<Data::Repositories::Shop::ShopCategoryEntity> _category;
    int _tabIndex = 0;
};

}  // namespace Elements

}  // namespace UI::Screens::ShopScreen
