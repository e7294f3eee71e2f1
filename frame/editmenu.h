// The edit menu: the hub from which the editors are opened.
#pragma once

#include <functional>

namespace qv {

int editmenu();

// The screens the edit menu opens live in the subsystems above the frame;
// the program wires them in at start-up. An entry that is not wired does nothing.
struct EditMenuScreens {
    std::function<int(int& id, int exitstyle, int mode)> pickcharacter;
    std::function<int(int& id, int exitstyle)> pickability;
    std::function<void(int& id)> editchars;
    std::function<void(int& id)> editabils;
    std::function<void()> graphicsmenu;
    std::function<void()> predrawfont;
    std::function<void()> textmenu;
    std::function<void()> roomsmenu;
    std::function<void()> meatmenu;
    std::function<void()> mutationmenu;
    std::function<int(int& shopid, int editmode)> pickshop;
    std::function<void()> soundmenu;
    std::function<void()> miscmenu;
};
EditMenuScreens& editmenuscreens();

}  // namespace qv
