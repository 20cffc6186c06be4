/*
 * Resets process-wide singletons, not state of its own, so the setup outlasts the call until other
 * code changes the lookup again.
 */
#include "PackagedTree.h"

#include <string>
#include <vector>

#include "app/SearchPaths.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/TextureCache.h"

void PackagedTree::use() {
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(SUNNYWARD_RESOURCE_ROOT);
    files.setSearchPaths(std::vector<std::string>(kSearchPaths.begin(), kSearchPaths.end()));
    engine::TextureCache::instance().removeAll();
}
