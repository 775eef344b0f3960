/*
 * Binds the pause screen's lists of categories and statistics to named fields.
 */
#include "ui/screens/pause/pause_screen_data.h"

#include "engine/data/fields.h"
#include "shell/repositories/pause_screen_repositories.h"

REGISTER_ASSET(PauseScreenData);

void PauseScreenData::Describe(Fields& fields) {
    fields("categories", categories);
    fields("statistics", statistics);
}
