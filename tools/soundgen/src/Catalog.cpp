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

void Catalog::add(SoundSpec spec) {
    for (const SoundSpec& s : specs_) {
        if (s.name == spec.name)
            throw std::logic_error("two recipes for " + spec.name);
    }
    specs_.push_back(std::move(spec));
}

void Catalog::keepOnly(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        const bool known = std::any_of(specs_.begin(), specs_.end(),
                                       [&](const SoundSpec& s) { return s.name == n; });
        if (!known)
            throw std::invalid_argument("no recipe makes " + n);
    }
    std::erase_if(specs_, [&](const SoundSpec& s) {
        return std::find(names.begin(), names.end(), s.name) == names.end();
    });
}

}  // namespace soundgen
