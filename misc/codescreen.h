// The paged list screen of the code-setting screens: seven items a page,
// each with its label and its value field or toggle, every field read from
// the bytes whenever the page is drawn. The kinds' editing is shared; the
// screen gives its items, its value column and what Left and Right do.
#pragma once

#include <functional>

#include "misc/codeitems.h"

namespace qv {

struct CodeScreen {
    const CodeItems* items = nullptr;
    int valuex = 184;           // the value column
    bool secondfield = false;   // Left and Right choose the field; otherwise they turn the pages
    // The tile kind's chooser: true with a tile chosen.
    std::function<bool(int& tile)> choosetile;
};

// The x of a field (1, or 2 at 232) and the width of field 1 of a kind.
constexpr int secondfieldx = 232;
int codefieldwidth(CodeKind kind);
int codepages(const CodeScreen& s);

// The page's static picture on the canvas, each row's item detected from b.
void drawcodepage(const CodeScreen& s, const CodeBytes& b, int page);
// Runs the screen until it is left: 0.
int runcodescreen(const CodeScreen& s, CodeBytes& b);

// The notice of every code-site screen for a site whose code is not the one
// it knows: nothing is read or written there.
void showunrecognisedcode();

}  // namespace qv
