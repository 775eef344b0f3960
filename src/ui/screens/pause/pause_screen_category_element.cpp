/*
 * Shows one category as a tab and passes presses on to the navigation panel. Setup binds the
 * entity and its index, and has to run before Button, which reads both. The look of the tab
 * changes through ShowSelected alone.
 */
#include "ui/screens/pause/pause_screen_category_element.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/analytics/analytics_tracker.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/screens/pause/pause_screen_manager.h"
#include "ui/screens/pause/pause_screen_navigation_panel.h"

namespace UI::Screens::PauseScreen {

REGISTER_COMPONENT(PauseScreenCategoryElement);

namespace {

constexpr float UNSELECTED_NAME_ALPHA = 0.44f;

}  // namespace

void PauseScreenCategoryElement::Describe(Fields& fields) {
    fields("animator", animator);
    fields("icon", icon);
    fields("infoText", infoText);
    fields("nameText", nameText);
    fields("activeBackground", activeBackground);
    fields("outline", outline);
    fields("breadcrumbActivator", breadcrumbActivator);
    fields.Method("Button", &PauseScreenCategoryElement::Button);
}

void PauseScreenCategoryElement::Setup(Shared<CategoryEntity> entity, int index) {
    _entity = std::move(entity);
    _index = index;
    icon->SetSprite(_entity->iconSprite);
    infoText->SetText(_entity->info);
    nameText->SetText(_entity->name);
    // This is the parent of the paths that the manager builds for the category's modules, so the
    // ids must match.
    breadcrumbActivator->SetNodeName(Format("{0}.{1}", PauseScreenManager::RootBreadcrumbNode, _entity->Id()));
}

bool PauseScreenCategoryElement::IsAvailable() const {
    // A tab without an entity counts as not available.
    return _entity && _entity->available;
}

// The outline and the active background exclude each other, and the name is dimmed while the tab
// is not selected.
void PauseScreenCategoryElement::ShowSelected(bool selected) {
    _isSelected = selected;
    outline->SetActive(!selected);
    activeBackground->SetActive(selected);
    nameText->SetColor({1, 1, 1, selected ? 1 : UNSELECTED_NAME_ALPHA});
}

void PauseScreenCategoryElement::ShowInfo() {
    animator->SetTrigger(AnimHash::ACTIVATE);
}

void PauseScreenCategoryElement::Button() {
    // Counts each press, even when the tab is already selected.
    if (CollectionExt::Contains(_entity->moduleTypes, Modules::PauseScreenModuleType::Achievements)) {
        Analytics::AnalyticsTracker::TrackAchievementTabPressed();
    }
    // The panel is looked up among the parents, so the tab has to sit beneath it.
    GetComponentInParents<PauseScreenNavigationPanel>()->SelectCategory(_index);
}

}  // namespace UI::Screens::PauseScreen
