/*
 * Sets up the screen, file lookup, frame rate and volumes in one call, through an instance created
 * on first use.
 */
#include "app/ResourceManager.h"

#include "app/SearchPaths.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

ResourceManager* ResourceManager::shareReSourceManager() {
    // The lambda runs once, on the first call, so init() is done before a caller gets the pointer.
    static ResourceManager* instance = [] {
        auto* manager = new ResourceManager();
        manager->init();
        return manager;
    }();
    return instance;
}

// Stops the build if an edit of the path list moves the resolution directory away from its index.
static_assert(kSearchPaths[kResolutionSearchPath] ==
              std::string_view(ResourceManager::kMediumResource.directory));

std::vector<std::string> ResourceManager::searchPaths() {
    return {kSearchPaths.begin(), kSearchPaths.end()};
}

bool ResourceManager::loadAllResources(engine::Director& director) {
    // The whole width is always visible; the visible height follows the
    // screen's aspect ratio.
    director.setDesignResolutionFixedWidth(kDesignWidth);
    engine::FileUtils::instance().setSearchPaths(searchPaths());
    const Resource& resource = kMediumResource;
    // Averages the two ratios of art size to design size: (480 / 480 + 800 / 800) / 2 = 1.
    director.setContentScaleFactor(
        (resource.width / kDesignWidth + resource.height / kDesignHeight) / 2);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    auto& audio = engine::AudioEngine::instance();
    audio.setBackgroundMusicVolume(1.0f);
    audio.setEffectsVolume(1.0f);
    return true;
}
