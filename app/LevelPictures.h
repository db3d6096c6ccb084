#pragma once
// render-template and level-sheet: pictures of templates drawn with the game's own sprite
// drawing on a software renderer, so they work without a display.
#include "app/AssetLocator.h"

#include <string>

namespace app {

int runRenderTemplate(const AssetPaths& assets, const std::string& id, const std::string& out,
                      bool colliders);
int runLevelSheet(const AssetPaths& assets, const std::string& out, bool colliders);

} // namespace app
