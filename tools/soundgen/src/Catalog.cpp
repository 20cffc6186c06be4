/*
 * Collects the recipes of all sound families into one list with unique names, and can cut that
 * list down to chosen names without changing its order.
 */
#include "Catalog.h"

#include <algorithm>
#include <stdexcept>

#include "recipes/Recipes.h"

namespace soundgen {

Catalog Catalog::everything() {
    Catalog c;
    addButtonSounds(c);
    addToolSounds(c);
    addExamSounds(c);
    addGermSounds(c);
    addCureSounds(c);
    addTitleSounds(c);
    addMusic(c);
    addVoices(c);
    return c;
}

void Catalog::add(SoundRecipe recipe) {
    for (const SoundRecipe& s : recipes_) {
        if (s.name == recipe.name)
            throw std::logic_error("two recipes for " + recipe.name);
    }
    recipes_.push_back(std::move(recipe));
}

void Catalog::keepOnly(const std::vector<std::string>& names) {
    // All names are checked before anything is erased, so an unknown one throws with the list
    // still whole. An empty names list would erase every recipe.
    for (const std::string& n : names) {
        const bool known = std::any_of(recipes_.begin(), recipes_.end(),
                                       [&](const SoundRecipe& s) { return s.name == n; });
        if (!known)
            throw std::invalid_argument("no recipe makes " + n);
    }
    std::erase_if(recipes_, [&](const SoundRecipe& s) {
        return std::find(names.begin(), names.end(), s.name) == names.end();
    });
}

}  // namespace soundgen
