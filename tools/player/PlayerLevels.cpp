/*
 * Takes a snapshot of counters held by the engine and the game and compares it with an earlier
 * one. now() only reads sizes and changes nothing, so it can be called at any screen. grownOver()
 * turns each rise into a line of text, and an empty result means that no level went past its mark.
 */
#include "PlayerLevels.h"

#include "app/AbstractScene.h"
#include "app/AnalyticsLog.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextureCache.h"

PlayerLevels PlayerLevels::now() {
    engine::Director& director = engine::Director::instance();
    PlayerLevels levels;
    levels.liveObjects = engine::Ref::liveObjectCount();
    levels.navigation = AbstractScene::sceneList().size();
    levels.scheduled = director.getScheduler().size();
    levels.actions = director.getActionManager().size();
    levels.textures = engine::TextureCache::instance().size();
    levels.effects = engine::AudioEngine::instance().activeEffects().size();
    levels.touches = director.getTouchDispatcher().activeTouchCount();
    levels.analyticsLines = AnalyticsLog::instance().lines().size();
    levels.audioEvents = engine::AudioEngine::instance().eventLog().size();
    return levels;
}

std::string PlayerLevels::describe() const {
    return "live=" + std::to_string(liveObjects) + " scenes=" + std::to_string(navigation) +
           " timers=" + std::to_string(scheduled) + " actions=" + std::to_string(actions) +
           " textures=" + std::to_string(textures) + " effects=" + std::to_string(effects) +
           " touches=" + std::to_string(touches) + " analytics=" + std::to_string(analyticsLines) +
           " audiolog=" + std::to_string(audioEvents);
}

std::vector<std::string> PlayerLevels::grownOver(const PlayerLevels& base) const {
    std::vector<std::string> grown;
    // The auto parameters let one lambda take both the signed object count and the unsigned sizes.
    // Only a rise is noted: timers at 40 in base and 42 now give "timers 40 -> 42", while an equal
    // or lower value gives nothing.
    auto check = [&grown](const char* name, auto value, auto level) {
        if (value > level) {
            grown.push_back(std::string(name) + " " + std::to_string(level) + " -> " +
                            std::to_string(value));
        }
    };
    check("live objects", liveObjects, base.liveObjects);
    check("navigation list", navigation, base.navigation);
    check("timers", scheduled, base.scheduled);
    check("actions", actions, base.actions);
    check("textures", textures, base.textures);
    check("sounds playing", effects, base.effects);
    check("touches", touches, base.touches);
    // Both logs are held against fixed limits instead of base, so growth within the limit is not
    // listed.
    check("analytics log", analyticsLines, AnalyticsLog::kCapacity);
    check("audio log", audioEvents, 2 * engine::AudioEngine::kEventLogKept);
    return grown;
}
