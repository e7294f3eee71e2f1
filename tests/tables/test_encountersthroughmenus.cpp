// The encounter tables edited end to end: from the edit menu through
// "  Rooms   ", the Rooms menu's " Encounters " and the Encounters menu, on an
// image whose every other byte holds the pattern. Each run ends back in the
// Encounters menu and compares the whole working copy.
#include <cstdio>
#include <string>

#include "frame/editmenu.h"
#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "tests/fixtures/encounters.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::bytes;

// Where each run's bytes land: the table and the entry.
enum class Table { none, enclist, encounter, formation };

struct MenuRun {
    const char* what;
    const char* keys;      // inside the Encounters menu; ASK takes a shot there
    Table table;
    int id;
    std::string entry;     // the entry's bytes afterwards (Table::none: nothing written)
    int edited;            // g.editedflag afterwards
    const char* ask1;      // the question asked at ASK, or nullptr
    const char* ask2;
    int asky;
};

class EncountersThroughMenus : public qvtest::EncounterScreenTest {
protected:
    void change(qvtest::TestImage& i) override {
        // Record 0x21: Form A 0xE2 (no escape, bits 6-5 set), Form B 0x65.
        qvtest::putencrecord(i, 0x21, bytes({0x30, 0x31, 0x32, 0xE2, 0x65}));
        qvtest::putformation(i, 3, bytes({0x11, 0x22, 0x33}));
        qvtest::putformation(i, 6, bytes({0x37, 0x12, 0x45}));
    }
    void SetUp() override {
        EncounterScreenTest::SetUp();
        wirescreens();
    }
    std::string file(const char* name) const { return dir.file(name); }
    // Edit menu, "  Rooms   ", the Rooms menu's item 7 (" Encounters "), then
    // keys; a shot of the Encounters menu, then out of the three menus.
    int run(const std::string& keys) {
        std::string input = keys;
        size_t at = input.find("ASK");
        if (at != std::string::npos) input.replace(at, 3, "shot " + file("ask.bmp"));
        std::remove(file("ask.bmp").c_str());
        std::remove(file("menu.bmp").c_str());
        return runscreen("key Down 5\nkey Z\nkey Down 7\nkey Z\n" + input + "shot " + file("menu.bmp") +
                             "\nkey Esc\nkey Esc\nkey Esc\n",
                         [] { return editmenu(); });
    }
    bool inencountersmenu(const platform::GridData& s) const {
        return qvtest::showstext(s, " Enc. lists ", 96, 124, g.buttontextcolour) &&
               qvtest::showstext(s, " Formations ", 96, 172, g.buttontextcolour);
    }
};

TEST_F(EncountersThroughMenus, EachRunWritesExactlyItsEntry) {
    const int list = 0x0C;
    std::string l = qvtest::enclistbytes(list);
    l[0] = char(0x5A);
    l[7] = char(0xB3);
    const MenuRun runs[] = {
        // Enc. lists: list 0x0C by scrolling; the rate becomes 5A; slot 7 through
        // the chooser's jump to record 0x33 and its detail view's column B.
        // Save leaves the editor and the chooser: the menu is next.
        {"enc list saved",
         "key Z\nkey Down 12\nkey Z\n"
         "key Up\nkey Z\ntype 5A\nkey Enter\n"
         "key Down 7\nkey Z\nkey Tab\ntype 33\nkey Enter\nkey Z\nkey Right\nkey Z\n"
         "key Enter\n",
         Table::enclist, list, l, 1, nullptr, nullptr, 0},
        // Esc after a change asks; Yes drops it, back in the chooser.
        {"enc list abandoned",
         "key Z\nkey Down 2\nkey Z\n"
         "key Z\nkey Tab\ntype 41\nkey Enter\nkey Z\nkey Right\nkey Z\n"
         "key Esc\nASK\nkey Enter\nkey Esc\n",
         Table::none, 0, "", 0, " Abandon enc. ", " list edits?  ", 92},
        // Encounters: record 0x21 by the jump; Char 1 becomes 0x31 and
        // formation 7 chosen for Form A 0xE2 keeps bits 7-5.
        {"encounter saved",
         "key Down\nkey Z\nkey Tab\ntype 21\nkey Enter\nkey Z\n"
         "key Z\nkey Down\nkey Z\nkey Down 3\nkey Z\nkey Down 5\nkey Z\nkey Enter\nkey Esc\n",
         Table::encounter, 0x21, bytes({0x31, 0x31, 0x32, 0xE7, 0x65}), 1, nullptr, nullptr, 0},
        {"NoEsc A toggled twice",
         "key Down\nkey Z\nkey Tab\ntype 21\nkey Enter\nkey Z\n"
         "key Down 4\nkey Z\nkey Z\nkey Enter\nkey Esc\n",
         Table::encounter, 0x21, bytes({0x30, 0x31, 0x32, 0xE2, 0x65}), 1, nullptr, nullptr, 0},
        {"encounter cancelled",
         "key Down\nkey Z\nkey Tab\ntype 21\nkey Enter\nkey Z\n"
         "key Down 4\nkey Z\nkey Down 2\nkey Z\nkey Esc\nkey Esc\n",
         Table::none, 0, "", 0, nullptr, nullptr, 0},
        // Formations: formation 6, one nibble each.
        {"formation minimum",
         "key Down 2\nkey Z\nkey Down 6\nkey Z\nkey Z\nkey 0\nkey Enter\nkey Enter\nkey Esc\n",
         Table::formation, 6, bytes({0x07, 0x12, 0x45}), 1, nullptr, nullptr, 0},
        {"formation maximum",
         "key Down 2\nkey Z\nkey Down 6\nkey Z\nkey Down 2\nkey Right\nkey Z\nkey 8\nkey Enter\nkey Enter\nkey Esc\n",
         Table::formation, 6, bytes({0x37, 0x12, 0x48}), 1, nullptr, nullptr, 0},
        // A maximum of A in formation 3: Save asks; No stays in the editor,
        // whose next Save asks again, and Yes writes.
        {"bad values saved",
         "key Down 2\nkey Z\nkey Down 3\nkey Z\nkey Right\nkey Z\nkey A\nkey Enter\n"
         "key Enter\nASK\nkey Right\nkey Z\nkey Enter\nkey Left\nkey Z\nkey Esc\n",
         Table::formation, 3, bytes({0x1A, 0x22, 0x33}), 1, "  Bad values  ", " Really save? ", 88},
        // No, then Cancel: nothing written.
        {"bad values kept back",
         "key Down 2\nkey Z\nkey Down 3\nkey Z\nkey Right\nkey Z\nkey A\nkey Enter\n"
         "key Enter\nASK\nkey Right\nkey Z\nkey Esc\nkey Esc\n",
         Table::none, 0, "", 0, "  Bad values  ", " Really save? ", 88},
    };
    for (const MenuRun& r : runs) {
        loadimage(img);
        g.editedflag = 0;
        run(r.keys);
        qvtest::TestImage want = img;
        switch (r.table) {
        case Table::enclist: qvtest::putenclist(want, r.id, r.entry); break;
        case Table::encounter: qvtest::putencrecord(want, r.id, r.entry); break;
        case Table::formation: qvtest::putformation(want, r.id, r.entry); break;
        case Table::none: break;
        }
        EXPECT_EQ(qvtest::diffs(workingcopy(), want.bytes), "") << r.what;
        EXPECT_EQ(g.editedflag, r.edited) << r.what;
        EXPECT_TRUE(inencountersmenu(qvtest::readshot(file("menu.bmp")))) << r.what;
        if (r.ask1) {
            EXPECT_TRUE(qvtest::showsdialog(qvtest::readshot(file("ask.bmp")), r.ask1, r.ask2, 88, r.asky)) << r.what;
        }
    }
}

}  // namespace
