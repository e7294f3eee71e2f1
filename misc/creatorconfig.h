// The Creator config screen: the encounter, rounds, flare slot and HP thresholds of the fight against the creator.
#pragma once

#include <array>
#include <vector>

#include "misc/creatorsites.h"

namespace qv {

int creatorconfig();

// What the screen shows: the sites as last read, the creator and its moves.
struct CreatorView {
    SiteValue enc, rounds, flare;
    int creator = 0;
    std::vector<int> moves;
    bool hpinside = false;
    std::array<int, thresholdcount> thresholds{};
};

// The creator's record read and its move list with it.
void readcreatormoves(CreatorView& v);
// One redraw: the rounds and flare sites and the thresholds read again from
// b, then the static picture drawn on the canvas.
void redrawcreatorconfig(CreatorView& v, const CodeBytes& b);

}  // namespace qv
