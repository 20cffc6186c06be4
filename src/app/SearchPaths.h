#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The directories of the resource tree in which the game looks up every picture, atlas,
// sound and property list by its bare name, first hit wins. The one list: the resource
// manager installs it, its test checks the lookup order against it, the art checker keeps
// every picture in one of its directories and the sound tests every sound. The art's
// resolution directory ("images-mdpi", ResourceManager::kMediumResource) comes again after
// the picture folders, where the screen-size lookup adds it.
inline constexpr std::array<std::string_view, 24> kSearchPaths = {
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
    "images-mdpi",
    "audio",
    "audio/se",
    "audio/bgm",
    "plistfile",
};

// Where kSearchPaths repeats the art's resolution directory.
inline constexpr std::size_t kResolutionSearchPath = 19;
