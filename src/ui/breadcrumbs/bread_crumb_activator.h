#pragma once

#include "engine/core/scene_event.h"
#include "engine/scene/component.h"

class BreadcrumbManager;
class Image;
class Text;

/// A notification dot for one node of the tree (`use: ui/dot`).
class BreadCrumbActivator : public Component {
public:
    const std::string& NodeName() const { return nodeName; }
    /// Shows from the next `ToggleBreadcrumb` on.
    void SetNodeName(std::string path) { nodeName = std::move(path); }
    bool Active() const { return Value() > 0; }

    void ToggleBreadcrumb();
    /// The same, also before the dot was first active.
    void UpdateValue();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    int Value() const;

    Ref<Image> breadPoint;
    Ref<Text> breadCrumbAmount;
    std::string nodeName;
    bool showAmount = true;    ///< Otherwise "!".
    SceneEvent<> onActivated;  ///< One of the two is raised at every refresh.
    SceneEvent<> onDeactivated;

    Ref<BreadcrumbManager> _breadcrumbManager;
};
