#pragma once

#include "engine/scene/component.h"

class Image;
class Text;
struct ResourceCollection;
struct ResourceInfo;

/// An icon and an amount of one resource, with a plus sign before it when it follows another.
class SingleResourceRequirement : public Component {
public:
    void Setup(const ResourceInfo& resourceInfo);
    void Disable();

    Ref<Image> ResourceIcon() const { return resourceIcon; }
    Ref<Text> ResourceAmountLabel() const { return resourceAmountLabel; }

    void Describe(Fields& fields) override;

private:
    Ref<Image> resourceIcon;
    Ref<Text> resourceAmountLabel;
    Ref<SceneObject> plusSign;
};

/// A row of those, one per resource of a collection.
class MultipleResourceRequirement : public Component {
public:
    void Setup(const ResourceCollection& resourceCollection);

    const std::vector<Ref<SingleResourceRequirement>>& ResourceRequirements() const { return resourceRequirements; }

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<SingleResourceRequirement>> resourceRequirements;
};

/// Shows a collection in the multiple widget when it lists more than one resource, else in the single one.
void ShowRequirements(const ResourceCollection& collection, SingleResourceRequirement& single,
                      MultipleResourceRequirement& multiple);
