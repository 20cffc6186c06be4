#pragma once

namespace soundgen {

class Catalog;

// One function per sound family; each adds its files and recipes.
void addButtonSounds(Catalog& c);  // buttons, pages, picking up tools
void addToolSounds(Catalog& c);    // the twelve treatment tools
void addExamSounds(Catalog& c);    // stethoscope, medical note, curtain, X-ray
void addGermSounds(Catalog& c);    // baikin_1 .. baikin_11
void addCureSounds(Catalog& c);    // heal chimes and fanfare
void addTitleSounds(Catalog& c);   // owl, chicken, roulette
void addMusic(Catalog& c);         // jingle, title, night, waiting room, clinic
void addVoices(Catalog& c);        // 7 lines for each of the 7 patients

}  // namespace soundgen
