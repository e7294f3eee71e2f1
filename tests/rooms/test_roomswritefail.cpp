// Room records written to a working copy that opens and reads but whose
// write fails part way (as on a full disk): writerooms says the table was not
// written whole, and the room list does not take it as saved.
#include <string>
#include <vector>

#include "frame/values.h"
#include "rooms/roomlist.h"
#include "rooms/roomrecords.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/waithook.h"
#include "tests/fixtures/writefail.h"
#include "tests/harness.h"
#include "tests/rooms/roomviewimage.h"

namespace {

using namespace qv;
using qvtest::diffs;
using qvtest::RoomViewImage;
using qvtest::TestImage;

class RoomsWriteFail : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Room 2 points at room 1's record, so a save changes the pointers and
        // the records: rooms 0, 1, 1, 3 packed in room order.
        RoomViewImage room;
        const std::vector<std::string>& recs = room.records;
        old = room.img;
        for (long i = g.roomstart; i < g.roomstart + 44; ++i) old.put(i, qvtest::patternbyte(uint32_t(i)));
        old.putpacked(g.roomaddr, g.roomstart, std::vector<std::string>{recs[0], recs[1], recs[3]});
        old.put(g.roomaddr + 6, old.at(g.roomaddr + 4));
        old.put(g.roomaddr + 7, old.at(g.roomaddr + 5));
        old.put(g.roomaddr + 4, old.at(g.roomaddr + 2));
        old.put(g.roomaddr + 5, old.at(g.roomaddr + 3));
        rooms = {recs[0], recs[1], recs[1], recs[3]};
        saved = old;
        recordsend = saved.putpacked(g.roomaddr, g.roomstart, rooms);
    }
    // The working copy a write stopped at limit leaves: the saved bytes below
    // it, the old ones from it on.
    std::vector<uint8_t> stoppedat(long limit) const {
        std::vector<uint8_t> w = old.bytes;
        for (long i = 0; i < limit && i < long(w.size()); ++i) w[size_t(i)] = saved.bytes[size_t(i)];
        return w;
    }

    TestImage old, saved;
    std::vector<std::string> rooms;
    long recordsend = 0;
};

struct Limit {
    const char* what;
    long bytes;
};

std::vector<Limit> limits(long recordsend) {
    return {
        {"no byte can be written", 0},
        {"the write stops inside the pointer table", g.roomaddr + 3},
        {"the write stops inside the records", g.roomstart + 10},
        {"only the last record byte cannot be written", recordsend - 1},
    };
}

TEST_F(RoomsWriteFail, WriteroomsGivesNotWholeWhenTheWriteFails) {
    for (const Limit& l : limits(recordsend)) {
        loadimage(old);
        platform::clearConsoleLines();
        int r = qvtest::withfilesizelimit(rlim_t(l.bytes), [&] { return writerooms(rooms); });
        EXPECT_EQ(r, roomsnotwhole) << l.what;
        EXPECT_TRUE(console("warning: room data could not be written whole")) << l.what;
        EXPECT_EQ(g.editedflag, 1) << l.what;
        EXPECT_EQ(diffs(workingcopy(), stoppedat(l.bytes)), "") << l.what;
    }
    // A limit just past the records lets the whole table be written.
    loadimage(old);
    EXPECT_EQ(qvtest::withfilesizelimit(rlim_t(recordsend), [&] { return writerooms(rooms); }), roomswritten);
    EXPECT_EQ(diffs(workingcopy(), saved.bytes), "");
}

TEST_F(RoomsWriteFail, RoomListShowsSaveFailedAndStaysOpen) {
    for (const Limit& l : limits(recordsend)) {
        loadimage(old);
        platform::GridData atnotice, afterwards;
        qvtest::WaitHook hook([&](size_t pending) {
            // The notice waits for the Z; the list then waits for the Esc.
            if (pending == 1 && atnotice.pixels.empty()) atnotice = qvtest::shown();
            if (pending == 0 && afterwards.pixels.empty()) afterwards = qvtest::shown();
        });
        int id = 0;
        int r = qvtest::withfilesizelimit(
            rlim_t(l.bytes), [&] { return runscreen("key Enter\nkey Z\nkey Esc\n", [&] { return roomlist(id, 1); }); });
        EXPECT_EQ(r, 1) << l.what;
        EXPECT_TRUE(qvtest::showsdialog(atnotice, " Save failed  ", "  room data   ", 88, 88)) << l.what;
        EXPECT_FALSE(qvtest::showsdialog(afterwards, " Save failed  ", "  room data   ", 88, 88)) << l.what;
        EXPECT_TRUE(qvtest::showstext(afterwards, " enter:save  esc:cancel  X:preview", 0, 272, g.helplinetextcolour))
            << l.what;
        EXPECT_EQ(diffs(workingcopy(), stoppedat(l.bytes)), "") << l.what;
    }
    // Without a limit the same keys save: the list leaves with 0 at Enter.
    loadimage(old);
    int id = 0;
    EXPECT_EQ(runscreen("key Enter\n", [&] { return roomlist(id, 1); }), 0);
    EXPECT_EQ(diffs(workingcopy(), saved.bytes), "");
}

}  // namespace
