// The scrolling list: hand and top kept apart, scroll bars that answer clicks
// while hidden, row clicks that leave the hand, and bringing an entry into view.
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/listscreen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;

// The manager's geometry: ten rows, the index column at x 16..55.
ListLayout tenrows() {
    ListLayout l;
    l.rows = 10;
    l.rowy = 80;
    l.column = {16, 72, 55, 239};
    l.columncolour = g.listcolour;
    l.up = {16, 64, 55, 71};
    l.down = {16, 240, 55, 247};
    l.upglyphx = 32;
    l.downglyphx = 32;
    l.rowarea = {16, 76, 55, 235};
    return l;
}

class ListScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        layout = tenrows();   // the colours are set up by now
    }
    // Runs the queued input through listinput, one input at a time.
    std::vector<ListInput> feed(const std::string& input, ListPosition& p, int count) {
        std::vector<ListInput> got;
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        while (platform::pendingInputs() > 0) {
            waitinput(1);
            got.push_back(listinput(layout, p, count));
        }
        return got;
    }
    ListLayout layout;
};

TEST_F(ListScreen, KeysMoveTheHandAndScrollAtTheEdges) {
    ListPosition p;
    auto got = feed("key Up\nkey Down 9\nkey Down\nkey Down\n", p, 12);
    ASSERT_EQ(got.size(), 12u);
    EXPECT_EQ(got[0].event, ListEvent::moved);       // nothing above entry 0
    EXPECT_EQ(got[9].event, ListEvent::moved);       // hand reaches row 9
    EXPECT_EQ(got[10].event, ListEvent::scrolled);   // row 9: the page scrolls
    EXPECT_EQ(got[11].event, ListEvent::scrolled);
    EXPECT_EQ(p.top, 2);
    EXPECT_EQ(p.hand, 9);
    got = feed("key Down\nkey Up 9\nkey Up\n", p, 12);
    EXPECT_EQ(p.top, 1);
    EXPECT_EQ(p.hand, 0);
}

TEST_F(ListScreen, ClicksOnBarsAndRows) {
    struct Case {
        int x, y;
        ListEvent event;
        int row, top;
    };
    const Case cases[] = {
        {20, 64, ListEvent::scrolled, 0, 2},    // up bar
        {55, 247, ListEvent::scrolled, 0, 4},   // down bar, its last pixel
        {30, 72, ListEvent::none, 0, 3},        // the column above the rows
        {30, 76, ListEvent::row, 0, 3},
        {30, 235, ListEvent::row, 9, 3},
        {56, 100, ListEvent::none, 0, 3},       // right of the column
    };
    for (const Case& c : cases) {
        ListPosition p{3, 5};
        auto got = feed("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n", p, 30);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].event, c.event) << c.x << "," << c.y;
        EXPECT_EQ(got[0].row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(p.top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(p.hand, 5) << "a click never moves the hand";
    }
}

TEST_F(ListScreen, HiddenBarsStillAnswerButNothingMoves) {
    ListPosition p;
    auto got = feed("click 20 64\nclick 20 244\n", p, 4);
    EXPECT_EQ(got[0].event, ListEvent::scrolled);
    EXPECT_EQ(got[1].event, ListEvent::scrolled);
    EXPECT_EQ(p.top, 0);
    clearcanvas();
    drawlistcolumn(g.canvasgrid, layout, p, 4);
    canvastodisplay();
    EXPECT_EQ(pixel(20, 66), colour(g.backgroundcolour));   // no bars drawn
    EXPECT_EQ(pixel(20, 100), colour(g.listcolour));
}

TEST_F(ListScreen, BringIntoView) {
    struct Case {
        int top, e, count, wanttop, wanthand;
    };
    const Case cases[] = {
        {0, 5, 22, 0, 5},      // on the page
        {0, 15, 22, 12, 3},    // within the last page: ends on the last entry
        {0, 10, 30, 10, 0},    // further: e on top
        {5, 2, 8, 0, 2},       // a short list never leaves top below 0
    };
    for (const Case& c : cases) {
        ListPosition p{c.top, 0};
        bringintoview(p, layout, c.e, c.count);
        EXPECT_EQ(p.top, c.wanttop) << c.e;
        EXPECT_EQ(p.hand, c.wanthand) << c.e;
    }
}

}  // namespace
