/*
 * Shows or hides one notification dot from the count that its node has in the breadcrumb tree.
 * While active it listens to the tree's change event, which carries no path, so a change at any
 * leaf makes the dot read its own node again.
 */
#include "ui/breadcrumbs/bread_crumb_activator.h"

#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"

REGISTER_COMPONENT(BreadCrumbActivator);

void BreadCrumbActivator::Describe(Fields& fields) {
    fields("breadPoint", breadPoint);
    fields("breadCrumbAmount", breadCrumbAmount);
    fields("nodeName", nodeName);
    fields("showAmount", showAmount);
    fields("onActivated", onActivated);
    fields("onDeactivated", onDeactivated);
}

void BreadCrumbActivator::OnCreated() {
    _breadcrumbManager = BreadcrumbManager::I;
    if (_breadcrumbManager) _breadcrumbManager->AddActivator(this);
}

void BreadCrumbActivator::OnActivated() {
    if (_breadcrumbManager)
        _breadcrumbManager->GetBreadcrumbSystem().OnLeafValueChanged.Add(this, &BreadCrumbActivator::ToggleBreadcrumb);
    // Changes made while the dot was inactive went unheard, so it catches up here.
    ToggleBreadcrumb();
}

void BreadCrumbActivator::OnDeactivated() {
    if (_breadcrumbManager) _breadcrumbManager->GetBreadcrumbSystem().OnLeafValueChanged.RemoveOwner(this);
}

int BreadCrumbActivator::Value() const {
    // Without a manager the count is 0, which reads as off.
    return _breadcrumbManager ? _breadcrumbManager->GetBreadcrumbSystem().GetValue(nodeName) : 0;
}

void BreadCrumbActivator::ToggleBreadcrumb() {
    if (nodeName.empty()) {
        breadCrumbAmount->SetActive(false);
        return;
    }
    const int value = Value();
    breadPoint->SetEnabled(value > 0);
    breadCrumbAmount->SetActive(value > 0);
    (value > 0 ? onActivated : onDeactivated).Raise();
    // An inner node with three lit leaves shows "3", or "!" when showAmount is off.
    breadCrumbAmount->SetText(showAmount ? std::to_string(value) : "!");
}

void BreadCrumbActivator::UpdateValue() {
    // Looks the manager up again, since OnCreated may not have run yet or may have found none.
    _breadcrumbManager = BreadcrumbManager::I;
    ToggleBreadcrumb();
}
