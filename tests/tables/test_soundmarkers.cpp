// The sound pointer tables without the screen: the tables of both modes, the
// pointers read once, markers per position, labels, and the pointer writer
// with its region and bank tests.
#include "tables/soundmarkers.h"

#include "frame/values.h"
#include "tests/fixtures/sound.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::TestImage;

class SoundMarkers : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putsound(img);
        loadimage(img);
    }
    // Stays as it was loaded, so a test can load it again and build the expected bytes from a
    // copy.
    TestImage img;
};

TEST_F(SoundMarkers, LabelsNameKindIdAndLetter) {
    struct Case {
        int mode, id, j;
        const char* label;
    };
    // The id is padded to two places, so each label is eight characters long. Sound 63 lies past
    // the table's last id, 36: the label is made from the numbers without a range check.
    const Case cases[] = {
        {0, 5, 2, "music 5c"}, {0, 0, 0, "music 0a"}, {0, 17, 1, "music17b"},
        {1, 1, 1, "sound 1b"}, {1, 36, 0, "sound36a"}, {1, 63, 1, "sound63b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(soundlabel(soundtable(c.mode), {c.id, c.j}), c.label) << c.label;
}

TEST_F(SoundMarkers, TablesFollowTheFormatValues) {
    SoundTable m = soundtable(0), s = soundtable(1);
    EXPECT_EQ(m.pointers, 3);
    EXPECT_EQ(s.pointers, 2);
    EXPECT_EQ(soundids(m), 18);
    EXPECT_EQ(soundids(s), 36);
    // Each table ends where its region begins.
    EXPECT_EQ(soundpointerplace(m, {m.last + 1, 0}), m.start);
    // last + 1 is no real id; the place is plain arithmetic on it and gives the first byte after
    // the table.
    EXPECT_EQ(soundpointerplace(s, {s.last + 1, 0}), s.start);
    // Two bytes for each pointer and three pointers for each id: music 5c lies 5 * 6 + 2 * 2 = 34
    // bytes in.
    EXPECT_EQ(soundpointerplace(m, {5, 2}), g.musicaddr + 30 + 4);
    // Sound ids begin at 1, so id 6 is the sixth entry: (6 - 1) * 4 = 20, plus 2 for its second
    // pointer.
    EXPECT_EQ(soundpointerplace(s, {6, 1}), g.sfxaddr + 20 + 2);
    // A last id of 0 lies below the first id, 1, which makes 0 - 1 + 1 = 0 ids, and the read must
    // then give an empty list.
    g.sfxlast = 0;
    EXPECT_EQ(soundids(soundtable(1)), 0);
    EXPECT_TRUE(readsoundpointers(soundtable(1)).empty());
}

TEST_F(SoundMarkers, EveryPointerIsReadAgainstItsRegionsBank) {
    for (int mode = 0; mode < 2; ++mode) {
        SoundTable t = soundtable(mode);
        SoundPointers p = readsoundpointers(t);
        // A wrong size ends the test here, since the loops below look up p for every id of the
        // table.
        ASSERT_EQ(int(p.size()), soundids(t));
        for (int id = t.first; id <= t.last; ++id)
            for (int j = 0; j < t.pointers; ++j)
                EXPECT_EQ(soundpointer(t, p, {id, j}), qvtest::soundtarget(mode, id, j)) << mode << " " << id << j;
    }
}

TEST_F(SoundMarkers, MarkersAtAPositionInIdThenLetterOrder) {
    using V = std::vector<SoundMarker>;
    struct Case {
        int mode;
        int at;   // past the region's start
        V markers;
    };
    const Case cases[] = {
        {0, 0, V{}},
        {0, 1, V{{0, 0}}},
        {0, 13, V{{2, 2}, {3, 0}}},
        {0, 0x100, V{{10, 0}, {10, 1}, {10, 2}, {11, 0}, {11, 1}, {11, 2}}},
        {0, g.musicend - g.musicstart, V{{17, 2}}},
        {1, 15, V{{5, 1}, {6, 0}}},
        {1, 14, V{}},
        {1, g.sfxend - g.sfxstart, V{{36, 1}}},
    };
    for (const Case& c : cases) {
        SoundTable t = soundtable(c.mode);
        SoundPointers p = readsoundpointers(t);
        EXPECT_EQ(soundmarkersat(t, p, t.start + c.at), c.markers) << c.mode << " " << c.at;
        // A page gives each of its positions the same markers.
        auto page = soundmarkerpage(t, p, t.start + c.at - 3, 12);
        // The page starts three positions early, so its entry 3 is the position looked up above.
        // At offset 0 that start lies before the region, and the entries must still count from it.
        EXPECT_EQ(page[3], c.markers) << c.mode << " " << c.at;
    }
}

TEST_F(SoundMarkers, PointerBytes) {
    struct Case {
        int p, low, high;
    };
    const Case cases[] = {
        {0x1C69B, 0x9B, 0x46}, {0x1E86F, 0x6F, 0x68}, {0x1FFFF, 0xFF, 0x7F},
        {0x1C000, 0x00, 0x40}, {0x1EC57, 0x57, 0x6C},
    };
    // The low byte is kept whole; the high byte keeps six bits and gets bit 40 set: 1C69B gives 9B
    // and (C6 & 3F) | 40 = 46. The bank is not stored: 18000 would give the same 00 40 as 1C000.
    for (const Case& c : cases) {
        std::array<int, 2> b = soundpointerbytes(c.p);
        EXPECT_EQ(b[0], c.low) << std::hex << c.p;
        EXPECT_EQ(b[1], c.high) << std::hex << c.p;
    }
}

// A put-down writes the two pointer bytes and nothing else; one outside the
// region, or outside the bank of its start, writes nothing.
TEST_F(SoundMarkers, PutDownWritesTwoBytesOrNothing) {
    // mode 2 is no table of its own: it stands for the sound-effect table with its region replaced
    // by the crossing one.
    struct Case {
        const char* what;
        int mode;
        SoundMarker m;
        int p;
        bool written;
    };
    // A sound-effect region that runs past its bank.
    const int crossstart = 0x1BFF8, crossend = 0x1C00F;
    // The cases with a wrong id or letter aim at the position that sound 6a is allowed to take, so
    // only the marker itself can be the reason for the refusal.
    const Case cases[] = {
        {"music in region", 0, {4, 1}, g.musicstart + 0x200, true},
        {"music at start", 0, {0, 0}, g.musicstart, true},
        {"music at end", 0, {17, 0}, g.musicend, true},
        {"music on its own place", 0, {0, 0}, g.musicstart + 1, true},
        {"music before the region", 0, {4, 1}, g.musicstart - 1, false},
        {"music after the region", 0, {4, 1}, g.musicend + 1, false},
        {"sound effect", 1, {6, 0}, g.sfxstart + 16, true},
        {"sound effect after the region", 1, {6, 0}, g.sfxend + 1, false},
        {"no such id", 1, {37, 0}, g.sfxstart + 16, false},
        {"no letter c", 1, {6, 2}, g.sfxstart + 16, false},
        {"crossing region, first bank", 2, {1, 0}, 0x1BFFF, true},
        {"crossing region, next bank", 2, {1, 0}, 0x1C000, false},
        {"crossing region, its end", 2, {1, 1}, crossend, false},
    };
    for (const Case& c : cases) {
        loadimage(img);
        // Has to come before soundtable, which takes the region from these values.
        if (c.mode == 2) {
            g.sfxstart = crossstart;
            g.sfxend = crossend;
        }
        SoundTable t = soundtable(c.mode == 0 ? 0 : 1);
        SoundPointers p = readsoundpointers(t);
        // putsoundmarker changes p along with the working copy, so the old pointers are kept for
        // comparison.
        SoundPointers before = p;
        EXPECT_EQ(putsoundmarker(t, p, c.m, c.p), c.written) << c.what;
        TestImage want = img;
        if (c.written) {
            want.put(soundpointerplace(t, c.m), c.p & 0xFF);
            want.put(soundpointerplace(t, c.m) + 1, ((c.p >> 8) & 0x3F) | 0x40);
            // Rows count from the table's first id: sound 6 is row 5.
            before[size_t(c.m.id - t.first)][size_t(c.m.j)] = c.p;
            // Read again, the table gives the new place.
            EXPECT_EQ(readsoundpointers(t), before) << c.what;
        }
        // After a refusal, before still holds the old pointers, so this also checks that p was
        // left alone.
        EXPECT_EQ(p, before) << c.what;
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << c.what;
        // Puts the format's region back, or the next pass would build its sound-effect table on
        // the crossing one.
        g.sfxstart = 0x1EC57;
        g.sfxend = 0x1EDFF;
    }
}

TEST_F(SoundMarkers, RegionAndBank) {
    SoundTable t = soundtable(0);
    EXPECT_FALSE(insoundregion(t, t.start - 1));
    EXPECT_TRUE(insoundregion(t, t.start));
    EXPECT_TRUE(insoundregion(t, t.end));
    EXPECT_FALSE(insoundregion(t, t.end + 1));
    // The bank test is wider than the region test: it accepts the whole bank around the region's
    // start, 1C000 to 1FFFF, so passing it does not put a position inside the region.
    EXPECT_TRUE(insoundbank(t, 0x1C000));
    EXPECT_TRUE(insoundbank(t, 0x1FFFF));
    EXPECT_FALSE(insoundbank(t, 0x1BFFF));
    EXPECT_FALSE(insoundbank(t, 0x20000));
}

}  // namespace
