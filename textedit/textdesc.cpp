/*
 * Gives short English descriptions for menu and fight texts, for lists that show what a text is
 * for instead of its contents. Both arrays are indexed directly by text id, so the order of the
 * entries is their meaning: inserting or removing one shifts the description of every id after it.
 * textdesc picks the array by kind and lookup does the bounds check.
 */
#include "textedit/textdesc.h"

#include <array>

#include "text/texttables.h"

namespace qv {

namespace {

// Menu texts 0x00..0x32.
const std::array<const char*, 51> menudescs = {
    "guild menu",         "name entry header", "party panel",        "enemy list",         "fight/run",
    "item/ability list",  "infight char info", "title screen text",  "nothing to use",     "eat/cancel",
    "sound test",         "?not used?",        "?not used?",         "start-menu text",    "menu party grid",
    "save text",          "equip-menu info",   "bin symbol",         "crystal caption",    "crystal menu",
    "abil-menu info",     "buy/sell/exit",     "shop greeting",      "price list",         "buy-item text",
    "sell-item text",     "need money (shop)", "alter-order menu",   "current money",      "sell-nothing text",
    "sell-which text",    "stock appendix",    "inventory full",     "inn greeting",       "inn price",
    "h/life greeting",    "need hearts",       "need money (house)", "revival success",    "revive-who text",
    "already-alive text", "guild caption",     "can't-retire text",  "recruit-where text", "confirm replace",
    "can't-replace text", "inn farewell",      "alter-order text",   "teleport text",      "current/max floor",
    "can't-use text",
};

// Fight texts 0x00..0x4F.
const std::array<const char*, 80> fightdescs = {
    "unused? (newlines)", "active char name",   "poison dmg prefix",  "para action",        "unused? (lose HP)",
    "sleep action",       "defends",            "elemental barrier",  "ready to counter",   "attacks pt1",
    "attacks pt2 single", "miss",               "no damage",          "some damage",        "target defeated",
    "target char name",   "counter-attacks",    "act. char defeated", "special body pt1",   "special body pt2",
    "does nothing",       "counter damage",     "critical hit",       "damage prefix",      "attacks pt2 wide",
    "uses item",          "dissolves HP",       "shadow/mirror",      "drains HP",          "recovers HP",
    "item destroyed",     "wrap with whip",     "bodycount",          "nuclear dmg prefix", "nothing happens",
    "prayer fails",       "hit count",          "attr name S",        "attr name A",        "attr name M",
    "attr name D",        "attr down",          "gold stolen",        "attr up",            "unused? (by item)",
    "unused? (anticip.)", "find monster meat",  "change to monster",  "receive gold",       "party wins",
    "party loses",        "resists attack",     "status 0 inflicted", "status 1 inflicted", "status 2 inflicted",
    "status 3 inflicted", "status 4 inflicted", "status 5 inflicted", "status 6 inflicted", "status 7 inflicted",
    "reflects attack",    "sawn apart",         "unused? (target)",   "enemies erased",     "explodes",
    "death in vain",      "rebirth",            "party initiates",    "enemy initiates",    "unused? (run away)",
    "unable to run",      "conf action prefix", "status 2 relieved",  "status 3 relieved",  "status 4 relieved",
    "status 5 relieved",  "status 6 relieved",  "status 7 relieved",  "unused? (recovery)", "runs",
};

// Written as a template so that the bound comes from the array itself. The declared size must
// still match the number of strings: entries left out would be null pointers, and building a
// std::string from one is undefined.
template <size_t N>
std::string lookup(const std::array<const char*, N>& list, int id) {
    // Menu id 0x32 is the last entry, "can't-use text"; 0x33 is 51, equal to N, and gives an empty
    // string. Negative ids do the same.
    if (id < 0 || id >= int(N)) return {};
    return list[size_t(id)];
}

}  // namespace

// An empty result means no description, so callers can draw it as it is and get a blank row.
std::string textdesc(int id, int kind) {
    if (kind == menutexts) return lookup(menudescs, id);
    if (kind == fighttexts) return lookup(fightdescs, id);
    // Speech texts, like any other kind, have no descriptions.
    return {};
}

}  // namespace qv
