// The editing operations on one graphics sequence, on its bytes and types
// strings, with the screen's questions and entries answered by the case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/seqops.h"
#include "graphics/sequences.h"
#include "platform/platform.h"
#include "tests/fixtures/bytes.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::hexof;

// The callbacks of a case: questions are answered from yes in order (true
// Yes; No once they run out), every entry and choice gives value (-1
// cancels). Each call is logged with what it was given.
struct Answers {
    // Used up from the front, one entry for each question, so a case that expects two questions
    // would list two answers.
    std::vector<bool> yes;
    // Any negative number cancels. Zero is a real entry, as in the cases that set a pair count or
    // an effect to 0.
    int value = -1;
    std::string log;

    // The callbacks hold a pointer to this object, so it must stay alive and in place for as long
    // as the returned SeqAsk is used.
    SeqAsk ask() {
        SeqAsk a;
        // The log keeps both lines with their padding and all three numbers, so a question with
        // the right words but another layout still fails its case.
        a.yesno = [this](const std::string& l1, const std::string& l2, int x1, int x2, int fill) {
            log += "ask " + l1 + "/" + l2 + " " + std::to_string(x1) + "," + std::to_string(x2) + " fill " +
                   std::to_string(fill) + "; ";
            // The answer is read before it is erased, and an empty list counts as No. The result
            // follows the convention of the other callbacks: 0 goes ahead, 1 refuses.
            bool y = !yes.empty() && yes.front();
            if (!yes.empty()) yes.erase(yes.begin());
            return y ? 0 : 1;
        };
        // v comes in holding the present value and goes out holding the new one. Logging happens
        // before give overwrites it, so "from" shows what the operation read out of the bytes.
        a.number = [this](int& v, int field, int digits) {
            log += "enter field " + std::to_string(field) + " digits " + std::to_string(digits) + " from " +
                   std::to_string(v) + "; ";
            return give(v);
        };
        // The cases see kind 4 when the kind of a scene is chosen and kind 3 when the effect of a
        // screen scene is.
        a.option = [this](int& v, int kind) {
            log += "option " + std::to_string(kind) + " from " + std::to_string(v) + "; ";
            return give(v);
        };
        // The mode follows the scene that owns the pair: 0 under a Rel. header such as 48, 1 under
        // a Rnd. one such as 88.
        a.position = [this](int& v, int mode) {
            log += "position mode " + std::to_string(mode) + " from " + std::to_string(v) + "; ";
            return give(v);
        };
        // Logged in decimal, so the cell 0x43 of the sample pair appears as 67.
        a.tilecell = [this](int& v) {
            log += "cell from " + std::to_string(v) + "; ";
            return give(v);
        };
        return a;
    }
    // Stands in for the user in every entry and chooser. A cancel returns 1 and leaves v
    // untouched. Anything else is passed on unchecked, so the limits, such as 16 loops being
    // refused, are tested in the operation itself.
    int give(int& v) const {
        if (value < 0) return 1;
        v = value;
        return 0;
    }
};

// One operation on one sequence, with the answers it will get and everything it should leave
// behind.
struct Case {
    const char* what;
    std::string bytes, types;
    // i is the index of the byte the operation starts on and op is one of the seq operation codes.
    // Some cases put i outside the string on purpose.
    int i, op;
    std::vector<bool> yes;
    int value;
    // An empty string can mark "unchanged" because no operation here is expected to leave a
    // sequence empty: at least END remains.
    std::string wantbytes, wanttypes;   // both "" when nothing changes
    std::string log;                    // the callbacks' calls
    std::string warning;                // the console line, "" for none
};

// A scene of n pairs (0, 0) under one act: 10 48 n, the pairs, 00.
std::string pairs(int n) { return bytes({0x10, 0x48, n}) + std::string(size_t(2 * n), '\0') + bytes({0}); }
// The types to match pairs(n), a 5 and a 6 for each pair. For n = 255 both strings are 514 bytes
// long: 3 before the pairs, 510 in them and END.
std::string pairtypes(int n) {
    std::string t = bytes({1, 3, 4});
    for (int k = 0; k < n; ++k) t += bytes({5, 6});
    return t + bytes({0});
}
// An act of 16 screen scenes: 1F, sixteen 01, 00.
std::string full() { return bytes({0x1F}) + std::string(16, '\1') + bytes({0}); }
// Sixteen is the most an act can hold, since its low nibble stores the scene count less one and F
// stands for 16.
std::string fulltypes() { return bytes({1}) + std::string(16, '\2') + bytes({0}); }

// The usual starting point: index 0 is the act, 1 the scene header, 2 the pair count, 3 the
// position, 4 the tile cell and 5 END.
const std::string one = bytes({0x10, 0x48, 0x01, 0x05, 0x43, 0x00});   // a scene of one pair
const std::string onet = bytes({1, 3, 4, 5, 6, 0});
// What inserting an act gives on a bare END: one loop, one Rel. scene of duration 8 and one pair
// (0, 0). The types are the same as onet, since only values differ.
const std::string tmpl = bytes({0x10, 0x48, 0x01, 0x00, 0x00, 0x00});   // the new act before END
const std::string tmplt = bytes({1, 3, 4, 5, 6, 0});
// One act with a single screen scene, whose byte 01 is effect 0.
const std::string screen = bytes({0x10, 0x01, 0x00});
const std::string screent = bytes({1, 2, 0});

// The expected log entries of the questions, in exactly the form that yesno writes, with the
// blanks that pad each line.
const std::string askact = "ask Really delete /  this act?    92,92 fill 0; ";
const std::string askscenes = "ask Really delete /excess scenes? 92,88 fill 2; ";
const std::string askscene = "ask Really delete / this scene?   92,92 fill 0; ";
// The same question is asked from two places, and only the fill tells them apart: 0 when a tile
// scene becomes a screen scene, 1 when the pair count is lowered.
const std::string asktiles0 = "ask Really delete /excess tiles?  92,92 fill 0; ";
const std::string asktiles1 = "ask Really delete /excess tiles?  92,92 fill 1; ";

// Every edit must change bytes and types together, and counts must follow: a new scene raises the
// act's low nibble, a new pair the pair count. Scene operations work from the header or the count,
// pair operations from the position or the cell. An act keeps at least one scene, so deleting the
// only one changes nothing, even after Yes. The cases with a warning pass types that don't fit
// together, and these must be left alone.
TEST(SequenceOperations, ChangeBothStringsTogether) {
    // The act byte has the loops in its high nibble and the scenes less one in the low: loops 3
    // turns 10 into 30, scene count 3 turns 10 into 12. A header has the kind in its top two bits
    // and the duration in the low six: 48 is kind 1 for 8, duration 63 makes it 7F, kind 2 makes
    // it 88, and E5 set to kind 1 keeps its duration as 65. A screen scene stores its effect plus
    // one, so effect 7 gives 08.
    const Case cases[] = {
        // Acts.
        {"insert act on END", bytes({0}), bytes({0}), 0, seqinsertact, {}, 0, tmpl, tmplt, "", ""},
        {"insert act before an act", bytes({0x10, 0x01, 0x10, 0x02, 0x00}), bytes({1, 2, 1, 2, 0}), 2, seqinsertact,
         {}, 0, bytes({0x10, 0x01, 0x10, 0x48, 0x01, 0x00, 0x00, 0x10, 0x02, 0x00}), bytes({1, 2, 1, 3, 4, 5, 6, 1, 2, 0}),
         "", ""},
        {"delete act, Yes", bytes({0x10, 0x01, 0x11, 0x48, 0x00, 0x02, 0x00}), bytes({1, 2, 1, 3, 4, 2, 0}), 2,
         seqdeleteact, {true}, 0, screen, screent, askact, ""},
        {"delete act, No", bytes({0x10, 0x01, 0x11, 0x48, 0x00, 0x02, 0x00}), bytes({1, 2, 1, 3, 4, 2, 0}), 2,
         seqdeleteact, {false}, 0, "", "", askact, ""},
        {"delete act on END", bytes({0}), bytes({0}), 0, seqdeleteact, {true}, 0, "", "", "", ""},
        {"loops 3", screen, screent, 0, seqeditloops, {}, 3, bytes({0x30, 0x01, 0x00}), screent,
         "enter field 1 digits 2 from 1; ", ""},
        {"loops 15", screen, screent, 0, seqeditloops, {}, 15, bytes({0xF0, 0x01, 0x00}), screent,
         "enter field 1 digits 2 from 1; ", ""},
        {"loops 0", screen, screent, 0, seqeditloops, {}, 0, "", "", "enter field 1 digits 2 from 1; ", ""},
        {"loops 16", screen, screent, 0, seqeditloops, {}, 16, "", "", "enter field 1 digits 2 from 1; ", ""},
        {"loops cancelled", screen, screent, 0, seqeditloops, {}, -1, "", "", "enter field 1 digits 2 from 1; ", ""},
        {"loops on an act that is the last byte", bytes({0x10}), bytes({1}), 0, seqeditloops, {}, 3, "", "", "", ""},
        {"scene count 3", tmpl, tmplt, 0, seqeditscenes, {}, 3,
         bytes({0x12, 0x48, 0x01, 0x00, 0x00, 0x48, 0x01, 0x00, 0x00, 0x48, 0x01, 0x00, 0x00, 0x00}),
         bytes({1, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6, 0}), "enter field 2 digits 2 from 1; ", ""},
        {"scene count back to 1, Yes",
         bytes({0x12, 0x48, 0x01, 0x00, 0x00, 0x48, 0x01, 0x00, 0x00, 0x48, 0x01, 0x00, 0x00, 0x00}),
         bytes({1, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6, 0}), 0, seqeditscenes, {true}, 1, tmpl, tmplt,
         "enter field 2 digits 2 from 3; " + askscenes, ""},
        {"scene count 2 of 3 keeps the next act", bytes({0x12, 0x01, 0x02, 0x03, 0x10, 0x04, 0x00}),
         bytes({1, 2, 2, 2, 1, 2, 0}), 0, seqeditscenes, {true}, 2, bytes({0x11, 0x01, 0x02, 0x10, 0x04, 0x00}),
         bytes({1, 2, 2, 1, 2, 0}), "enter field 2 digits 2 from 3; " + askscenes, ""},
        {"scene count down, No", bytes({0x12, 0x01, 0x02, 0x03, 0x00}), bytes({1, 2, 2, 2, 0}), 0, seqeditscenes,
         {false}, 1, "", "", "enter field 2 digits 2 from 3; " + askscenes, ""},
        {"scene count 17", tmpl, tmplt, 0, seqeditscenes, {}, 17, "", "", "enter field 2 digits 2 from 1; ", ""},
        {"scene count 0", tmpl, tmplt, 0, seqeditscenes, {}, 0, "", "", "enter field 2 digits 2 from 1; ", ""},

        // Scenes.
        {"insert scene on a header", one, onet, 1, seqinsertscene, {}, 0,
         bytes({0x11, 0x48, 0x01, 0x00, 0x00, 0x48, 0x01, 0x05, 0x43, 0x00}), bytes({1, 3, 4, 5, 6, 3, 4, 5, 6, 0}), "",
         ""},
        {"insert scene on a pair count", one, onet, 2, seqinsertscene, {}, 0,
         bytes({0x11, 0x48, 0x01, 0x00, 0x00, 0x48, 0x01, 0x05, 0x43, 0x00}), bytes({1, 3, 4, 5, 6, 3, 4, 5, 6, 0}), "",
         ""},
        {"insert scene in an act of 16", full(), fulltypes(), 5, seqinsertscene, {}, 0, "", "", "", ""},
        {"insert scene on a count without header", bytes({0x10, 0x01, 0x01, 0x00}), bytes({1, 2, 4, 0}), 2,
         seqinsertscene, {}, 0, "", "", "", "warning: insert on tsceneb without preceding tscenea!"},
        {"insert scene outside an act", bytes({0x48, 0x00, 0x00}), bytes({3, 4, 0}), 0, seqinsertscene, {}, 0, "", "",
         "", "warning: insert scene with bad parent type"},
        {"delete a screen scene", bytes({0x11, 0x48, 0x01, 0x05, 0x43, 0x02, 0x00}), bytes({1, 3, 4, 5, 6, 2, 0}), 5,
         seqdeletescene, {}, 0, one, onet, "", ""},
        {"delete a tile scene on its count, Yes", bytes({0x11, 0x48, 0x01, 0x05, 0x43, 0x02, 0x00}),
         bytes({1, 3, 4, 5, 6, 2, 0}), 2, seqdeletescene, {true}, 0, bytes({0x10, 0x02, 0x00}), bytes({1, 2, 0}),
         askscene, ""},
        {"delete a tile scene, No", bytes({0x11, 0x48, 0x01, 0x05, 0x43, 0x02, 0x00}), bytes({1, 3, 4, 5, 6, 2, 0}), 1,
         seqdeletescene, {false}, 0, "", "", askscene, ""},
        {"delete the only tile scene", one, onet, 1, seqdeletescene, {true}, 0, "", "", askscene, ""},
        {"delete the only screen scene", screen, screent, 1, seqdeletescene, {true}, 0, "", "", "", ""},
        {"delete scene on a count without header", bytes({0x11, 0x01, 0x01, 0x00}), bytes({1, 2, 4, 0}), 2,
         seqdeletescene, {true}, 0, "", "", askscene, ""},
        {"delete scene outside an act", bytes({0x01, 0x00}), bytes({2, 0}), 0, seqdeletescene, {}, 0, "", "", "",
         "warning: delete scene with bad parent type"},
        {"kind Rel. to Scr., Yes", bytes({0x10, 0x48, 0x02, 0x00, 0x00, 0x01, 0x01, 0x00}),
         bytes({1, 3, 4, 5, 6, 5, 6, 0}), 1, seqeditkind, {true}, 0, screen, screent, "option 4 from 1; " + asktiles0,
         ""},
        {"kind Rel. to Scr., No", one, onet, 1, seqeditkind, {false}, 0, "", "", "option 4 from 1; " + asktiles0, ""},
        {"kind Scr. to Abs.", screen, screent, 1, seqeditkind, {}, 3, bytes({0x10, 0xC8, 0x01, 0x00, 0x00, 0x00}),
         tmplt, "option 4 from 0; ", ""},
        {"kind Rel. to Rnd.", one, onet, 1, seqeditkind, {}, 2, bytes({0x10, 0x88, 0x01, 0x05, 0x43, 0x00}), onet,
         "option 4 from 1; ", ""},
        {"kind Abs. keeps the duration", bytes({0x10, 0xE5, 0x00, 0x00}), bytes({1, 3, 4, 0}), 1, seqeditkind, {}, 1,
         bytes({0x10, 0x65, 0x00, 0x00}), bytes({1, 3, 4, 0}), "option 4 from 3; ", ""},
        {"kind Scr. to Scr.", screen, screent, 1, seqeditkind, {}, 0, "", "", "option 4 from 0; ", ""},
        {"effect fade", bytes({0x10, 0x05, 0x00}), screent, 1, seqediteffect, {}, 0, screen, screent,
         "option 3 from 4; ", ""},
        {"effect vibrate", screen, screent, 1, seqediteffect, {}, 7, bytes({0x10, 0x08, 0x00}), screent,
         "option 3 from 0; ", ""},
        {"effect past vibrate", screen, screent, 1, seqediteffect, {}, 8, "", "", "option 3 from 0; ", ""},
        {"effect on a tile scene", one, onet, 1, seqediteffect, {}, 0, "", "", "", ""},
        {"duration 63", one, onet, 1, seqeditduration, {}, 63, bytes({0x10, 0x7F, 0x01, 0x05, 0x43, 0x00}), onet,
         "enter field 2 digits 2 from 8; ", ""},
        {"duration 0", one, onet, 1, seqeditduration, {}, 0, "", "", "enter field 2 digits 2 from 8; ", ""},
        {"duration 64", one, onet, 1, seqeditduration, {}, 64, "", "", "enter field 2 digits 2 from 8; ", ""},

        // Pairs.
        {"pair count 1 to 3", one, onet, 2, seqeditpairs, {}, 3,
         bytes({0x10, 0x48, 0x03, 0x05, 0x43, 0x00, 0x00, 0x00, 0x00, 0x00}), bytes({1, 3, 4, 5, 6, 5, 6, 5, 6, 0}),
         "enter field 1 digits 3 from 1; ", ""},
        {"pair count 1 to 0, Yes", one, onet, 2, seqeditpairs, {true}, 0, bytes({0x10, 0x48, 0x00, 0x00}),
         bytes({1, 3, 4, 0}), "enter field 1 digits 3 from 1; " + asktiles1, ""},
        {"pair count 2 to 1 keeps the first", bytes({0x10, 0x48, 0x02, 0x05, 0x43, 0x06, 0x44, 0x00}),
         bytes({1, 3, 4, 5, 6, 5, 6, 0}), 2, seqeditpairs, {true}, 1, bytes({0x10, 0x48, 0x01, 0x05, 0x43, 0x00}), onet,
         "enter field 1 digits 3 from 2; " + asktiles1, ""},
        {"pair count 1 to 0, No", one, onet, 2, seqeditpairs, {false}, 0, "", "",
         "enter field 1 digits 3 from 1; " + asktiles1, ""},
        {"pair count 255", pairs(0), pairtypes(0), 2, seqeditpairs, {}, 255, pairs(255), pairtypes(255),
         "enter field 1 digits 3 from 0; ", ""},
        {"pair count 256", one, onet, 2, seqeditpairs, {}, 256, "", "", "enter field 1 digits 3 from 1; ", ""},
        {"insert pair on a position", one, onet, 3, seqinsertpair, {}, 0,
         bytes({0x10, 0x48, 0x02, 0x00, 0x00, 0x05, 0x43, 0x00}), bytes({1, 3, 4, 5, 6, 5, 6, 0}), "", ""},
        {"insert pair on a tile cell", one, onet, 4, seqinsertpair, {}, 0,
         bytes({0x10, 0x48, 0x02, 0x00, 0x00, 0x05, 0x43, 0x00}), bytes({1, 3, 4, 5, 6, 5, 6, 0}), "", ""},
        {"insert pair at 255 pairs", pairs(255), pairtypes(255), 3, seqinsertpair, {}, 0, "", "", "", ""},
        {"insert pair on a cell without position", bytes({0x10, 0x48, 0x01, 0x00, 0x00, 0x00}),
         bytes({1, 3, 4, 6, 6, 0}), 4, seqinsertpair, {}, 0, "", "", "",
         "warning: insert on qtile without preceding pos!"},
        {"insert pair under a header without count", bytes({0x10, 0x48, 0x00, 0x00, 0x00}), bytes({1, 3, 5, 6, 0}), 2,
         seqinsertpair, {}, 0, "", "", "", "warning: insert subtile with bad parent type"},
        {"delete pair on a tile cell", one, onet, 4, seqdeletepair, {}, 0, bytes({0x10, 0x48, 0x00, 0x00}),
         bytes({1, 3, 4, 0}), "", ""},
        {"delete the second pair", bytes({0x10, 0x48, 0x02, 0x05, 0x43, 0x06, 0x44, 0x00}),
         bytes({1, 3, 4, 5, 6, 5, 6, 0}), 5, seqdeletepair, {}, 0, one, onet, "", ""},
        {"delete pair under a count of 0", bytes({0x10, 0x48, 0x00, 0x05, 0x43, 0x00}), onet, 3, seqdeletepair, {}, 0,
         "", "", "", ""},
        {"delete pair on a cell without position", bytes({0x10, 0x48, 0x01, 0x00, 0x00, 0x00}),
         bytes({1, 3, 4, 6, 6, 0}), 4, seqdeletepair, {}, 0, "", "", "",
         "warning: delete on qtile without preceding pos!"},
        {"delete pair under a header without count", bytes({0x10, 0x48, 0x00, 0x00, 0x00}), bytes({1, 3, 5, 6, 0}), 3,
         seqdeletepair, {}, 0, "", "", "", "warning: delete subtile with bad parent type"},
        {"position in a Rnd. scene", bytes({0x10, 0x88, 0x01, 0x05, 0x43, 0x00}), onet, 3, seqeditpos, {}, 0x22,
         bytes({0x10, 0x88, 0x01, 0x22, 0x43, 0x00}), onet, "position mode 1 from 5; ", ""},
        {"position cancelled", one, onet, 3, seqeditpos, {}, -1, "", "", "position mode 0 from 5; ", ""},
        {"position outside a tile scene", bytes({0x10, 0x00, 0x00, 0x00}), bytes({1, 5, 6, 0}), 1, seqeditpos, {}, 1,
         "", "", "", "warning: edit pos with bad parent type"},
        {"position under a screen-scene byte", bytes({0x10, 0x08, 0x01, 0x05, 0x43, 0x00}), onet, 3, seqeditpos, {}, 1,
         "", "", "", "warning: edit pos with bad parent scenetype"},
        {"tile cell", one, onet, 4, seqeditcell, {}, 0xC5, bytes({0x10, 0x48, 0x01, 0x05, 0xC5, 0x00}), onet,
         "cell from 67; ", ""},
        {"tile cell cancelled", one, onet, 4, seqeditcell, {}, -1, "", "", "cell from 67; ", ""},

        // Rows that start nothing.
        {"a row past the last byte", one, onet, 6, seqinsertact, {}, 0, "", "", "", ""},
        {"a row before the first byte", one, onet, -1, seqinsertact, {}, 0, "", "", "", ""},
        {"no operation", one, onet, 1, seqnoop, {}, 0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        // The console lines pile up, so without this a warning from one case would be counted
        // against the next.
        platform::clearConsoleLines();
        // Built anew for each case, because the questions use up the list of answers and the log
        // has to begin empty.
        Answers a{c.yes, c.value, ""};
        // The operation edits its strings in place, so it gets copies and the case keeps the
        // originals to compare with.
        std::string b = c.bytes, t = c.types;
        int result = seqoperate(c.op, b, t, c.i, a.ask());
        // Decides all three checks that follow: either a result of 0 and the wanted strings, or a
        // result of 1 and the strings exactly as they went in.
        const bool changes = !c.wantbytes.empty();
        EXPECT_EQ(result, changes ? 0 : 1) << c.what;
        EXPECT_EQ(hexof(b), hexof(changes ? c.wantbytes : c.bytes)) << c.what;
        EXPECT_EQ(hexof(t), hexof(changes ? c.wanttypes : c.types)) << c.what;
        // Also tells apart the ways of being refused. Loops 16 must show the entry that was made
        // and then rejected, while loops on an act that is the last byte must show no entry at
        // all.
        EXPECT_EQ(a.log, c.log) << c.what;
        const std::vector<std::string>& lines = platform::consoleLines();
        // Both directions count: a case without a warning must print nothing, and one with a
        // warning must print that line and no other.
        if (c.warning.empty())
            EXPECT_TRUE(lines.empty()) << c.what << ": " << (lines.empty() ? "" : lines[0]);
        else
            EXPECT_EQ(lines, std::vector<std::string>{c.warning}) << c.what;
    }
}

// Without callbacks every question is refused and nothing is entered.
TEST(SequenceOperations, UnsetCallbacksRefuse) {
    // These are the operations that need an answer before they can change anything. Those that
    // insert don't ask, so they have no place here.
    for (int op : {seqdeleteact, seqeditloops, seqeditscenes, seqeditkind, seqediteffect, seqeditduration}) {
        // An act of two scenes, a tile scene without pairs and a screen scene, so every operation
        // in the list finds a byte it applies to.
        std::string b = bytes({0x11, 0x48, 0x00, 0x01, 0x00}), t = bytes({1, 3, 4, 2, 0});
        // The act operations start on byte 0, the effect on the screen scene at 3, the kind and
        // the duration on the header at 1. The byte has to suit the operation: on a wrong one it
        // would also return 1, and the test would pass without reaching the callbacks.
        int i = op == seqdeleteact || op == seqeditloops || op == seqeditscenes ? 0 : op == seqediteffect ? 3 : 1;
        // SeqAsk{} has none of its callbacks set, so the operation has to notice that and return 1
        // rather than call one.
        EXPECT_EQ(seqoperate(op, b, t, i, SeqAsk{}), 1) << op;
        EXPECT_EQ(hexof(b), hexof(bytes({0x11, 0x48, 0x00, 0x01, 0x00}))) << op;
    }
}

// The parent is the index of the owning byte: the act for a scene's header, count or screen scene
// byte, and the header for both bytes of a pair. Acts and END have no owner and get 0, which for a
// scene can equally mean the act at index 0, so the type is needed to read it.
TEST(SequenceOperations, ParentsAndNumbers) {
    struct Case {
        std::string types;
        std::vector<int> parent, number;
    };
    // Numbers start at 1 again within each parent, and the bytes of one item share theirs. In the
    // second case the act at index 2 is number 2, its header and count are both 1, the pairs are
    // 1, 1, 2, 2, the screen scene is 2, and END is 3, as a third act would be.
    const Case cases[] = {
        {bytes({1, 3, 4, 5, 6, 2, 0}), {0, 0, 0, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 2, 2}},
        {bytes({1, 2, 1, 3, 4, 5, 6, 5, 6, 2, 0}), {0, 0, 0, 2, 2, 3, 3, 3, 3, 2, 0}, {1, 1, 2, 1, 1, 1, 1, 2, 2, 2, 3}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        // Both start with a stale entry, so the results must replace the old contents and not be
        // added to them. The case with empty types shows it most plainly, as both have to end up
        // empty.
        std::vector<int> parent{9}, number{9};
        seqparents(c.types, parent, number);
        EXPECT_EQ(parent, c.parent) << hexof(c.types);
        EXPECT_EQ(number, c.number) << hexof(c.types);
    }
}

}  // namespace
