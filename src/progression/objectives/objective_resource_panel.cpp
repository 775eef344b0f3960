/*
 * Shows the resources an objective still needs as rows, each with an icon and the missing amount
 * or a check mark. The panel hands one record to each row it shows and hides the spare rows; a row
 * then keeps itself current by listening to the resource events of its record's type. Those
 * listeners have to move when the record changes and go at teardown, which rests on _hasRecord and
 * the stored type.
 */
#include "progression/objectives/objective_resource_panel.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "refining/refineries/refinery_core.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(ObjectiveResourceElement);
REGISTER_COMPONENT(ObjectiveResourcePanel);

namespace {

/// Kinds whose rows also follow every change of a resource, not only their own refresh.
bool Changeable(ResourceType type) {
    return type == ResourceType::Coin || type == ResourceType::CoinZoriRedesign || type == ResourceType::Token;
}

}  // namespace

void ObjectiveResourceElement::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("amountText", amountText);
    fields("resourceIcon", resourceIcon);
    fields("checkmarkRect", checkmarkRect);
    fields("amountTextRect", amountTextRect);
    fields.Inspect("completed", _completed);
}

// Adds or removes the same set of listeners for a type, so a removal must name the type that was
// added.
void ObjectiveResourceElement::Listen(ResourceType type, bool add) {
    auto& events = EventManager::Events;
    if (add) {
        events.RefreshResources[type].Add(this, &ObjectiveResourceElement::OnRefresh);
    } else {
        events.RefreshResources[type].Remove(this, &ObjectiveResourceElement::OnRefresh);
    }
    if (!Changeable(type)) return;
    if (add) {
        events.OnResourceChanged.Add(this, &ObjectiveResourceElement::OnResourceChanged);
    } else {
        events.OnResourceChanged.Remove(this, &ObjectiveResourceElement::OnResourceChanged);
    }
}

void ObjectiveResourceElement::SetResourceNeeded(const ObjectiveResourceRecord& record, Shared<RefineryCore> refinery) {
    _refineryCore = std::move(refinery);
    Icons::Load(resourceIcon, record.ResourceType);
    // The old type is dropped before the record is overwritten, as the record is the row's only
    // note of what it listens to.
    if (_hasRecord) Listen(_objectiveResourceRecord.ResourceType, false);
    _objectiveResourceRecord = record;
    _hasRecord = true;
    Listen(record.ResourceType, true);
    UpdateAmount();
}

void ObjectiveResourceElement::UpdateAmount() {
    // While the refinery is active, the row keeps the amount and the mark it had.
    if (!_hasRecord || (_refineryCore && _refineryCore->RefineryActive())) return;
    // A Gather record arrives with the progress already taken off, while the other kinds still
    // need the held amount subtracted. With 10 needed and 4 held such a row shows 6; with 12 held
    // the result is -2 and the row shows its check mark.
    double needed = _objectiveResourceRecord.ResourcesNeeded;
    if (_objectiveResourceRecord.RequirementType != ObjectiveData::RequirementType::Gather) {
        // The held amount already counts the queued deliveries, which have left the bag.
        needed -= SaveManager::I->Resources()->GetResourceAmount(_objectiveResourceRecord.ResourceType);
    }
    // Comes before the pop below, since a change of state kills a running pop.
    SetCompleted(needed <= 0);
    amountText->SetText(MathExt::FormatNumber(std::max(needed, 0.0), RoundingType::Down));
    if (_completed) return;
    _popProcess.Run(
        TransitionLocalScale(amountText->GetTransform(), AssetManager::Curves().objectiveIconPop).GetTransition(true));
}

void ObjectiveResourceElement::UpdateAmount(ResourceType type) {
    if (_hasRecord && type == _objectiveResourceRecord.ResourceType) UpdateAmount();
}

void ObjectiveResourceElement::SetCompleted(bool value) {
    // Refreshes that leave the state as it was end here, so they neither restart the scaling nor
    // kill the pop.
    if (value == _completed) return;
    _completed = value;
    _popProcess.Kill();
    _scaleAnimation.Kill();
    const Ease grow = Ease::OutBack, shrink = Ease::InBack;
    _scaleAnimation =
        Tween::Sequence(this)
            .Append(Tween::Scale(checkmarkRect, value ? 1.0f : 0.0f, ScaleDuration).SetEase(value ? grow : shrink))
            .Join(Tween::Scale(amountTextRect, value ? 0.0f : 1.0f, ScaleDuration).SetEase(value ? shrink : grow))
            .SetUnscaled();
}

void ObjectiveResourceElement::Teardown() {
    _popProcess.Kill();
    _scaleAnimation.Kill();
    if (_hasRecord) Listen(_objectiveResourceRecord.ResourceType, false);
    UiComponent::Teardown();
}

void ObjectiveResourcePanel::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("rectTransform", rectTransform);
    fields("widths", widths);
    fields("objectiveResourceElements", objectiveResourceElements);
}

void ObjectiveResourcePanel::SetResourcesNeeded(const std::vector<ObjectiveResourceRecord>& records,
                                                Shared<RefineryCore> refinery) {
    const int count = static_cast<int>(records.size());
    if (!widths.empty()) {
        // The index is one below the count and held within the list: 3 records take widths[2], no
        // records take widths[0], and with only 2 widths 3 records take widths[1].
        const int entry = std::min(std::max(count - 1, 0), static_cast<int>(widths.size()) - 1);
        rectTransform->SetSizeDelta({widths[entry], rectTransform->SizeDelta().y});
    }
    for (int i = 0; i < static_cast<int>(objectiveResourceElements.size()); ++i) {
        const auto& element = objectiveResourceElements[i];
        element->GetObject()->SetActive(i < count);
        if (i < count) element->SetResourceNeeded(records[i], refinery);
    }
}

void ObjectiveResourcePanel::SetActive(bool value) {
    GetObject()->SetActive(value);
}
