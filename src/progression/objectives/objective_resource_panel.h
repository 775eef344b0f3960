#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"
#include "progression/objectives/objective_data.h"

class Image;
class RefineryCore;
class Text;

/// One resource that an objective still needs.
struct ObjectiveResourceRecord {
    ObjectiveData::RequirementType RequirementType = ObjectiveData::RequirementType::Complete;
    ::ResourceType ResourceType = ::ResourceType::None;
    double ResourcesNeeded = 0;
};

/// A row of the objective panel's resource list: the icon and what is still missing, or a check mark.
class ObjectiveResourceElement : public UiComponent {
public:
    static constexpr float ScaleDuration = 0.5f;  ///< Seconds of unscaled time.

    void SetResourceNeeded(const ObjectiveResourceRecord& record, Shared<RefineryCore> refinery);
    void UpdateAmount();
    void UpdateAmount(ResourceType type);
    void SetCompleted(bool value);
    bool Completed() const { return _completed; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void Listen(ResourceType type, bool add);
    void OnRefresh() { UpdateAmount(); }
    void OnResourceChanged(ResourceType type) { UpdateAmount(type); }

    Ref<Text> amountText;
    Ref<Image> resourceIcon;
    Ref<RectTransform> checkmarkRect;
    Ref<RectTransform> amountTextRect;

    Shared<RefineryCore> _refineryCore;
    ObjectiveResourceRecord _objectiveResourceRecord;
    bool _hasRecord = false;
    Tween _scaleAnimation;
    bool _completed = false;
    ProcessManagement::ProcessHandle _popProcess{"ObjectiveResourceElement/Pop"};
};

/// The list of resources that the current objective still needs.
class ObjectiveResourcePanel : public UiComponent {
public:
    void SetResourcesNeeded(const std::vector<ObjectiveResourceRecord>& records, Shared<RefineryCore> refinery);
    void SetActive(bool value);

    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> rectTransform;
    std::vector<float> widths;  ///< The panel's width for 1, 2, 3 ... rows.
    std::vector<Ref<ObjectiveResourceElement>> objectiveResourceElements;
};
