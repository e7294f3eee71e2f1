// The set-up the room screens' tests share: a screen test with the whole
// room image loaded, its layout in ri and its records in rooms.
#pragma once

#include <string>
#include <vector>

#include "tests/fixtures/rooms.h"
#include "tests/harness.h"

namespace qvtest {

class RoomImageScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        useroomimage(makeroomimage());
    }
    // Loads r in place of the image SetUp loaded.
    void useroomimage(const RoomImage& r) {
        ri = r;
        rooms = r.records;
        loadimage(r.image);
    }
    RoomImage ri;
    std::vector<std::string> rooms;
};

// The room image's options with no shared record: the image as writerooms
// packs it.
inline RoomImageOptions unsharedrecords() {
    RoomImageOptions o;
    o.sharedrecord = false;
    return o;
}

}  // namespace qvtest
