/*
 * Fills icon-and-amount widgets from a resource collection. ShowRequirements chooses between the
 * single widget and the row; the row passes one resource to each of its widgets and switches off
 * those left over.
 */
#include "refining/upgrades/resource_requirement.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "shell/config/resource_info.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SingleResourceRequirement);
REGISTER_COMPONENT(MultipleResourceRequirement);

void SingleResourceRequirement::Describe(Fields& fields) {
    fields("resourceIcon", resourceIcon);
    fields("resourceAmountLabel", resourceAmountLabel);
    fields.Optional("plusSign", plusSign);
}

void SingleResourceRequirement::Setup(const ResourceInfo& resourceInfo) {
    GetObject()->SetActive(true);
    // The sign is switched separately from the widget's own object, here and in Disable, and may
    // be absent.
    if (plusSign) plusSign->SetActive(true);
    Icons::Load(resourceIcon, resourceInfo.resourceType);
    resourceAmountLabel->SetText(MathExt::FormatNumber(resourceInfo.amount, RoundingType::Down));
}

void SingleResourceRequirement::Disable() {
    if (plusSign) plusSign->SetActive(false);
    GetObject()->SetActive(false);
}

void MultipleResourceRequirement::Describe(Fields& fields) {
    fields("resourceRequirements", resourceRequirements);
}

void MultipleResourceRequirement::Setup(const ResourceCollection& resourceCollection) {
    GetObject()->SetActive(true);
    // Runs over the widgets, not the resources, so a shorter collection clears what a longer one
    // left. With three widgets and two resources, the first two are filled and the third is
    // disabled.
    for (std::size_t i = 0; i < resourceRequirements.size(); ++i) {
        if (i < resourceCollection.resources.size()) {
            resourceRequirements[i]->Setup(resourceCollection.resources[i]);
        } else {
            resourceRequirements[i]->Disable();
        }
    }
}

void ShowRequirements(const ResourceCollection& collection, SingleResourceRequirement& single,
                      MultipleResourceRequirement& multiple) {
    // An empty collection counts as not several: the single widget is switched on but gets no new
    // content.
    const bool several = collection.resources.size() > 1;
    multiple.GetObject()->SetActive(several);
    single.GetObject()->SetActive(!several);
    if (several) {
        multiple.Setup(collection);
    } else if (!collection.resources.empty()) {
        single.Setup(collection.resources.front());
    }
}
