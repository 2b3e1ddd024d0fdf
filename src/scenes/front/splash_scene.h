#pragma once

#include "frontend/remote_notice.h"
#include "platform/scene/scene.h"

namespace scenes::front {

/// The fetcher of the remote text at `url`, with its two panels, as the splash makes it when the addresses name one.
frontend::DURL& addRemoteNotice(platform::Scene& scene, std::string url);

/// The studio's logo, and what lives from here to the end of the game: the remote notice and the diagnostics.
void buildSplash(platform::Scene& scene);

/// Switches the frame-rate overlays and the screen's trace on, for good. The splash must have been opened.
void showDiagnostics(platform::Application& app);

}  // namespace scenes::front
