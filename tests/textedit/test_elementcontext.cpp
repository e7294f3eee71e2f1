// The context scan over the elements before the opened one: warps move the
// current room through the exit table of a test image, a cited text makes it
// uncertain, and flag settings give the preview flags.
#include <string>
#include <vector>

#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "text/vocabulary.h"
#include "textedit/elementcontext.h"
#include "tests/fixtures/exits.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::bytes;

// A text made of the given elements (plain runs begin with a byte of 0x80 or
// more) and its element list.
struct Split {
    std::string text;
    std::vector<EventElement> elements;
};
Split split(const std::vector<std::string>& parts) {
    Split s;
    for (const std::string& p : parts) {
        const int type = (unsigned char)p[0] >= 0x80 ? 1 : controltype(p, 1);
        s.elements.push_back({type, int(s.text.size()), int(p.size())});
        s.text += p;
    }
    return s;
}

class ElementContextScan : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::useexitformat();
        qvtest::TestImage img;
        qvtest::putexits(img);
        loadimage(img);
        rooms.assign(size_t(g.roommax) + 1, bytes({0x00, 0x00, 0, 0, 0, 0, 0, 0}));
        rooms[49] = bytes({0x00, 0x01, 0, 0, 0, 0, 0, 0});   // Exit0 0x100
        rooms[7] = bytes({0x20});                             // too short for an Exit0
    }
    std::vector<std::string> rooms;
};

// Exits of the fixture: exit n leads to room (3n + 1) & 0xFF.
const std::string warp10 = bytes({0x01, 0x05, 0x10});     // exit 0x010: room 49
const std::string warp120 = bytes({0x01, 0x06, 0x20});    // exit 0x120: room 97
const std::string warpwhole = bytes({0x01, 0x15, 0x02});  // (0x15 - 5) x 256 + 2: past exitmax, room 0
const std::string warpback = bytes({0x01, 0x06, 0xFF});
const std::string cite = bytes({0x01, 0x09, 0x10});
const std::string local5 = bytes({0x01, 0x0D, 0x05});     // from room 49: exit 0x105, room 16
const std::string plain = bytes({0x80, 0x81, 0x82});
const std::string opened = bytes({0x01, 0x0E, 0x4A});

TEST_F(ElementContextScan, RoomAndUncertainty) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        int roomid;
        int room, uncertain;
    };
    const Case cases[] = {
        {"nothing before", {}, 5, 5, 0},
        {"no room given", {plain}, -1, -1, 0},
        {"a warp to an exit", {plain, warp10}, 5, 49, 0},
        {"the later warp counts", {warp10, plain, warp120}, 5, 97, 0},
        {"A taken whole", {warpwhole}, 5, 0, 0},
        {"warp to last entrance", {warp10, warpback}, 5, -1, 0},
        {"a cited text", {cite}, 5, 5, 1},
        {"a warp after the citation", {cite, warp10}, 5, 49, 0},
        {"a warp back keeps the mark", {cite, warpback}, 5, -1, 1},
        {"a local exit", {warp10, local5}, 5, 16, 0},
        {"a local exit from the room given", {local5}, 49, 16, 0},
        {"a local exit keeps the mark", {cite, local5}, 49, 16, 1},
        {"a local exit with no room", {warpback, local5}, 5, -1, 0},
        {"a local exit from a short record", {local5}, 7, 7, 0},
        {"a local exit from a room past the array", {local5}, 250, 250, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> parts = c.before;
        parts.push_back(opened);
        parts.push_back(warp120);   // after the opened element: not counted
        const Split s = split(parts);
        const ElementContext ctx = elementcontext(s.text, s.elements, int(c.before.size()), c.roomid, rooms);
        EXPECT_EQ(ctx.room, c.room) << c.what;
        EXPECT_EQ(ctx.uncertain, c.uncertain) << c.what;
        EXPECT_EQ(ctx.flags, std::string(16, '\0')) << c.what;
    }
}

TEST_F(ElementContextScan, FlagSettingsReplayed) {
    const std::string setflag2 = bytes({0x11, 0x30, 0x25});
    const std::string incflag2 = bytes({0x11, 0x31, 0x23});
    const Split s = split({setflag2, plain, incflag2, bytes({0x11, 0x30, 0xF9}), bytes({0x11, 0x31, 0xFF}),
                           bytes({0x11, 0x31, 0xF4}), bytes({0x11, 0x02, 0x37}), opened, setflag2});
    std::string want(16, '\0');
    want[2] = 8;
    want[15] = 9 + 15 + 4;
    EXPECT_EQ(elementcontext(s.text, s.elements, 7, 5, rooms).flags, want);
    // Only the elements before the opened one count.
    want[15] = 0;
    want[2] = 5;
    EXPECT_EQ(elementcontext(s.text, s.elements, 1, 5, rooms).flags, want);
}

}  // namespace
