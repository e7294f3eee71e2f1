// The mutation tables edited end to end: from the edit menu through
// " Mutation " and the Mutation menu, on an image whose every other byte
// holds the pattern. Each run compares the whole working copy afterwards.
#include <array>
#include <cstdio>
#include <string>

#include "frame/editmenu.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "tables/mutations.h"
#include "tests/fixtures/mutation.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;

class MutationThroughMenus : public qvtest::MutationScreenTest {
protected:
    void SetUp() override {
        MutationScreenTest::SetUp();
        wirescreens();
    }
    // Edit menu, " Mutation ", then keys inside the Mutation menu (SHOT takes a
    // shot where it stands, ASK another one); then a shot of the menu and out.
    // With leave false the keys leave every screen themselves.
    void run(const std::string& keys, bool leave = true) {
        std::string input = keys;
        for (const char* mark : {"SHOT", "ASK"}) {
            size_t at = input.find(mark);
            if (at != std::string::npos) input.replace(at, std::string(mark).size(), "shot " + file(mark));
            std::remove(file(mark).c_str());
        }
        std::remove(file("menu").c_str());
        std::string tail = leave ? "shot " + file("menu") + "\nkey Esc\nkey Esc\n" : "";
        loadimage(img);
        runscreen("key Down 2\nkey Right\nkey Z\n" + input + tail, [] { return editmenu(); });
    }
    std::string file(const char* name) const { return dir.file(std::string(name) + ".bmp"); }
    platform::GridData shotof(const char* name) const { return qvtest::readshot(file(name)); }
    bool inmutationmenu() const {
        platform::GridData s = shotof("menu");
        return qvtest::showstext(s, "  Mutations   ", 92, 124, g.buttontextcolour) &&
               qvtest::showstext(s, " Gain values  ", 92, 148, g.buttontextcolour) &&
               qvtest::showstext(s, " Ability list ", 88, 172, g.buttontextcolour);
    }
    // The image with other mutation bytes in place of the fixture's.
    qvtest::TestImage withthresholds(const std::array<uint8_t, 8>& t) const {
        qvtest::TestImage want = img;
        return qvtest::putthresholds(want, t);
    }
    qvtest::TestImage withgains(const std::array<uint8_t, 5>& gains) const {
        qvtest::TestImage want = img;
        return qvtest::putgains(want, gains);
    }
    qvtest::TestImage withlist(const std::string& list) const {
        qvtest::TestImage want = img;
        return qvtest::putmutationlist(want, list);
    }
};

// The keys that type all eight thresholds, row after row.
std::string typethresholds(const std::array<uint8_t, 8>& t) {
    std::string k;
    for (int i = 0; i < 8; ++i) k += "key Z\ntype " + hexdigits(t[size_t(i)], 2) + "\nkey Enter\nkey Down\n";
    return k;
}

// The same through clicks on the rows' bands, at their lower edges.
std::string clickthresholds(const std::array<uint8_t, 8>& t) {
    std::string k;
    for (int i = 0; i < 8; ++i)
        k += "click 5 " + std::to_string(84 + 16 * i + 15) + "\ntype " + hexdigits(t[size_t(i)], 2) + "\nkey Enter\n";
    return k;
}

struct FreqRun {
    const char* what;
    std::string keys;
    std::array<uint8_t, 8> t;   // the thresholds afterwards
    std::array<int, 8> share;
    std::array<bool, 8> marked;
    int leftover;
};

TEST_F(MutationThroughMenus, FrequenciesAreWrittenAndShownWithTheirShares) {
    const bool o = false, X = true;
    const std::array<uint8_t, 8> dip{0x40, 0x20, 0x60, 0x60, 0x60, 0x60, 0x60, 0x60};
    const std::array<uint8_t, 8> zero{}, full{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const FreqRun runs[] = {
        {"40 20 60 typed", typethresholds(dip), dip, {64, 0, 32, 0, 0, 0, 0, 0}, {o, X, o, o, o, o, o, o}, 160},
        {"all 0 typed", typethresholds(zero), zero, {0, 0, 0, 0, 0, 0, 0, 0}, {o, o, o, o, o, o, o, o}, 256},
        {"all FF clicked", clickthresholds(full), full, {255, 0, 0, 0, 0, 0, 0, 0}, {o, o, o, o, o, o, o, o}, 1},
        // One threshold on row 5 through a click at the band's top edge; the hand
        // stays on row 0. Cancelled and empty entries and clicks outside the
        // bands write nothing.
        {"one row clicked",
         "click 270 164\ntype 45\nkey Enter\nkey Z\nkey Esc\nkey Down 2\nkey Z\nkey Enter\n"
         "click 100 83\nclick 100 212\n",
         {0x10, 0x20, 0x30, 0x40, 0x50, 0x45, 0x70, 0x80},
         {16, 16, 16, 16, 16, 0, 32, 16},
         {o, o, o, o, o, X, o, o},
         128},
    };
    for (const FreqRun& r : runs) {
        run("key Z\n" + r.keys + "SHOT\nkey Esc\n");
        EXPECT_EQ(qvtest::diffs(workingcopy(), withthresholds(r.t).bytes), "") << r.what;
        EXPECT_TRUE(inmutationmenu()) << r.what;
        platform::GridData s = shotof("SHOT");
        for (int i = 0; i < 8; ++i) {
            int y = 88 + 16 * i;
            EXPECT_TRUE(qvtest::showstext(s, effectlabel(i), 32, y, g.paneltextcolour)) << r.what << i;
            EXPECT_TRUE(qvtest::showstext(s, hexdigits(r.t[size_t(i)], 2), 160, y, g.fieldtextcolour)) << r.what << i;
            EXPECT_TRUE(qvtest::showstext(s, rightjustified(r.share[size_t(i)], 3) + "/256", 200, y, g.paneltextcolour))
                << r.what << i;
            EXPECT_EQ(qvtest::showsglyph(s, '?', 176, y, g.warningcolour), r.marked[size_t(i)]) << r.what << i;
        }
        EXPECT_TRUE(qvtest::showstext(s, "   Exit   ", 32, 52, g.buttontextcolour)) << r.what;
        EXPECT_TRUE(qvtest::showstext(s, "Effect", 32, 72, g.paneltextcolour)) << r.what;
        EXPECT_TRUE(qvtest::showstext(s, "Freq.", 200, 72, g.paneltextcolour)) << r.what;
        EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:select  LMB:select", 0, 272, g.helplinetextcolour)) << r.what;
        EXPECT_TRUE(qvtest::showstext(s, " esc:exit", 0, 280, g.helplinetextcolour)) << r.what;
        EXPECT_TRUE(qvtest::showstext(s, "leftover (no effect)", 32, 216, g.paneltextcolour)) << r.what;
        EXPECT_TRUE(qvtest::showstext(s, rightjustified(r.leftover, 3) + "/256", 200, 216, g.paneltextcolour))
            << r.what;
    }
}

TEST_F(MutationThroughMenus, AFrequencyIsInTheImageBeforeTheEditorIsLeft) {
    // The window closes straight after the entry: every screen leaves at once.
    run("key Z\nkey Down 7\nkey Z\ntype 9C\nkey Enter\nclose\n", false);
    EXPECT_EQ(qvtest::diffs(workingcopy(), withthresholds({0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x9C}).bytes),
              "");
    EXPECT_EQ(g.editedflag, 1);
}

struct GainRun {
    const char* what;
    std::string keys;
    std::array<uint8_t, 5> gains;   // afterwards
};

TEST_F(MutationThroughMenus, GainsAreWrittenAtOnce) {
    // The fixture's bytes: 13 24 05 37 6A. The hand starts on row 0's Min.
    const GainRun runs[] = {
        {"min", "key Z\ntype 5\nkey Enter\n", {0x53, 0x24, 0x05, 0x37, 0x6A}},
        {"min 0 of 37", "key Down 3\nkey Z\ntype 0\nkey Enter\n", {0x13, 0x24, 0x05, 0x07, 0x6A}},
        {"max", "key Down 4\nkey Right\nkey Z\ntype 15\nkey Enter\n", {0x13, 0x24, 0x05, 0x37, 0x6F}},
        {"16 as max dropped", "key Down 3\nkey Right\nkey Z\ntype 16\nkey Enter\n", {0x13, 0x24, 0x05, 0x37, 0x6A}},
        {"16 as min dropped", "key Z\ntype 16\nkey Enter\n", {0x13, 0x24, 0x05, 0x37, 0x6A}},
        {"byte", "key Left\nkey Down\nkey Z\ntype F0\nkey Enter\n", {0x13, 0xF0, 0x05, 0x37, 0x6A}},
        {"byte 00", "key Left\nkey Left\nkey Z\ntype 0\nkey Enter\n", {0x00, 0x24, 0x05, 0x37, 0x6A}},
        {"cancelled", "key Z\ntype 7\nkey Esc\nkey Right\nkey Z\nkey Enter\n", {0x13, 0x24, 0x05, 0x37, 0x6A}},
        // A click edits row 2's Max while the hand stays on row 0's Min, which
        // the next Z edits.
        {"click then Z", "click 232 150\ntype 9\nkey Enter\nkey Z\ntype 2\nkey Enter\n",
         {0x23, 0x24, 0x09, 0x37, 0x6A}},
        // Each box's edges; the gaps between boxes, past the last and below
        // the last row do nothing.
        {"box edges", "click 112 116\ntype 7A\nkey Enter\nclick 199 191\ntype 1\nkey Enter\n"
                      "click 150 120\nclick 206 140\nclick 262 150\nclick 230 196\nclick 271 207\n",
         {0x7A, 0x24, 0x05, 0x37, 0x1A}},
        {"Down and Right stop at the ends", "key Down 9\nkey Right 5\nkey Z\ntype 3\nkey Enter\n",
         {0x13, 0x24, 0x05, 0x37, 0x63}},
    };
    for (const GainRun& r : runs) {
        run("key Down\nkey Z\n" + r.keys + "key Esc\n");
        EXPECT_EQ(qvtest::diffs(workingcopy(), withgains(r.gains).bytes), "") << r.what;
        EXPECT_TRUE(inmutationmenu()) << r.what;
    }
}

TEST_F(MutationThroughMenus, AMinimumAboveTheMaximumIsMarked) {
    // Row 0 becomes 0x52 and row 1 0xF0; row 2 (0x05) is well formed.
    run("key Down\nkey Z\nkey Left\nkey Z\ntype 52\nkey Enter\nkey Down\nkey Z\ntype F0\nkey Enter\nSHOT\nkey Esc\n");
    EXPECT_EQ(qvtest::diffs(workingcopy(), withgains({0x52, 0xF0, 0x05, 0x37, 0x6A}).bytes), "");
    platform::GridData s = shotof("SHOT");
    struct Row {
        int y;
        const char* hex;
        const char* min;
        const char* max;
        bool marked;
    };
    const Row rows[] = {{120, "52", " 5", "258", true}, {136, "F0", "15", "256", true}, {152, "05", " 0", " 5", false}};
    for (const Row& r : rows) {
        EXPECT_TRUE(qvtest::showstext(s, r.hex, 120, r.y, g.fieldtextcolour)) << r.hex;
        EXPECT_TRUE(qvtest::showstext(s, r.min, 176, r.y, g.fieldtextcolour)) << r.hex;
        EXPECT_TRUE(qvtest::showstext(s, r.max, 232, r.y, g.fieldtextcolour)) << r.hex;
        EXPECT_TRUE(qvtest::showsglyph(s, '~', 208, r.y, g.paneltextcolour)) << r.hex;
        EXPECT_EQ(qvtest::showsglyph(s, '?', 136, r.y, g.warningcolour), r.marked) << r.hex;
    }
    EXPECT_TRUE(qvtest::showstext(s, "   Exit   ", 32, 84, g.buttontextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Effect", 32, 104, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Min", 168, 104, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, "Max", 224, 104, g.paneltextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " arrows:move  Z:edit  LMB:select", 0, 272, g.helplinetextcolour));
    EXPECT_TRUE(qvtest::showstext(s, " esc:cancel", 0, 280, g.helplinetextcolour));
    const char* const labels[] = {"Gain H", "Gain S", "Gain D", "Gain A", "Gain M"};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(qvtest::showstext(s, labels[i], 32, 120 + 16 * i, g.paneltextcolour));
}

// The fixture's list with entries changed: (entry, ability, uses byte).
struct Entry {
    int i, ability, uses;
};
std::string listwith(std::initializer_list<Entry> entries) {
    std::string l = qvtest::mutationlist();
    for (const Entry& e : entries) {
        l[size_t(2 * e.i)] = char(e.ability);
        l[size_t(2 * e.i + 1)] = char(e.uses);
    }
    return l;
}
int abilityof(int i) { return static_cast<unsigned char>(qvtest::mutationlist()[size_t(2 * i)]); }

struct ListRun {
    const char* what;
    std::string keys;   // inside the ability list
    bool written;       // the list was saved (all 64 bytes)
    std::string list;
    bool asked;         // "Abandon edits " was asked (at ASK)
};

TEST_F(MutationThroughMenus, TheAbilityListIsWrittenWholeOnSave) {
    const ListRun runs[] = {
        {"save unchanged", "key Enter\n", true, qvtest::mutationlist(), false},
        // "-" alone is -2, then -1 on the next entry.
        {"dash and minus one", "key Right\nkey Z\ntype -\nkey Enter\nkey Down\nkey Z\ntype -1\nkey Enter\nkey Enter\n",
         true, listwith({{0, abilityof(0), 0xFE}, {1, abilityof(1), 0xFF}}), false},
        // A new ability brings its own uses.
        {"ability chosen", "key Z\nkey Tab\ntype 2A\nkey Enter\nkey Z\nkey Enter\n", true,
         listwith({{0, 0x2A, 42}}), false},
        {"auto", "key Down 2\nkey X\nkey Enter\n", true, listwith({{2, abilityof(2), qvtest::ownuses(abilityof(2))}}),
         false},
        // Down past row 8 scrolls to the last page (entries 23..31) and no further.
        {"last entry", "key Down 40\nkey Right\nkey Z\ntype 7\nkey Enter\nkey Up 8\nkey Up\nkey X\nclick 90 40\n", true,
         listwith({{31, abilityof(31), 7}, {22, abilityof(22), qvtest::ownuses(abilityof(22))}}), false},
        // Clicks: the scroll areas, a name and a uses box of the page scrolled by
        // one. The strip under the last name row, and the same on the last page,
        // does nothing.
        {"clicks", "click 150 232\nkey Down 40\nclick 191 235\nkey Up 31\nclick 60 240\nclick 60 240\nclick 119 80\nclick 150 100\nkey Tab\ntype 05\nkey Enter\nkey Z\n"
                   "click 231 235\ntype 12\nkey Enter\nkey Enter\n",
         true, listwith({{1, 0x05, 5}, {9, abilityof(9), 12}}), false},
        {"esc unchanged", "key Esc\n", false, "", false},
        {"picker left", "key Z\nkey Esc\nkey Esc\n", false, "", false},
        {"abandoned", "key Right\nkey Z\ntype 9\nkey Enter\nkey Esc\nASK\nkey Enter\n", false, "", true},
        // X where the uses already match still counts as a change.
        {"auto then esc", "key X\nkey Esc\nASK\nkey Z\n", false, "", true},
        {"kept, then saved", "key Right\nkey Z\ntype 9\nkey Enter\nkey Esc\nASK\nkey Right\nkey Z\nkey Enter\n", true,
         listwith({{0, abilityof(0), 9}}), true},
    };
    for (const ListRun& r : runs) {
        run("key Down 2\nkey Z\n" + r.keys);
        qvtest::TestImage want = r.written ? withlist(r.list) : img;
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << r.what;
        EXPECT_EQ(g.editedflag, r.written ? 1 : 0) << r.what;
        EXPECT_TRUE(inmutationmenu()) << r.what;
        if (r.asked) {
            EXPECT_TRUE(qvtest::showsdialog(shotof("ASK"), "Abandon edits ", "   to list?   ", 92, 88)) << r.what;
        }
    }
}

TEST_F(MutationThroughMenus, SaveWritesEveryEntryOfTheCopy) {
    // Once the list is open, its 64 bytes in the working copy are overwritten;
    // Save puts back every entry of the copy read at entry, the uses -1 and -2
    // of entries 30 and 31 as FF and FE.
    bool scribbled = false;
    qvtest::WaitHook hook([&](size_t) {
        if (scribbled || !qvtest::showstext(qvtest::shown(), "Most to least likely", 56, 56, g.paneltextcolour)) return;
        for (int k = 0; k < 64; ++k) writerombyte(int(g.mutateabil) + k, 0x5A);
        scribbled = true;
    });
    run("key Down 2\nkey Z\nkey Enter\n");
    EXPECT_TRUE(scribbled);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(rombyte(int(g.mutateabil) + 61), 0xFF);
    EXPECT_EQ(rombyte(int(g.mutateabil) + 63), 0xFE);
}

TEST_F(MutationThroughMenus, ClosingTheAbilityListWritesNothingAndDoesNotAsk) {
    run("key Down 2\nkey Z\nkey Right\nkey Z\ntype 9\nkey Enter\nclose\n", false);
    EXPECT_EQ(qvtest::diffs(workingcopy(), img.bytes), "");
    EXPECT_EQ(g.editedflag, 0);
}

}  // namespace
