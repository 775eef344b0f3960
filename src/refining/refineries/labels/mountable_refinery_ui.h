#pragma once

#include <vector>

#include "refining/refineries/labels/refinery_ui.h"

class MountableSpawner;

/// The label of a raft or ship yard: the mount and its price, or a free one once the first has been paid. Nothing is
/// offered while a mount of its spawner stands close by.
class MountableRefineryUI : public RefineryUI {
public:
    void Initialize(Ref<Refinery> refinery, Action<> onInitialized = {}) override;
    void RefineSingleButton() override;
    /// Paid in this run of the game, or paid once before.
    bool SpawnIsFree() const;

    void Describe(Fields& fields) override;

protected:
    void UpdateSingleButton() override;
    void UpdateAdButton() override;

private:
    Ref<Image> mountableIcon;
    Ref<Text> titleText;
    std::vector<Ref<Text>> requirementTexts;
    Ref<MountableSpawner> mountableSpawner;  ///< By default the one that the refinery's refined event launches.

    bool _refined = false;
};
