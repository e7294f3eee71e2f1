// Field routines read from their tables and named by the known routines'
// keys, each table used only when the format file placed it.
#include "characters/fieldroutines.h"
#include "frame/values.h"
#include "tests/fixtures/fieldroutines.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::fieldentry;
using qvtest::fieldtable1;
using qvtest::fieldtable2;

// These tests call the lookups directly and open no screen, so the image gets its field tables but
// neither glyphs nor names.
class FieldRoutines : public qvtest::ScreenTest {
protected:
    // May be called again for each case: the format, the image and the loaded copy are all
    // replaced.
    void configure(const std::string& format) {
        ASSERT_TRUE(qvtest::readformat(dir, format));
        qvtest::TestImage img;
        qvtest::putfieldtables(img);
        loadimage(img);
    }
};

// The cases go from both tables to one and then none, so a table given by an earlier format file
// must not still count as given after the next one is read.
TEST_F(FieldRoutines, EntriesComeOnlyFromTheTablesTheFormatFileGave) {
    struct Case {
        const char* what;
        bool table1, table2;
        int id, found, position;   // address: fieldentry(id) when found
    };
    // Table 1 covers ids 0 to 0x17 and table 2 ids 0x80 to 0x86, and ids 0x18, 0x7F and 0x87 lie
    // just outside. With two bytes an entry, id 0x86 is the seventh of table 2, at offset 12.
    const Case cases[] = {
        {"both, first of table 1", true, true, 0, 1, fieldtable1},
        {"both, last of table 1", true, true, 0x17, 1, fieldtable1 + 0x2E},
        {"both, past table 1", true, true, 0x18, 0, 0},
        {"both, below table 2", true, true, 0x7F, 0, 0},
        {"both, first of table 2", true, true, 0x80, 1, fieldtable2},
        {"both, last of table 2", true, true, 0x86, 1, fieldtable2 + 12},
        {"both, past table 2", true, true, 0x87, 0, 0},
        {"table 1 only, its id", true, false, 5, 1, fieldtable1 + 10},
        // the built-in fcaddr2pos of 0 is never read as a table
        {"table 1 only, id of table 2", true, false, 0x80, 0, 0},
        {"table 1 only, last id of table 2", true, false, 0x86, 0, 0},
        {"table 2 only, id of table 1", false, true, 0, 0, 0},
        {"table 2 only, its id", false, true, 0x83, 1, fieldtable2 + 6},
        {"neither", false, false, 0, 0, 0},
        {"neither, id of table 2", false, false, 0x80, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        configure(qvtest::fieldformat(c.table1, c.table2));
        // Starting from -1 shows that a miss sets all three results to 0 and does not leave them
        // as they were. A caller has to go by found.
        int found = -1, address = -1, position = -1;
        fieldroutine(c.id, found, address, position);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(address, c.found ? fieldentry(c.id) : 0);
    }
}

TEST_F(FieldRoutines, TableTwoWinsForAnIdInBothRanges) {
    // With the base at 0x10, table 2 covers ids 0x10 to 0x16, which table 1 covers too. Id 0x11 is
    // then its second entry, at offset 2, where the fixture stored the routine of id 0x81; table 1
    // would have given offset 0x22.
    configure(qvtest::fieldformat(true, true) + "fca2base = 0x10\n");
    int found = 0, address = 0, position = 0;
    fieldroutine(0x11, found, address, position);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(position, fieldtable2 + 2);
    EXPECT_EQ(address, fieldentry(0x81));
}

TEST_F(FieldRoutines, NamesComeFromTheFirstMatchingKey) {
    struct Case {
        const char* what;
        std::string format;
        int address;
        const char* name;
    };
    const Case cases[] = {
        {"first key", qvtest::fieldformat(true, false), qvtest::fieldkeyaddress(0), "Cure (N)"},
        {"a middle key", qvtest::fieldformat(false, true), qvtest::fieldkeyaddress(7), "Teleport"},
        {"last key", qvtest::fieldformat(true, true), qvtest::fieldkeyaddress(17), "Full cure"},
        {"no key", qvtest::fieldformat(true, true), 0x1001, "unknown"},
        {"two keys alike", qvtest::fieldformat(true, true) + "fcorb = 0x1333\n", 0x1333, "Life"},
        // with the built-in keys every routine sits at 0: the first one names it
        {"keys left built in", "fcaddr1pos = 0x3E00\n", 0, "Cure (N)"},
        {"no table given", qvtest::fieldformat(false, false), qvtest::fieldkeyaddress(0), "???"},
    };
    for (const Case& c : cases) {
        // No image is loaded here, since a name depends only on the address and the values from
        // the format file.
        ASSERT_TRUE(qvtest::readformat(dir, c.format)) << c.what;
        EXPECT_EQ(fieldcmdname(c.address), c.name) << c.what;
    }
}

}  // namespace
