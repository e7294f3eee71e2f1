// The display names of races, creature types, elements and statuses.
#include "characters/names.h"
#include "tests/fixtures/lookups.h"

namespace {

using namespace qv;

using Names = qvtest::LookupTest;
using qvtest::checklookups;

// Checks the display name lookups through tables of function, label, argument and expected text,
// first with the built-in names and then with names replaced in g. Arguments outside a lookup's
// range give an empty string.
TEST_F(Names, CharacterNamesFromTheBuiltInKeys) {
    // Creature types are bit flags: 0 is Neutral, the single bits 1, 2, 4 and 8 have their own
    // names, and a mix such as 3 (1 + 2) gives Multiple.
    checklookups({
        {racename, "racename", 0, "Human"},
        {racename, "racename", 2, "Monster"},
        {racename, "racename", 3, "???"},
        {racename, "racename", 4, ""},
        {racename, "racename", -1, ""},
        {crtypename, "crtypename", 0, "Neutral"},
        {crtypename, "crtypename", 1, "Aquatic"},
        {crtypename, "crtypename", 2, "Ogrish"},
        {crtypename, "crtypename", 4, "Draconic"},
        {crtypename, "crtypename", 8, "Unholy"},
        {crtypename, "crtypename", 3, "Multiple"},
        {crtypename, "crtypename", 15, "Multiple"},
        {elementname, "elementname", 0, "Fire"},
        {elementname, "elementname", 7, "Quake"},
        {elementname, "elementname", 8, ""},
        {elementname, "elementname", -1, ""},
        {statusname, "statusname", 0, "Death"},
        {statusname, "statusname", 7, "Sleep"},
        {statusname, "statusname", 8, ""},
        {statusname, "statusname", -1, ""},
    });
}

TEST_F(Names, CharacterNamesAreCut) {
    // Race names are cut to 7 characters and the others to 8, so Robotic just fits. Type 6 is 4 +
    // 2, which selects crtypem.
    g.race1 = "Mutantoids";
    g.race3 = "Robotic";
    g.crtypem = "Several types";
    g.element2 = "Electricity";
    g.status5 = "Confusion";
    checklookups({
        {racename, "racename", 1, "Mutanto"},
        {racename, "racename", 3, "Robotic"},
        {crtypename, "crtypename", 6, "Several "},
        {elementname, "elementname", 2, "Electric"},
        {statusname, "statusname", 5, "Confusio"},
    });
}

}  // namespace
