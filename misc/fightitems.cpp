// The items of Fight tweaks: where each setting stands in the battle code and
// the forms it is recognised and written in.
#include <algorithm>

#include "frame/values.h"
#include "misc/fighttweaks.h"

namespace qv {

namespace {

// LDH A,(FFB0); LD L,7; RST 38; LD B,A. The patched form keeps no copy of these six bytes, so
// applysawfix2 writes them back from here.
const char* const unpatchedhead = "F0 B0 2E 07 FF 47";

// The call, kept and compared runs of the two forms, as (start, length, pattern).
struct Run {
    int start;
    const char* bytes;
};
// From byte 9, 90 subtracts B from A, and 30 01 skips the 97 (SUB A) when there is no borrow. A
// result below 0 thus becomes 0 before 4F puts it in C.
const Run unpatched[] = {{0, "F0 B0 2E 07 FF 47"}, {6, "CD xx xx"}, {9, "90 30 01 97 4F"}, {14, "CD xx xx"},
                         {17, "B9"}, {18, "DA xx xx"}, {21, "CD xx xx"}, {24, "CD xx xx"}, {27, "CD xx xx"}};
// A three-byte call stands where the six-byte head was, so the shared instructions lie three bytes
// earlier. The subtraction takes C (91) instead of B, and 47 (LD B,A) comes at 24. Bytes 25 and 26
// are not compared, and the last call is at 27 in both forms.
const Run patched[] = {{0, "CD xx xx"}, {3, "CD xx xx"}, {6, "91 30 01 97 4F"}, {11, "CD xx xx"}, {14, "B9"},
                       {15, "DA xx xx"}, {18, "CD xx xx"}, {21, "CD xx xx"}, {24, "47"}, {27, "CD xx xx"}};
// Starts of the five three-byte instructions that both forms share. Both tables list them in the
// same order, so kept[i] is the same instruction whichever form it was read from.
const int unpatchedkept[5] = {6, 14, 18, 21, 24};
const int patchedkept[5] = {3, 11, 15, 18, 21};

// True when each run matches at its start. The bytes between runs are ignored; the runs reach up
// to byte 30, so the caller must pass all 30 bytes.
template <size_t N>
bool holds(const std::string& bytes, const Run (&runs)[N]) {
    for (const Run& r : runs) {
        Pattern p = pattern(r.bytes);
        if (!matches(bytes.substr(size_t(r.start), p.size()), p)) return false;
    }
    return true;
}

CodeSettingItem item(const char* l1, const char* l2, CodeKind kind) {
    CodeSettingItem it;
    it.label1 = l1;
    it.label2 = l2;
    it.kind = kind;
    return it;
}

CodeSettingItem toggle(const char* l1, const char* l2, std::vector<ToggleSite> sites, int stateof = -1) {
    CodeSettingItem it = item(l1, l2, CodeKind::toggle);
    it.toggles = std::move(sites);
    it.stateof = stateof;
    return it;
}

CodeSettingItem operand(const char* l1, const char* l2, CodeKind kind, std::vector<CodeSite> sites) {
    CodeSettingItem it = item(l1, l2, kind);
    it.sites = std::move(sites);
    return it;
}

// A call instruction's form with a banked routine operand.
Pattern callform(const char* before, long routine, const char* after) {
    // The routine's address becomes part of the pattern, where a plain CD xx xx would accept a
    // call of any routine. "CD" with "CB 76" gives the call followed by BIT 6,(HL).
    Pattern p = pattern(before), op = bankedpattern(routine), tail = pattern(after);
    p.insert(p.end(), op.begin(), op.end());
    p.insert(p.end(), tail.begin(), tail.end());
    return p;
}

// For sites where both forms hold the same instructions and the first one moves to the end. The xx
// bytes of the call then lie one place earlier in the on form, so the forms differ in order and
// not in one fixed byte.
ToggleSite rotating(long key, const char* off, const char* on) {
    ToggleSite t = togglesite(key, 0, {pattern(off), pattern(on)}, {}, 0, 0);
    t.rotate = true;
    return t;
}

Detected detectsawfix2(const CodeBytes& b) {
    int recognised = 0, state = 0;
    std::string call;
    std::array<std::string, 5> kept;
    sawfix2code(b, recognised, state, call, kept);
    // The state is passed on only for a recognised site; otherwise it is given as 0.
    return {recognised == 1, recognised == 1 ? state : 0, 0};
}

void applysawfix2(CodeBytes& b, int value) {
    int recognised = 0, state = 0;
    std::string call;
    std::array<std::string, 5> kept;
    sawfix2code(b, recognised, state, call, kept);
    // The test for an unchanged state also protects the call: read from the patched form, newcall
    // is three 7F bytes, and writing that form again would replace the call with them.
    if (recognised != 1 || (value != 0 && value != 1) || state == value) return;
    std::string out;
    if (value == 1) {
        // 3 + 3 + 5 + 3 + 1 + 3 + 3 + 3 + 3 = 27 bytes. The two 7F (LD A,A) fill the space left
        // over, so that the call at 27 stays where it is.
        out = call + kept[0] + patternbytes(pattern("91 30 01 97 4F")) + kept[1] + "\xB9" + kept[2] + kept[3] +
              kept[4] + patternbytes(pattern("47 7F 7F"));
    } else {
        // 6 + 3 + 5 + 3 + 1 + 3 + 3 + 3 = 27 bytes, the same length as the patched form, so the
        // call at 27 is again left alone.
        out = patternbytes(pattern(unpatchedhead)) + kept[0] + patternbytes(pattern("90 30 01 97 4F")) + kept[1] +
              "\xB9" + kept[2] + kept[3] + kept[4];
    }
    b.writestring(g.mcsawfix2, out);
}

}  // namespace

// The return value is 0 on every path, so callers must test recognised before they use state,
// newcall or kept.
int sawfix2code(const CodeBytes& b, int& recognised, int& state, std::string& newcall,
                std::array<std::string, 5>& kept) {
    recognised = 0;
    std::string bytes;
    if (!readsite(b, g.mcsawfix2, 0, 30, bytes)) return 0;
    const int* from = nullptr;
    if (holds(bytes, unpatched)) {
        state = 0;
        // The unpatched form holds no such call, so it is built from the format's address for the
        // routine.
        newcall = instruction(0xCD, bankedoperand(g.mcsawfix2c));
        from = unpatchedkept;
    } else if (holds(bytes, patched)) {
        state = 1;
        newcall = std::string(3, '\x7F');
        from = patchedkept;
    } else {
        return 0;
    }
    recognised = 1;
    // The instructions are copied with their operands, so the addresses found in the image survive
    // a change in either direction.
    for (size_t i = 0; i < 5; ++i) kept[i] = bytes.substr(size_t(from[i]), 3);
    return 0;
}

CodeItems fightitems() {
    using K = CodeKind;
    CodeItems t;
    // 30 (JR NC) becomes 38 (JR C), which turns the test round. In the statebyte items the last
    // argument is the index of the byte that differs, and the distance is its negative, so that
    // byte lies at the key.
    t.push_back(toggle("saw fix 1", " (test atk > D)", {statebyte(g.mcsawfix1, -2, "78 91 30 xx", "78 91 38 xx", 2)}));
    // This item has functions of its own because its forms move whole instructions and need the
    // kept operands, which a plain pair of patterns does not carry.
    CodeSettingItem saw2 = item("saw fix 2 (get atk", " from abil data)", K::toggle);
    saw2.detect = detectsawfix2;
    saw2.apply = applysawfix2;
    t.push_back(saw2);
    // Both forms are a call followed by the same bit test; only the routine called differs.
    t.push_back(toggle("saw fix 3", " (test 0weapon)",
                       {togglesite(g.mcsawfix3, 0, {callform("CD", g.mcsawfix3o, "CB 76"), callform("CD", g.mcsawfix3c, "CB 76")},
                                   {{0, {0xCD}, {0xCD}}}, 0, 3)}));
    // Two sites make up one setting: an address loaded into HL (D01F or D09F), and a compare with
    // its branch, CP C with JR NZ or CP B with JR NC.
    t.push_back(toggle("explode fixes", "",
                       {togglesite(g.mcexplfix1, 0, {pattern("21 1F D0"), pattern("21 9F D0")}, {{0, {0x21}, {0x21}}}, 1, 2),
                        togglesite(g.mcexplfix2, 0, {pattern("B9 20"), pattern("B8 30")},
                                   {{0, {0xB9, 0xB8}, {0xB9, 0xB8}}, {1, {0x20, 0x30}, {0x20, 0x30}}}, 0, 2)},
                       1));
    // The mask goes from 3 to 6 and the compared values from 2 to 4 and from 1 to 2. Each doubles,
    // which is the same two-bit field taken one bit higher, so the three sites have to change
    // together.
    t.push_back(toggle("enemy conf fix", "",
                       {togglesite(g.mcconffix1, 0, {pattern("E6 03"), pattern("E6 06")}, {{0, {0xE6}, {0xE6}}}, 1, 1),
                        togglesite(g.mcconffix2, 0, {pattern("FE 02"), pattern("FE 04")}, {{0, {0xFE}, {0xFE}}}, 1, 1),
                        togglesite(g.mcconffix3, 0, {pattern("FE 01"), pattern("FE 02")}, {{0, {0xFE}, {0xFE}}}, 1, 1)}));
    // The branch jumps over CB 3F (SRL A), which halves A. With 20 the halving is done when the
    // zero flag is set, with 28 when it is clear.
    t.push_back(toggle("str-wp/blind fix", "", {statebyte(g.mcstrblfix, 0, "20 02 CB 3F", "28 02 CB 3F", 0)}));
    t.push_back(toggle("magic def fix", "", {rotating(g.mcsmdeffix, "E5 78 CD xx xx", "78 CD xx xx E5")}));
    // The branch jumps over 97 18 xx, which clears A and jumps away; the change from 20 to 28
    // swaps the case in which that happens.
    t.push_back(toggle("wide magic def fix", "", {statebyte(g.mcwmdeffix, 0, "20 03 97 18 xx", "28 03 97 18 xx", 0)}));
    // This site has three forms instead of two, told apart only by the routine called between F1
    // (POP AF) and 5F (LD E,A).
    t.push_back(toggle("excalibur damage range", " fix",
                       {togglesite(g.mcxclypfix, -1,
                                   {callform("F1 CD", g.xclypcall1, "5F"), callform("F1 CD", g.xclypcall2, "5F"),
                                    callform("F1 CD", g.xclypcall3, "5F")},
                                   {{1, {0xCD}, {0xCD}}}, 1, 3)}));
    // The value stored at FFB7 comes from B (78) in the off form and from C (79) in the on form.
    t.push_back(toggle("multi-atk damage calc.", " +S fix",
                       {statebyte(g.mcmhitefix, -3, "CD xx xx 78 E0 B7", "CD xx xx 79 E0 B7", 3)}));
    t.push_back(toggle("enemy barrier target", " fix",
                       {togglesite(g.mcebarrfix, 0, {pattern("3E 22 77"), pattern("3E 20 77")}, {{0, {0x3E}, {0x3E}}}, 1, 1)}));
    // The compare is with E (BB) in the off form and with B (B8) in the on form.
    t.push_back(toggle("whip coil target fix", "", {statebyte(g.mccoiltfix, -1, "7E BB 28 xx", "7E B8 28 xx", 1)}));
    t.push_back(toggle("status strike shield", " fix",
                       {togglesite(g.mcshshdfix, 0, {pattern("81 4F 78"), pattern("80 47 78")},
                                   {{0, {0x81, 0x80}, {0x81, 0x80}}, {1, {0x4F, 0x47}, {0x4F, 0x47}}}, 0, 2)}));
    // D0 (RET NC) becomes D8 (RET C), so the jump after it is reached in the opposite case.
    t.push_back(toggle("drain counter fix", "",
                       {statebyte(g.mcdrnpcfix, -3, "CD xx xx D0 C3 xx xx", "CD xx xx D8 C3 xx xx", 3)}));
    t.push_back(toggle("mutate uses quarter", " calculation fix",
                       {rotating(g.mcmuqrfix1, "5F CD xx xx", "CD xx xx 5F"),
                        rotating(g.mcmuqrfix2, "5F CD xx xx", "CD xx xx 5F")}));

    // In the operand items the distance places the first v at key + 1, right behind the opcode at
    // the key: here v has index 6, and 6 - 5 = 1.
    t.push_back(operand("no-escape rate", "", K::decimal, {codesite(g.mcescrate, -5, "1E 64 CD xx xx FE v")}));
    t.push_back(operand("critical hit rate", "", K::decimal, {codesite(g.mccritrate, -3, "CD xx xx FE v 30 xx")}));
    t.push_back(operand("surprise rate (hero)", "", K::decimal, {codesite(g.mcstlrate1, -3, "CD xx xx FE v D0")}));
    t.push_back(operand("surprise rate (enemy)", "", K::decimal, {codesite(g.mcstlrate2, -3, "CD xx xx FE v D0")}));
    t.push_back(operand("conf. expiry rate", "", K::decimal, {codesite(g.mcsanerate, -3, "CD xx xx FE v 38")}));
    t.push_back(operand("status change base", " fail rate", K::decimal, {codesite(g.mcfailrate, 0, "C6 v 5F")}));
    t.push_back(operand("wide status base fail", " rate", K::decimal, {codesite(g.mcwidefail, -3, "CD xx xx C6 v 4F")}));
    t.push_back(operand("status strike base", " success rate", K::decimal, {codesite(g.mcsthtwork, -3, "CD xx xx C6 v")}));
    t.push_back(operand("status strike success", " test denominator", K::decimal,
                        {codesite(g.mcsthtdenm, 0, "1E v CD xx xx")}));
    // Compare, JR C over the load, then load: a value at or above the limit is replaced by it.
    // Both operands must hold the same number; a limit of 40 leaves 39 alone and turns 41 into 40.
    t.push_back(operand("shadow/mirror attr", " value limit", K::decimal, {codesite(g.mcmrrlimit, 0, "FE v 38 02 3E v")}));

    t.push_back(operand("poison damage sfx", " source abil", K::ability, {codesite(g.mcpoisabil, 0, "3E v E0 B2")}));
    t.push_back(operand("stealth abil id", " (surprise attack)", K::ability,
                        {codesite(g.mcstlabil, 0, "1E v CD xx xx 1E v CD xx xx")}));
    // One ability id stands at two sites, so the item lists both.
    t.push_back(operand("warning abil id 1", " (resist surprise)", K::ability,
                        {codesite(g.mcwrnabil1, 0, "1E v CD xx xx"), codesite(g.mcwrnabil3, 0, "1E v CD xx xx")}));
    t.push_back(operand("warning abil id 2", " (resist surprise)", K::ability,
                        {codesite(g.mcwrnabil2, 0, "1E v CD xx xx"), codesite(g.mcwrnabil4, 0, "1E v CD xx xx")}));
    t.push_back(operand("para. expiry rate", " source abil", K::ability, {codesite(g.mcparaabil, 0, "3E v CD xx xx")}));
    t.push_back(operand("sleep expiry rate", " source abil", K::ability, {codesite(g.mcslepabil, 0, "3E v CD xx xx")}));
    t.push_back(operand("forfeit abil", " (exhausted enemy)", K::ability, {codesite(g.mcforfabil, 0, "3E v E0 B6")}));
    t.push_back(operand("esp text", "", K::fighttext, {codesite(g.mcesptext, -3, "CD xx xx 3E v C3 xx xx")}));
    t.push_back(operand("conf. expiry text", "", K::fighttext, {codesite(g.mcsanetext, 0, "3E v CD xx xx")}));
    return t;
}

}  // namespace qv
