#pragma once

#include "ui/popups/pop_up.h"

class Image;
class Text;
class UpdateLog;

namespace UI::PopUps {

/// The news of an update, shown once for each version.
class WhatsNewPopUp : public PopUp {
public:
    /// The length of a fade of the shining images, on their own clock.
    static constexpr float FadeInOut = 4.5f;

    /// Stores that the news of the running version need not be shown any more.
    static void MarkVersionSeen();

    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { _shining.Stop(); }

    void Setup();
    Routine Shine();
    void BlendShine(float fromAlpha, float toAlpha, float time);

    std::vector<Ref<Image>> shiningObjects;
    Ref<Text> version;
    Ref<UpdateLog> content;

    RoutineToken _shining;
};

}  // namespace UI::PopUps
