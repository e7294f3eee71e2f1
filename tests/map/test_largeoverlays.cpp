// What the large map window draws over its map: the NPC frames and the
// entrances on the map image, the game screen's edge on the display image
// and the legend of the colouring schemes, checked pixel by pixel.
#include "map/largeoverlays.h"

#include <set>
#include <utility>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "tests/rooms/managerimage.h"
#include "tests/map/largefixture.h"

namespace {

using namespace qv;
using namespace qvtest;

using Cells = std::set<std::pair<int, int>>;   // (X, Y)

class LargeOverlays : public LargeStateTest {
protected:
    // The cells of the map image whose 16 x 16 outline is drawn in colour;
    // fails the test on a cell that holds the colour anywhere else (inside,
    // or only part of its outline).
    static Cells outlinedcells(int grid, int colour) {
        const platform::Colour c = palettecolour(colour);
        Cells out;
        for (int y = 0; y < 62; ++y)
            for (int x = 0; x < 63; ++x) {
                int edge = 0, inside = 0;
                for (int dy = 0; dy < 16; ++dy)
                    for (int dx = 0; dx < 16; ++dx) {
                        const bool lit = platform::getPoint(grid, 16 * x + dx, 16 * y + dy) == c;
                        const bool border = dx == 0 || dy == 0 || dx == 15 || dy == 15;
                        (border ? edge : inside) += lit;
                    }
                EXPECT_EQ(inside, 0) << x << "," << y;
                EXPECT_TRUE(edge == 0 || edge == 60) << x << "," << y << ": " << edge;
                if (edge == 60) out.insert({x, y});
            }
        return out;
    }
    void render() {
        platform::clearGrid(s.mapimage, 0);
        drawlargeoverlays(s);
    }
};

TEST_F(LargeOverlays, NpcFramesOutlineTheCellOfEveryEntityOnTheMap) {
    // Two normal records, clones in both forms and a record past the map's
    // right edge (X 0x81), then END.
    const std::string list = bytesof({3, 0x00, 0x0F, 3, 4, 0x00, 0x10, 0x00,       // (3, 4)
                                      0x80, 7, 0x49,                                 // (7, 9), facing 1
                                      0x00, 0x0F, 0x81, 2, 0x00, 0x10, 0x00,         // off the map
                                      0x85, 62, 61,                                  // (62, 61)
                                      0x01, 0x0F, 0, 0, 0x00, 0x10, 0x00, 0x81});    // (0, 0)
    struct Case {
        const char* what;
        int on;
        std::string list;
        Cells cells;
    };
    const Case cases[] = {
        {"on", 1, list, {{3, 4}, {7, 9}, {62, 61}, {0, 0}}},
        {"off", 0, list, {}},
        {"on with no entity list", 1, "", {}},
        {"on with a list of END alone", 1, bytesof({0, 0x81}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.npcframes = c.on;
        s.room.npcdata = c.list;
        s.room.npcset = 2;
        render();
        EXPECT_EQ(outlinedcells(s.mapimage, g.npcframecolour), c.cells);
    }
}

TEST_F(LargeOverlays, EntrancesOutlineTheExitsOfThisRoomOnly) {
    // The fixture's exit n leads to room (3n + 1) & 0xFF, cell ((n + 5) % 63,
    // (7n + 3) % 63); row 62 lies below the map.
    auto exitsof = [](int room) {
        Cells out;
        for (int n = 0; n <= exitformatmax; ++n)
            if (exitbyte(n, 0) == room && exitbyte(n, 2) < 62) out.insert({exitbyte(n, 1), exitbyte(n, 2)});
        return out;
    };
    ASSERT_EQ(exitsof(1), (Cells{{5, 3}, {9, 31}}));
    struct Case {
        const char* what;
        int on, room, exitmax;
        Cells cells;
    };
    const Case cases[] = {
        {"room 1", 1, 1, exitformatmax, exitsof(1)},
        {"room 3", 1, 3, exitformatmax, exitsof(3)},
        {"room 1 with the table cut after exit 0", 1, 1, 1, {{5, 3}}},
        {"room 1 under exitmax 0: no exit data", 1, 1, 0, {}},
        {"off", 0, 1, exitformatmax, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.entrances = c.on;
        s.m.roomid = c.room;
        g.exitmax = c.exitmax;
        render();
        EXPECT_EQ(outlinedcells(s.mapimage, 155), c.cells);
        EXPECT_FALSE(c.cells.empty() && c.on && c.exitmax);
    }
}

TEST_F(LargeOverlays, ScreenEdgeShowsOnlyItsEdgesInsideTheViewClipped) {
    struct Line {
        int x1, y1, x2, y2;
    };
    struct Case {
        int col, row;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        // The view's top-left cell: only the right and the bottom edge.
        {0, 0, {{255, 16, 255, 95}, {168, 95, 255, 95}}},
        // The bottom-right cell: only the top and the left edge.
        {23, 23, {{464, 320, 551, 320}, {464, 320, 464, 399}}},
        // Wholly inside the view.
        {10, 10, {{256, 112, 415, 112}, {256, 255, 415, 255}, {256, 112, 256, 255}, {415, 112, 415, 255}}},
        // The top edge at y 16 is drawn; the left one at x 160 is not.
        {4, 4, {{168, 16, 319, 16}, {168, 159, 319, 159}, {319, 16, 319, 159}}},
        // The left edge at x 176 is drawn; the top one at y 0 is not.
        {5, 3, {{176, 16, 176, 143}, {335, 16, 335, 143}, {176, 143, 335, 143}}},
    };
    s.screenedge = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
        s.cursorcol = c.col;
        s.cursorrow = c.row;
        s.left = 9;
        s.top = 20;
        platform::clearGrid(g.largedisplaygrid, 0);
        drawscreenedge(s);
        std::set<std::pair<int, int>> want;
        for (const Line& l : c.lines)
            for (int y = l.y1; y <= l.y2; ++y)
                for (int x = l.x1; x <= l.x2; ++x) want.insert({x, y});
        std::set<std::pair<int, int>> got;
        for (int y = 0; y < 424; ++y)
            for (int x = 0; x < 568; ++x) {
                const platform::Colour p = platform::getPoint(g.largedisplaygrid, x, y);
                if (p == palettecolour(30)) {
                    got.insert({x, y});
                } else {
                    EXPECT_EQ(p, 0u) << x << "," << y;
                }
            }
        EXPECT_EQ(got, want);
    }
    s.screenedge = 0;
    platform::clearGrid(g.largedisplaygrid, 0);
    drawscreenedge(s);
    for (platform::Colour p : largeshown().pixels) ASSERT_EQ(p, 0u);
}

TEST_F(LargeOverlays, LegendOfTheSchemesThatColourByClass) {
    struct Case {
        int scheme, mode;
        std::vector<int> rows;   // palette rows, none for no legend
        std::vector<const char*> labels;
        int top;
    };
    const std::vector<int> byclass = {g.palclass0, g.palclass1, g.palclass2, g.palclass3, g.palspecial};
    const Case cases[] = {
        {g.schemeclassic, largebrowse, {}, {}, 0},
        {g.schemewhite, largepicksize, {}, {}, 0},
        {g.schemeencs, largebrowse, byclass, {"no enc.", "encs. 1", "encs. 2", "encs. 3", "special"}, 144},
        {g.schemecurrents, largepickpos, byclass, {"south  ", "west   ", "north  ", "east   ", "special"}, 144},
        {g.schemeaccess, largebrowse,
         {g.palclass1, g.palclass0, g.palclass2, g.palclass3, g.palspecial},
         {"walk   ", "ride   ", "both   ", "damage ", "special"}, 144},
        // The size selection: one row lower, clear of the W/H readout at 144.
        {g.schemeencs, largepicksize, byclass, {"no enc.", "encs. 1", "encs. 2", "encs. 3", "special"}, 160},
        {g.schemeaccess, largepicksize,
         {g.palclass1, g.palclass0, g.palclass2, g.palclass3, g.palspecial},
         {"walk   ", "ride   ", "both   ", "damage ", "special"}, 160},
    };
    const int bg = g.panelcolour;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scheme << " mode " << c.mode);
        s.m.scheme = c.scheme;
        s.mode = c.mode;
        const int grid = g.largecanvasgrid;
        platform::clearGrid(grid, palettecolour(bg));
        drawlargelegend(s, grid);
        const platform::GridData* p = platform::gridData(grid);
        ASSERT_TRUE(p != nullptr);
        // Everything outside the legend's rows stays as it was.
        for (int y = 0; y < 424; ++y)
            for (int x = 0; x < 568; ++x) {
                const bool inrows = !c.rows.empty() && x >= 24 && x < 96 && y >= c.top && y < c.top + 72;
                if (!inrows) {
                    ASSERT_EQ(p->at(x, y), palettecolour(bg)) << x << "," << y;
                }
            }
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const int y = c.top + 16 * int(i);
            const ColourMap& pal = g.schemepalettes[size_t(c.rows[i])];
            const int corner[4][2] = {{24, 0}, {28, 0}, {24, 4}, {28, 4}};
            for (int k = 0; k < 4; ++k)
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx)
                        EXPECT_EQ(p->at(corner[k][0] + dx, y + corner[k][1] + dy), palettecolour(pal[size_t(k)]))
                            << "row " << i << " shade " << k;
            EXPECT_TRUE(showstext(*p, c.labels[i], 40, y, g.paneltextcolour)) << c.labels[i];
            // Between the sample and the label, and below the row, the panel.
            for (int dy = 0; dy < 16; ++dy)
                for (int dx = 32; dx < 40; ++dx) EXPECT_EQ(p->at(dx, y + dy), palettecolour(bg));
        }
    }
}

}  // namespace
