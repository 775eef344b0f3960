/*
 * Describes the fields of a benefit's preview and fills its optional description when it is first
 * activated.
 */
#include "purchases/popups/preview_id.h"

#include "engine/data/fields.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "ui/orientation/orientation_listeners.h"
#include "ui/previews/template_preview.h"

namespace Qivra::UI::Elements {

REGISTER_COMPONENT(PreviewID);

void PreviewID::Describe(Fields& fields) {
    fields("previewId", previewId);
    fields("currentTemplatePreview", currentTemplatePreview);
    fields("previewOrientation", previewOrientation);
    fields.Optional("description", description);
    fields.Optional("rectOrientationListeners", rectOrientationListeners);
}

void PreviewID::OnActivated() {
    // The null test comes first, so the flag is set only when there is a label to write. Later
    // activations find it set and leave the text alone.
    if (!description || std::exchange(_described, true)) return;
    description->SetText(Localize("vipRefineriesDescription", "<color=#ffb900>", "</color>"));
}

}  // namespace Qivra::UI::Elements
