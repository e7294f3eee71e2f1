// The items of Story config: where each setting stands in the game's code,
// and the two fixes it can switch.
#include "frame/values.h"
#include "misc/storyconfig.h"

namespace qv {

namespace {

// Fills the fields that plain operand settings need. The two toggles pass no sites here and get
// their own means of detection afterwards.
CodeSettingItem operand(const char* l1, const char* l2, CodeKind kind, std::vector<CodeSite> sites) {
    CodeSettingItem it;
    it.label1 = l1;
    it.label2 = l2;
    it.kind = kind;
    it.sites = std::move(sites);
    return it;
}

std::string hex(const char* text) { return patternbytes(pattern(text)); }

// The jump at the end of the attribute-source code, with what stands before it.
const Pattern attrsite = pattern("86 E1 86 77 C3 xx xx");

// Reads three places that have to agree: the jump ending the attribute code, the start of the HP
// code and the 26 bytes at mccapwrite. A mixture of fixed and unfixed places gives {}, not
// recognised, so a half-applied state is not reported as on or off.
Detected detectlimits(const CodeBytes& b) {
    std::string attr, hp, space;
    if (!readsite(b, g.mcattrcap, -4, 7, attr) || !readsite(b, g.mchpcap, 0, 4, hp) ||
        !readsite(b, g.mccapwrite, 0, 26, space) || !matches(attr, attrsite))
        return {};
    // Bytes 5 and 6 of the run are the operand of the jump C3. The fix counts as on when they hold
    // the address of mccapwrite.
    bool on = attr.substr(5, 2) == plainoperand(g.mccapwrite);
    if (hp == hex("5D 54 E1 13")) {
        // The HP code is unfixed here, so an attribute jump that already leads to the routine is a
        // contradiction.
        if (on) return {};
    } else if (hp == instruction(0xC3, plainoperand(g.mccapwrite + 10)) + hex("13")) {
        if (!on) return {};
    } else {
        return {};
    }
    // Unfixed, the space must be 26 zero bytes. Fixed, its first four bytes are enough to know the
    // routine by.
    if (space == std::string(26, '\0')) {
        if (on) return {};
    } else if (space.compare(0, 4, hex("FE 63 38 03")) == 0) {
        if (!on) return {};
    } else {
        return {};
    }
    return {true, on ? 1 : 0, 0};
}

// Switches the fix on (1) or off (0). The bytes to be replaced are checked before the first write,
// so a site that cannot be found or holds other code leaves all three places untouched.
void applylimits(CodeBytes& b, int value) {
    // The same runs as detection reads.
    long attr = sitestart(b, g.mcattrcap, -4, 7), hp = sitestart(b, g.mchpcap, 0, 4),
         space = sitestart(b, g.mccapwrite, 0, 26);
    if (attr < 0 || hp < 0 || space < 0) return;
    // The run starts four bytes before the jump, so this steps onto its C3.
    attr += 4;
    const std::string jump = b.read(attr, 3);
    if (value == 1) {
        if (b.read(hp, 3) != hex("5D 54 E1") || jump[0] != '\xC3' || b.read(space, 26) != std::string(26, '\0'))
            return;
        // The jump being replaced is carried into the routine, which keeps the way back and lets
        // the fix be switched off later.
        b.writestring(space, limitsroutine(jump));
        b.writestring(attr, instruction(0xC3, plainoperand(g.mccapwrite)));
        // The HP half of the routine begins at byte 10, after 7 bytes of attribute code and the
        // 3-byte jump.
        b.writestring(hp, instruction(0xC3, plainoperand(g.mccapwrite + 10)));
    } else if (value == 0) {
        if (b.read(space, 4) != hex("FE 63 38 03") || jump[0] != '\xC3' || b.read(hp, 1) != "\xC3" ||
            b.read(space + 7, 1) != "\xC3")
            return;
        // The saved jump stands at bytes 7 to 9 of the routine, so it must be copied back before
        // the space is zeroed.
        b.writestring(attr, b.read(space + 7, 3));
        b.writestring(hp, hex("5D 54 E1"));
        b.writestring(space, std::string(26, '\0'));
    }
}

}  // namespace

std::string limitsroutine(const std::string& attrjump) {
    // Attribute half: compare A with 0x63 (99), skip the store when below, else write 99, then
    // take the saved jump. HP half: DE is loaded with 0x03E6 (998) and replaced by HL when the
    // call returns with carry set. The last jump lands on the byte 13 (INC DE) left at mchpcap +
    // 3, so 998 becomes 999. The parts add up to 7 + 3 + 13 + 3 = 26 bytes.
    return hex("FE 63 38 03 3E 63 77") + attrjump + hex("5D 54 11 E6 03 CD 68 01 30 02 E5 D1 E1") +
           instruction(0xC3, plainoperand(g.mchpcap + 3));
}

// Builds the list in screen order. In a site's pattern v and w stand at the operands being set,
// and xx at bytes that may differ.
CodeItems storyitems() {
    using K = CodeKind;
    const char* const kingset = "3E v EA xx xx 3E w EA";
    const char* const setflag = "1E w 3E v CD";
    CodeItems t;
    t.push_back(operand("new game speech id", "", K::speech, {codesite(g.mcnewstext, 0, "1E v 01 xx xx CD")}));
    t.push_back(operand("new game guild id", "", K::guild, {codesite(g.mcnewguild, 0, "11 00 v CD", 0)}));
    // The offset -3 starts the pattern at the load FA xx xx, so that the compare FE is checked
    // together with the instruction before it.
    t.push_back(operand("hero statue room", "", K::room, {codesite(g.mcheroroom, -3, "FA xx xx FE v C2")}));
    t.push_back(operand("hero statue tile", "", K::tile, {codesite(g.mcherotile, 0, "FE v C2")}));
    t.push_back(operand("flag to set when", " using hero item 1", K::flagpair, {codesite(g.mcking1set, 0, kingset)}));
    t.push_back(operand("flag to set when", " using hero item 2", K::flagpair, {codesite(g.mcking2set, 0, kingset)}));
    t.push_back(operand("flag to set when", " using hero item 3", K::flagpair, {codesite(g.mcking3set, 0, kingset)}));
    // This item and the next share the site mcherofull: this one holds the operand of 3E, the next
    // that of FE. The next item's pattern has xx for this operand, so changing it does not spoil
    // that match.
    t.push_back(operand("flag to inc when", " using a hero item", K::digit,
                        {codesite(g.mckingincf, -3, "3C F5 5F 3E v"), codesite(g.mcherofull, 0, "3E v CD xx xx FE")}));
    t.push_back(operand("value reached when", " statue complete", K::digit,
                        {codesite(g.mcherotest, 0, "FE v C2"), codesite(g.mcherofull, 0, "3E xx CD xx xx FE v CA")}));
    t.push_back(operand("flag to set when", " statue complete", K::flagpair, {codesite(g.mcherosetf, 0, setflag)}));
    t.push_back(operand("speech to display", " when airseed used", K::speech, {codesite(g.mcairstext, 0, "3E v EA")}));
    t.push_back(operand("flag to set when", " orbs used (1/2)", K::flagpair, {codesite(g.mcorbsetf1, 0, setflag)}));
    t.push_back(operand("flag to set when", " orbs used (2/2)", K::flagpair, {codesite(g.mcorbsetf2, 0, setflag)}));
    t.push_back(operand("orb/statue", " completion speech", K::speech, {codesite(g.mccrystext, 0, "3E v EA")}));
    t.push_back(operand("room where eraser", " is usable", K::room, {codesite(g.mcerasroom, -3, "FA xx xx FE v C2")}));
    t.push_back(operand("speech to display", " when eraser used", K::speech, {codesite(g.mcerastext, 0, "3E v EA")}));
    t.push_back(operand("flag to test for", " owning crystal", K::flagabove,
                        {codesite(g.mccrystest, 0, "3E v CD"), codesite(g.mcfourshow, 0, "3E v CD"),
                         codesite(g.mccrysshow, 0, "3E v CD")}));
    // Here w is added to A (C6) and the sum goes to E (5F), so the flag depends on what A holds as
    // well as on w.
    t.push_back(operand("flag to set when", " crystal 0~3 used", K::flagcrystal,
                        {codesite(g.mccryssetf, 0, "C6 w 5F 3E v CD")}));
    t.push_back(operand("sfx to play when", " crystal used", K::hexbyte, {codesite(g.mccryssfx, 0, "3E v E0 xx CD")}));
    t.push_back(operand("requisite flag for", " using four crys.", K::flagpair,
                        {codesite(g.mcfourreqf, 0, "3E v CD xx xx FE w")}));
    // The same pair stands at two sites in different instructions: w is loaded by 1E at the first
    // and compared by FE at the second.
    t.push_back(operand("flag to set when", " four crys. used", K::flagpair,
                        {codesite(g.mcfoursetf, 0, setflag), codesite(g.mccryspent, 0, "3E v CD xx xx FE w")}));
    t.push_back(operand("sfx to play when", " four crys. used", K::hexbyte, {codesite(g.mcfoursfx, 0, "3E v E0 xx CD")}));
    t.push_back(operand("attr boost value", " from equipment", K::decimal,
                        {codesite(g.mcarmradd5, 0, "0E v C9 0E 00 C9")}));
    // One value used in an add (C6), two loads (0E) and a subtraction (D6).
    t.push_back(operand("attr boost value", " (multiple)", K::decimal,
                        {codesite(g.mcarmradd1, 0, "C6 v"), codesite(g.mcarmradd2, 0, "0E v"),
                         codesite(g.mcarmradd3, 0, "D6 v"), codesite(g.mcarmradd4, 0, "0E v")}));
    t.push_back(operand("hp source", " base value", K::decimal, {codesite(g.mchpupbase, 0, "C6 v")}));
    // No operand list can describe this change, so the item works through its own two functions.
    CodeSettingItem limits = operand("attr/hp source", " limits (99/999)", K::toggle, {});
    limits.detect = detectlimits;
    limits.apply = applylimits;
    t.push_back(limits);
    CodeSettingItem fullcure = operand("field-usable", " fullcure fix", K::toggle, {});
    // Both forms are 12 bytes long, so the code behind them stays in place. They reach the same
    // final A by different ways: with 0x10 loaded, the first gives 0x18, steps L to 0x19 and takes
    // off 3; the second takes 2 from 0x18. Both end at 0x16.
    fullcure.toggles = {togglesite(g.fcfullcure, 0,
                                   {pattern("FA C8 C5 C6 08 6F 5E 2C 56 7D D6 03"),
                                    pattern("F0 CD C6 08 6F 26 CC 5E 2C 56 D6 02")},
                                   {{0, {0xF0}, {0xFA}}}, 0, 12)};
    t.push_back(fullcure);
    return t;
}

}  // namespace qv
