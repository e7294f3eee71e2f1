// The edit menu: the hand's moves, the click areas, and the screens it opens.
#include "frame/editmenu.h"
#include "frame/input.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"

namespace {

using namespace qv;
using qvtest::ScreenTest;
using qvtest::showstext;

// Stands in for the editors: each entry records its name when it runs.
class EditMenu : public ScreenTest {
protected:
    EditMenuScreens saved;
    std::vector<std::string> opened;
    void SetUp() override {
        ScreenTest::SetUp();
        g.currentfile = "x.gb";
        saved = editmenuscreens();
        EditMenuScreens& s = editmenuscreens();
        auto note = [this](const char* name) { return [this, name] { opened.push_back(name); }; };
        s.pickcharacter = [this](int& id, int exitstyle, int mode) {
            opened.push_back("pickcharacter " + std::to_string(id) + " " + std::to_string(exitstyle) + " " +
                             std::to_string(mode));
            return 1;
        };
        s.pickability = [this](int& id, int exitstyle) {
            opened.push_back("pickability " + std::to_string(id) + " " + std::to_string(exitstyle));
            return 1;
        };
        s.graphicsmenu = note("graphicsmenu");
        s.predrawfont = note("predrawfont");
        s.textmenu = note("textmenu");
        s.roomsmenu = note("roomsmenu");
        s.meatmenu = note("meatmenu");
        s.mutationmenu = note("mutationmenu");
        s.pickshop = [this](int& shop, int editmode) {
            opened.push_back("pickshop " + std::to_string(shop) + " " + std::to_string(editmode));
            return 1;
        };
        s.soundmenu = note("soundmenu");
        s.miscmenu = note("miscmenu");
    }
    void TearDown() override {
        editmenuscreens() = saved;
        ScreenTest::TearDown();
    }
    std::vector<std::string> run(const std::string& input) {
        opened.clear();
        g.quitflag = 0;
        platform::clearInput();
        script(input);
        editmenu();
        return opened;
    }
};

using Names = std::vector<std::string>;

TEST_F(EditMenu, MovesOfTheHand) {
    struct Case {
        const char* input;
        Names opened;
    };
    // Each input ends in Z, then Esc leaves (or is left over when Z returned).
    const Case cases[] = {
        {"key Z\n", {}},                                                 // on entry: the return button
        {"key Down\nkey Z\n", {"pickcharacter 0 1 0"}},                  // Down: Characters
        {"key Down\nkey Up\nkey Z\n", {}},                               // and Up back
        {"key Down 5\nkey Z\n", {"roomsmenu"}},
        {"key Down 9\nkey Z\n", {"roomsmenu"}},                          // Down on Rooms does nothing
        {"key Down 5\nkey Right\nkey Z\n", {"miscmenu"}},
        {"key Down\nkey Right\nkey Up\nkey Z\n", {}},                    // Up on Meat: the return button
        {"key Down\nkey Right\nkey Up\nkey Down\nkey Z\n", {"meatmenu"}},  // and Down back to Meat
        {"key Down 3\nkey Up\nkey Up\nkey Up\nkey Down 2\nkey Z\n", {"pickability 0 1"}},
        {"key Right\nkey Down\nkey Z\n", {"pickcharacter 0 1 0"}},       // Right on the return button: nothing
        {"key Down\nkey Right\nkey Left\nkey Down 2\nkey Z\n", {"graphicsmenu"}},
        {"key Down\nkey Right\nkey Down\nkey Enter\n", {"mutationmenu"}},
        {"key Down\nkey Right\nkey Down 2\nkey Z\n", {"pickshop 0 1"}},
        {"key Down\nkey Right\nkey Down 3\nkey Z\n", {"soundmenu"}},
        {"key Down 4\nkey Z\n", {"predrawfont", "textmenu"}},
        {"key Down\nkey A\nkey Z\n", {"pickcharacter 0 1 0"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(std::string(c.input) + "key Esc\n"), c.opened) << c.input;
        EXPECT_EQ(platform::pendingInputs(), c.opened.empty() ? 1u : 0u) << c.input;
    }
    // Esc leaves from anywhere; so does closing the window.
    EXPECT_EQ(run("key Down 3\nkey Esc\nkey Z\n"), Names{});
    EXPECT_EQ(platform::pendingInputs(), 1u);
    EXPECT_EQ(run("close\nkey Z\n"), Names{});
    EXPECT_EQ(platform::pendingInputs(), 1u);
}

TEST_F(EditMenu, ClickAreas) {
    struct Case {
        int x, y;
        Names opened;
    };
    const Case cases[] = {
        {56, 72, {}},       {231, 87, {}},        // the return button
        {136, 110, {}},     {151, 110, {}},       // between the columns: nothing
        {152, 104, {"meatmenu"}},
        {40, 120, {}},                            // y - 104 = 16: between rows
        {40, 104, {"pickcharacter 0 1 0"}},
        {135, 119, {"pickcharacter 0 1 0"}},
        {39, 110, {}},      {248, 110, {}},
        {247, 215, {"miscmenu"}},
        {100, 216, {}},                           // below the last row
        {100, 103, {}},
        {100, 88, {}},
        {100, 128, {"pickability 0 1"}},
        {200, 152, {"pickshop 0 1"}},
        {200, 176, {"soundmenu"}},
    };
    for (const Case& c : cases) {
        std::string input = "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nkey Esc\n";
        EXPECT_EQ(run(input), c.opened) << c.x << "," << c.y;
        // A click that chose nothing leaves the menu waiting for the Esc.
        bool returned = c.opened.empty() && ((c.x >= 56 && c.x <= 231 && c.y >= 72 && c.y <= 87));
        EXPECT_EQ(platform::pendingInputs(), returned ? 1u : 0u) << c.x << "," << c.y;
    }
    // A click does not move the hand: Z afterwards still means the return button.
    EXPECT_EQ(run("click 152 104\nkey Z\nkey Esc\n"), Names{"meatmenu"});
    EXPECT_EQ(platform::pendingInputs(), 1u);
}

TEST_F(EditMenu, PickerAndEditorInTurn) {
    // The picker hands an id to the editor, and the editor's last id back to the picker.
    std::vector<int> picked;
    int round = 0;
    editmenuscreens().pickcharacter = [&](int& id, int, int) {
        picked.push_back(id);
        if (round++ == 2) return 1;
        if (round == 1) id = 0x05;
        return 0;
    };
    editmenuscreens().editchars = [&](int& id) { id = id == 0x05 ? 0x1F : 0x20; };
    run("key Down\nkey Z\nkey Esc\n");
    EXPECT_EQ(picked, (std::vector<int>{0, 0x1F, 0x20}));
    // The next choice starts at 0 again.
    round = 0;
    picked.clear();
    run("key Down\nkey Z\nkey Esc\n");
    EXPECT_EQ(picked.front(), 0);

    // The same for abilities.
    std::vector<int> abilities;
    editmenuscreens().pickability = [&](int& id, int exitstyle) {
        abilities.push_back(id);
        return abilities.size() < 2 ? 0 : 1;
    };
    editmenuscreens().editabils = [&](int& id) { id = 0x33; };
    run("key Down 2\nkey Z\nkey Esc\n");
    EXPECT_EQ(abilities, (std::vector<int>{0, 0x33}));
}

TEST_F(EditMenu, ClosingTheWindowInAnEditorLeavesTheMenu) {
    int calls = 0;
    editmenuscreens().meatmenu = [&] {
        ++calls;
        waitinput();   // the editor sees the close and returns
    };
    run("key Down\nkey Right\nkey Z\nclose\nkey Z\n");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(platform::pendingInputs(), 1u);
}

TEST_F(EditMenu, UnwiredEntriesDoNothing) {
    editmenuscreens() = EditMenuScreens{};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) {
            std::string input = "key Down " + std::to_string(r + 1) + "\n" + (c ? "key Right\n" : "") + "key Z\nkey Esc\n";
            EXPECT_EQ(run(input), Names{}) << r << " " << c;
            EXPECT_EQ(platform::pendingInputs(), 0u);
        }
}

TEST_F(EditMenu, ThePicture) {
    struct Case {
        std::string file;
        bool dots;
    };
    for (const Case& c : {Case{"C:\\games\\roms\\legend.gb", true}, Case{"legend.gb", false}}) {
        g.currentfile = c.file;
        run("close\n");
        platform::GridData s = qvtest::shown();
        EXPECT_TRUE(showstext(s, "Editing:", 32, 56, g.paneltextcolour));
        if (c.dots) {
            EXPECT_TRUE(qvtest::showsglyph(s, g.dotsglyph, 104, 56, g.paneltextcolour));
            EXPECT_TRUE(showstext(s, c.file.substr(c.file.size() - 19), 112, 56, g.paneltextcolour));
        } else {
            EXPECT_TRUE(showstext(s, c.file, 104, 56, g.paneltextcolour));
        }
        EXPECT_TRUE(showstext(s, "Return to main menu", 68, 76, g.buttontextcolour));
        // Labels with a blank of their own sit 4 pixels further right.
        EXPECT_TRUE(showstext(s, "Characters", 48, 108, g.buttontextcolour));
        EXPECT_TRUE(showstext(s, "Abilities ", 52, 132, g.buttontextcolour));
        EXPECT_TRUE(showstext(s, "  Rooms   ", 52, 204, g.buttontextcolour));
        EXPECT_TRUE(showstext(s, "   Meat   ", 160, 108, g.buttontextcolour));
        EXPECT_TRUE(showstext(s, "  Shops   ", 164, 156, g.buttontextcolour));
        EXPECT_TRUE(showstext(s, "  Sound   ", 164, 180, g.buttontextcolour));
        EXPECT_TRUE(showstext(s, "   Misc   ", 160, 204, g.buttontextcolour));
    }
}

}  // namespace
