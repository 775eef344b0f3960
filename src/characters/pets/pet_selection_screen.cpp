/*
 * Registers the pet screen and adds its preview and rotator to the fields that GameScreen
 * describes.
 */
#include "characters/pets/pet_selection_screen.h"

#include "engine/data/fields.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"

REGISTER_COMPONENT(PetSelectionScreen);

void PetSelectionScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("preview", preview);
    fields("previewRotator", previewRotator);
}
