/*
 * Starts the publisher with the application key, then refreshes the remote configuration if it is
 * initialized, before reading the banner switch.
 */
#include "shell/publisher/trelkit_app.h"

#include "platform/publisher/advertisements.h"
#include "platform/publisher/publisher.h"
#include "platform/settings.h"
#include "shell/publisher/remotes.h"

void TrelkitApp::Initialize() {
    Platform::Publisher().Initialize(Platform::Settings().applicationKey);
    if (Remotes::Initialized()) Remotes::RefreshConfig();
    if (Remotes::Config().bannerEnabled == 1) Platform::Advertisements().ShowBanner();
}
