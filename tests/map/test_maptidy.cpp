// The redundant-step tidy: on bytes, which instructions go and what the map,
// the split list and the owner grid hold after one pass; on the editor's
// state, the edited flag and the notice.
#include "map/maptidy.h"

#include <algorithm>

#include "frame/values.h"
#include "map/mapops.h"
#include "tests/fixtures/maps.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"

namespace {

using namespace qv;
using namespace qvtest;

struct TidyCase {
    const char* what;
    std::string map;
    std::vector<int> gone;   // the indices deleted, ascending
};

std::vector<TidyCase> tidycases() {
    return {
        {"drawn over by the next", hexbytes("01 00 00 02 00 00 FF"), {0}},
        {"two drawn over by a third", hexbytes("01 00 00 02 04 00") + mapinstr(1, 3, 0, 0, 2, 1, 2, 3) + "\xFF", {0, 1}},
        {"partly drawn over stays", mapinstr(1, 3, 0, 0, 2, 2, 2, 3) + hexbytes("01 00 00 FF"), {}},
        {"a block of width 0 and a single below the grid",
         mapinstr(1, 4, 2, 2, 1, 0, 2, 4) + mapinstr(0, 6, 63, 0) + mapinstr(0, 5, 2, 0) + "\xFF", {0, 1}},
        {"a block of height 0 and a serial right of the grid",
         mapinstr(1, 4, 2, 2, 0, 2, 2, 4) + mapinstr(2, 6, 3, 63, 1, 1) + mapinstr(0, 5, 2, 0) + "\xFF", {0, 1}},
        {"the last drawing nothing", hexbytes("01 00 00") + mapinstr(0, 7, 62, 5) + "\xFF", {1}},
        {"the last drawn over by none stays", hexbytes("01 00 00 02 04 00 FF"), {}},
        {"END alone", hexbytes("FF"), {}},
        {"an empty map", std::string(), {}},
    };
}

TEST(MapTidy, OnePassDeletesWhatNoCellShows) {
    for (const TidyCase& c : tidycases()) {
        const std::vector<std::string> before = splitmap(c.map);
        MapGrid wanttiles{}, wantowner{};
        std::vector<std::string> unused;
        decodemap(c.map, wanttiles, wantowner, unused, -1);
        std::vector<std::string> wantsplit = before;
        std::string wantmap;
        for (size_t i = 0; i < before.size(); ++i) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), int(i)) != c.gone.end();
            if (gone) wantsplit[i].clear();
            else wantmap += before[i];
        }

        std::string map = c.map;
        std::vector<std::string> split = {"stale"};
        MapGrid tiles{}, owner{};
        EXPECT_EQ(tidysteps(map, split, tiles, owner), int(c.gone.size())) << c.what;
        EXPECT_EQ(map, wantmap) << c.what;
        // One decode for the whole pass: the split list is the first one with
        // the deleted elements emptied, and the grids are those of the map
        // before the pass, owners numbered as in it.
        EXPECT_EQ(split, wantsplit) << c.what;
        EXPECT_EQ(owner, wantowner) << c.what;
        EXPECT_EQ(tiles, wanttiles) << c.what;
    }
}

TEST(MapTidy, RedundantExampleKeepsTheSecondStep) {
    std::string map = hexbytes("01 00 00 02 00 00 FF");
    std::vector<std::string> split;
    MapGrid tiles{}, owner{};
    EXPECT_EQ(tidysteps(map, split, tiles, owner), 1);
    EXPECT_EQ(map, hexbytes("02 00 00 FF"));
}

class MapTidyState : public ScreenTest {
protected:
    // Runs the tidy on a state holding map, counting how often the notice
    // came up while it ran.
    int tidy(const std::string& input, MapEditorState& s, int& notices) {
        notices = 0;
        bool showing = false;
        WaitHook hook([&](size_t) {
            const bool now = showsdialog(shown(), "  Redundant   ", "steps deleted ", 92, 92);
            if (now && !showing) ++notices;
            showing = now;
        });
        return runscreen(input, [&] { return tidymap(s); });
    }
};

TEST_F(MapTidyState, DeletingSetsEditedAndShowsTheNoticeOnce) {
    MapEditorState s;
    s.map = casemap(caseredundant);
    int notices = 0;
    EXPECT_EQ(tidy("key Enter\n", s, notices), 1);
    EXPECT_EQ(s.map, hexbytes("02 00 00 FF"));
    EXPECT_EQ(s.edited, 1);
    EXPECT_EQ(notices, 1);

    // A second pass finds nothing: no notice, and the flag as it was.
    s.edited = 0;
    EXPECT_EQ(tidy("", s, notices), 0);
    EXPECT_EQ(s.map, hexbytes("02 00 00 FF"));
    EXPECT_EQ(s.edited, 0);
    EXPECT_EQ(notices, 0);
}

TEST_F(MapTidyState, TwoStepsGoInOnePassWithOneNotice) {
    MapEditorState s;
    s.map = hexbytes("01 00 00 02 04 00") + mapinstr(1, 3, 0, 0, 2, 1, 2, 3) + "\xFF";
    int notices = 0;
    EXPECT_EQ(tidy("key Z\n", s, notices), 2);
    EXPECT_EQ(s.map, mapinstr(1, 3, 0, 0, 2, 1, 2, 3) + "\xFF");
    EXPECT_EQ(notices, 1);
}

}  // namespace
