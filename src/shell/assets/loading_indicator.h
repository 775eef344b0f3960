#pragma once

#include "engine/assets/operation.h"
#include "engine/scene/component.h"

class Image;
class Text;

/// Shows the progress of a download as a fill and a whole percentage.
class LoadingIndicator : public Component {
public:
    static inline Ref<LoadingIndicator> I;

    /// Follows the given operation; without one, whichever download was started last.
    void DownloadStarted(Shared<Operation> operation = nullptr);
    /// `percent` runs from 0 to 1.
    void SetVisual(float percent);
    void Toggle(bool enabled);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    Routine DownloadRoutine(Shared<Operation> operation);

    Ref<Image> fillImage;
    Ref<Text> percentText;
};
