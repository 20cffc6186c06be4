#include "app/ResourceManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

ResourceManager* ResourceManager::shareReSourceManager() {
    static ResourceManager* instance = [] {
        auto* manager = new ResourceManager();
        manager->init();
        return manager;
    }();
    return instance;
}

std::vector<std::string> ResourceManager::searchPaths() {
    return {
        "images-mdpi",
        "images-mdpi/button",
        "images-mdpi/chara1",
        "images-mdpi/chara1/chara2",
        "images-mdpi/chara1/chara3",
        "images-mdpi/chara1/chara4",
        "images-mdpi/chara1/chara5",
        "images-mdpi/chara1/chara6",
        "images-mdpi/chara1/chara7",
        "images-mdpi/chara1/img_event0",
        "images-mdpi/dia",
        "images-mdpi/disease",
        "images-mdpi/en",
        "images-mdpi/item",
        "images-mdpi/mainparts",
        "images-mdpi/note",
        "images-mdpi/select",
        "images-mdpi/logoimg",
        "images-mdpi/homeop",
        kMediumResource.directory,
        "audio",
        "audio/se",
        "audio/bgm",
        "plistfile",
    };
}

bool ResourceManager::loadAllResources(engine::Director& director) {
    // The whole width is always visible; the visible height follows the
    // screen's aspect ratio.
    director.setDesignResolutionFixedWidth(kDesignWidth);
    engine::FileUtils::instance().setSearchPaths(searchPaths());
    const Resource& resource = kMediumResource;
    director.setContentScaleFactor(
        (resource.width / kDesignWidth + resource.height / kDesignHeight) / 2);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    auto& audio = engine::AudioEngine::instance();
    audio.setBackgroundMusicVolume(1.0f);
    audio.setEffectsVolume(1.0f);
    return true;
}
