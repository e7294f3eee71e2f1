// The attack tile cell as drawatktile draws it: its two mirror bits, and
// nothing else of its flags.
#include "frame/draw.h"
#include "frame/values.h"
#include "graphics/attacktiles.h"
#include "platform/platform.h"
#include "tests/fixtures/animations.h"

namespace {

using namespace qv;

class AttackTiles : public qvtest::AnimationsScreenTest {};

TEST_F(AttackTiles, MirrorBitsOfACell) {
    struct Case {
        int cell;
        bool flipx, flipy;
    } cases[] = {
        {0x05, false, false},
        {0x45, true, false},   // left to right
        {0x85, false, true},   // top to bottom
        {0xC5, true, true},    // both: turned by 180 degrees
    };
    const int back = 17;
    for (const Case& c : cases) {
        fillbox(g.canvasgrid, 0, 0, 15, 15, back);
        drawatktile(g.canvasgrid, c.cell, 4, 4);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                int sx = c.flipx ? 7 - x : x, sy = c.flipy ? 7 - y : y;
                int lo = (qvtest::atktilebyte(5, 2 * sy) >> (7 - sx)) & 1;
                int hi = (qvtest::atktilebyte(5, 2 * sy + 1) >> (7 - sx)) & 1;
                int shade = lo + 2 * hi;
                int want = shade == 0 ? back : g.spritecolours[size_t(shade)];
                ASSERT_EQ(platform::getPoint(g.canvasgrid, 4 + x, 4 + y), palettecolour(want))
                    << "cell " << c.cell << " at " << x << "," << y;
            }
        EXPECT_EQ(platform::getPoint(g.canvasgrid, 12, 12), palettecolour(back));
    }
}

}  // namespace
