#pragma once

#include "engine/scene/component.h"

class Animator;
class BreadCrumbActivator;
class Image;
class Text;
namespace Data::Repositories::PauseScreenRepository {
class PauseScreenCategoryEntity;
}

namespace UI::Screens::PauseScreen {

/// The tab of one category of the pause screen.
class PauseScreenCategoryElement : public Component {
public:
    using CategoryEntity = Data::Repositories::PauseScreenRepository::PauseScreenCategoryEntity;

    /// `index` is the category's place in the manager's list.
    void Setup(Shared<CategoryEntity> entity, int index);
    void Select() { ShowSelected(true); }
    void Deselect() { ShowSelected(false); }
    /// Tells why the category is not available.
    void ShowInfo();
    void Button();

    const Shared<CategoryEntity>& Entity() const { return _entity; }
    bool IsSelected() const { return _isSelected; }
    bool IsAvailable() const;

    void Describe(Fields& fields) override;

private:
    void ShowSelected(bool selected);

    Ref<Animator> animator;
    Ref<Image> icon;
    Ref<Text> infoText, nameText;
    Ref<SceneObject> activeBackground, outline;
    Ref<BreadCrumbActivator> breadcrumbActivator;

    Shared<CategoryEntity> _entity;
    int _index = 0;
    bool _isSelected = false;
};

}  // namespace UI::Screens::PauseScreen
