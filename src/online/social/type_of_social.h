#pragma once

#include "engine/core/enum.h"

/// The social links. Saves store the number.
ENUM(TypeOfSocial, VornackFacebook, VornackInstagram, TrelvikFacebook, TrelvikInstagram, Discord, Steam);
