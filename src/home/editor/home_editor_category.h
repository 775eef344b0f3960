#pragma once

#include "engine/core/enum.h"

/// What kind of content a kind of home tile accepts.
ENUM(HomeEditorCategory, None, Decoration, Resource, Slave, Refinery);
