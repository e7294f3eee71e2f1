// The tour of the program: from the main menu, on the full test image loaded
// as start-up loads it, every button of the edit menu and of every menu it
// leads to is opened, with every screen it opens (a picker's entry chosen so
// that its editor opens too), and each is left again by Esc or its Cancel.
// The image saved at the end by the main menu's Save is the one loaded; the
// sanitizers of the test build stop the run at any report.
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/mainmenu.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "tests/fixtures/fullimage.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/texts.h"
#include "tests/harness.h"
#include "wiring.h"

namespace {

using namespace qvtest;

// ---------------------------------------------------------------- reading the screen

// The texts of a shot, read cell by cell with the UI font: for every row of
// pixels 4 apart, two lines of glyphs 8 pixels apart (from x 0 and from x 4),
// each glyph in whatever single colour its set pixels have; a cell holding no
// glyph reads as a blank.
std::vector<std::string> screenlines(const platform::GridData& s) {
    std::vector<std::string> lines;
    if (s.width < 288 || s.height < 288) return lines;
    auto glyphat = [&](int x, int y) -> char {
        for (int ch = 0x21; ch < 0x7F; ++ch) {
            auto rowbits = [&](int r) { return int(qv::g.uifont[size_t(ch) * 8 + size_t(r)]); };
            int fr = -1, fc = 0;
            for (int r = 0; r < 8 && fr < 0; ++r)
                for (int c = 0; c < 8; ++c)
                    if ((rowbits(r) >> (7 - c)) & 1) {
                        fr = r;
                        fc = c;
                        break;
                    }
            if (fr < 0) continue;
            platform::Colour col = s.at(x + fc, y + fr);
            bool match = true;
            for (int r = 0; r < 8 && match; ++r)
                for (int c = 0; c < 8; ++c)
                    if ((((rowbits(r) >> (7 - c)) & 1) != 0) != (s.at(x + c, y + r) == col)) {
                        match = false;
                        break;
                    }
            if (match) return char(ch);
        }
        return ' ';
    };
    for (int y = 0; y + 8 <= 288; y += 4)
        for (int x0 = 0; x0 < 8; x0 += 4) {
            std::string line;
            for (int x = x0; x + 8 <= 288; x += 8) line += glyphat(x, y);
            if (line.find_first_not_of(' ') != std::string::npos) lines.push_back(line);
        }
    return lines;
}

std::string trimmed(const std::string& t) {
    size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

// text, found on one of the lines; "!text": not found on any.
bool screenshows(const std::vector<std::string>& lines, const std::string& text) {
    if (!text.empty() && text[0] == '!') return !screenshows(lines, text.substr(1));
    std::string want = trimmed(text);
    for (const std::string& l : lines)
        if (l.find(want) != std::string::npos) return true;
    return false;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "  |" + l + "|\n";
    return s;
}

// ---------------------------------------------------------------- the input of the routes

std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string key(const std::string& name, int count = 1) {
    return "key " + name + (count > 1 ? " " + std::to_string(count) : "") + "\n";
}
const std::string esc = key("Esc");
const std::string z = key("Z");
// A shot of the screen waiting now, read back under its name.
std::string snap(const std::string& name) { return "@" + name + "\n"; }

// The edit menu's button in column col, row row.
std::string editbutton(int col, int row) { return click(88 + 112 * col, 112 + 24 * row); }
// The text menu's button in column col, row row.
std::string textbutton(int col, int row) { return click(84 + 120 * col, 104 + 24 * row); }
// Button i of a one-column button menu whose buttons span x1..x2 from top on.
std::string menubutton(int x1, int x2, int top, int i) { return click((x1 + x2) / 2, top + 24 * i + 8); }

std::string graphics(int i) { return editbutton(0, 2) + menubutton(92, 195, 72, i); }
std::string animations(int i) { return graphics(4) + menubutton(96, 191, 96, i); }
std::string rooms(int i) { return editbutton(0, 4) + menubutton(96, 191, 60, i); }
std::string encounters(int i) { return rooms(7) + menubutton(96, 191, 120, i); }
std::string meat(int i) { return editbutton(1, 0) + menubutton(88, 199, 96, i); }
std::string mutation(int i) { return editbutton(1, 1) + menubutton(88, 199, 120, i); }
std::string sound(int i) { return editbutton(1, 3) + menubutton(96, 191, 132, i); }
std::string misc(int i) { return editbutton(1, 4) + menubutton(80, 207, 72, i); }
std::string miscmore(int i) { return misc(6) + menubutton(80, 207, 72, i); }

// One button: the input from the edit menu into its screens and back to the
// edit menu, the texts its shots must show ("!text": must not show), and a console
// line it must print.
struct Route {
    std::string button;
    std::string input;
    std::vector<std::pair<std::string, std::string>> shows;   // {shot name, text}
    std::string console = "";
};

// A failing row is named by its button.
void PrintTo(const Route& r, std::ostream* os) { *os << r.button; }

std::vector<Route> routes() {
    // A picker's entry is chosen (Z) so that its editor opens, then each is left.
    const std::string pickedit = snap("pick") + z + snap("edit") + esc + esc;
    return {
        {"Characters", editbutton(0, 0) + pickedit, {{"pick", "tab:jump"}, {"edit", "Race"}}},
        {"Abilities", editbutton(0, 1) + pickedit, {{"pick", "tab:jump"}, {"edit", "Usable:"}}},
        {"Graphics", editbutton(0, 2) + snap("menu") + esc, {{"menu", "Small pics"}, {"menu", "Crystals"}}},
        {"Graphics Small pics",
         graphics(0) + snap("pick") + z + snap("frame") + z + snap("edit") + esc + esc + esc,
         {{"pick", "tab:layout"}, {"frame", "Show more"}, {"edit", "NES>GB"}}},
        {"Graphics Large pics", graphics(1) + pickedit + esc, {{"pick", "Edit specs"}, {"edit", "NES>GB"}}},
        {"Graphics Map tiles", graphics(2) + pickedit + esc, {{"pick", "0/00"}, {"edit", "NES>GB"}}},
        {"Graphics Text",
         graphics(3) + pickedit + esc,
         {{"pick", "esc:cancel"}, {"pick", "!Small pics"}, {"edit", "NES>GB"}}},
        {"Graphics Animations", graphics(4) + snap("menu") + esc + esc, {{"menu", "Sequences"}, {"menu", "Waveform"}}},
        {"Animations Tiles",
         animations(0) + pickedit + esc + esc,
         {{"pick", "esc:cancel"}, {"pick", "!Waveform"}, {"edit", "NES>GB"}}},
        {"Animations Sequences",
         animations(1) + pickedit + esc + esc,
         {{"pick", "used: 199/852"}, {"edit", "Act 1 Loops"}}},
        {"Animations Positions", animations(2) + pickedit + esc + esc, {{"pick", "Used in"}, {"edit", "Used in"}}},
        {"Animations Screen FX",
         animations(3) + pickedit + esc + esc,
         {{"pick", "used:  33/ 34"}, {"edit", "total:    33/34"}}},
        {"Animations Waveform", animations(4) + pickedit + esc + esc, {{"pick", "1FB60  FC"}, {"edit", "1FB61  03"}}},
        {"Graphics Title image",
         graphics(5) + snap("screen") + z + snap("assign") + esc + key("X") + snap("edit") + esc + esc + esc,
         {{"screen", "Z:assign  X:edit"}, {"assign", "esc:cancel"}, {"assign", "!Z:assign"}, {"edit", "NES>GB"}}},
        {"Graphics Crystals",
         graphics(6) + pickedit + esc,
         {{"pick", "esc:exit"}, {"pick", "!Small pics"}, {"edit", "NES>GB"}}},
        {"Text", editbutton(0, 3) + snap("menu") + esc, {{"menu", "Fight texts"}, {"menu", "Heart tiles"}}},
        {"Text Speech",
         editbutton(0, 3) + textbutton(0, 0) + pickedit + esc,
         {{"pick", "used:  1787/ 3584"}, {"edit", "Speech/event"}}},
        {"Text Fight texts",
         editbutton(0, 3) + textbutton(0, 1) + pickedit + esc,
         {{"pick", "used:   560/  864"}, {"edit", "Fight text"}}},
        {"Text Menu texts",
         editbutton(0, 3) + textbutton(0, 2) + pickedit + esc,
         {{"pick", "guild menu"}, {"edit", "Menu text"}}},
        {"Text Dual tiles",
         editbutton(0, 3) + textbutton(0, 3) + pickedit + esc,
         {{"pick", "Tile1  Tile2"}, {"edit", "esc:cancel"}, {"edit", "!Tile1"}}},
        {"Text Superscript",
         editbutton(0, 3) + textbutton(0, 4) + pickedit + esc,
         {{"pick", "ListA  ListB"}, {"edit", "esc:cancel"}, {"edit", "!ListA"}}},
        {"Text Item texts",
         editbutton(0, 3) + textbutton(1, 0) + pickedit + esc,
         {{"pick", "item A"}, {"edit", "esc:cancel"}, {"edit", "!item A"}}},
        {"Text Status",
         editbutton(0, 3) + textbutton(1, 1) + pickedit + esc,
         {{"pick", "Poison"}, {"edit", "select text from grid"}}},
        {"Text Name entry",
         editbutton(0, 3) + textbutton(1, 2) + pickedit + esc,
         {{"pick", "Z:edit  LMB:select"}, {"pick", "!Fight texts"}, {"edit", "esc:cancel"}, {"edit", "!Z:edit"}}},
        {"Text Advanced",
         editbutton(0, 3) + textbutton(1, 3) + pickedit + esc,
         {{"pick", "00000  5A"}, {"edit", "esc:cancel"}, {"edit", "!00000"}}},
        {"Text Heart tiles",
         editbutton(0, 3) + textbutton(1, 4) + pickedit + esc,
         {{"pick", "40  D0"}, {"edit", "esc:cancel"}, {"edit", "!40  D0"}}},
        {"Rooms", editbutton(0, 4) + snap("menu") + esc, {{"menu", "Room data"}, {"menu", "Encounters"}}},
        {"Rooms Room data", rooms(0) + pickedit + esc, {{"pick", "2014/2192"}, {"edit", "Exit0"}}},
        {"Rooms Graphical tilesets",
         rooms(1) + pickedit + esc,
         {{"pick", "esc:exit"}, {"pick", "!Room data"}, {"edit", "Groups"}}},
        {"Rooms Structural tilesets", rooms(2) + pickedit + esc, {{"pick", "00 28 50 78 A0"}, {"edit", "Preview as:"}}},
        {"Rooms Maps", rooms(3) + pickedit + esc, {{"pick", "11264/11264"}, {"edit", "X 00 Y 00"}}},
        {"Rooms Exits list", rooms(4) + pickedit + esc, {{"pick", "T1/new game"}, {"edit", "Description"}}},
        {"Rooms NPC pics",
         rooms(5) + pickedit + esc,
         {{"pick", "esc:exit"}, {"pick", "!Room data"}, {"edit", "enter:save  esc:cancel"}}},
        {"Rooms NPC data", rooms(6) + pickedit + esc, {{"pick", "B 3249/3253"}, {"edit", "Flags  n/a"}}},
        {"Rooms Encounters", rooms(7) + snap("menu") + esc + esc, {{"menu", "Enc. lists"}, {"menu", "Formations"}}},
        {"Encounters Enc. lists",
         encounters(0) + pickedit + esc + esc,
         {{"pick", "Freq.    Sample"}, {"edit", "Overall enc rate"}}},
        {"Encounters Encounters",
         encounters(1) + pickedit + esc + esc,
         {{"pick", "Z:edit  LMB:select"}, {"pick", "!Formations"}, {"edit", "Char 1"}}},
        {"Encounters Formations",
         encounters(2) + pickedit + esc + esc,
         {{"pick", "0~0  2~3  4~6"}, {"edit", "Group 1"}}},
        {"Meat", editbutton(1, 0) + snap("menu") + esc, {{"menu", "Combinations"}, {"menu", "Calculator"}}},
        {"Meat Combinations",
         meat(0) + pickedit + esc,
         {{"pick", "ABCDEFGHIJKLMNOPQRSTUVWXY1234"}, {"edit", "and becomes"}}},
        {"Meat Meat levels", meat(1) + pickedit + esc, {{"pick", "Meat level"}, {"edit", "Meat level"}}},
        {"Meat Outcome lists", meat(2) + pickedit + esc, {{"pick", "Outcome  a"}, {"edit", "Meat level"}}},
        {"Meat Pic flavours", meat(3) + pickedit + esc, {{"pick", "Offsets   00   08   10   16"}, {"edit", "Offsets"}}},
        {"Meat Calculator", meat(4) + pickedit + esc, {{"pick", "eats"}, {"edit", "Meat level"}}},
        {"Mutation", editbutton(1, 1) + snap("menu") + esc, {{"menu", "Mutations"}, {"menu", "Ability list"}}},
        {"Mutation Mutations",
         mutation(0) + pickedit + esc,
         {{"pick", "Learn ability   10"}, {"edit", "Learn ability"}}},
        {"Mutation Gain values", mutation(1) + pickedit + esc, {{"pick", "Min    Max"}, {"edit", "Min    Max"}}},
        {"Mutation Ability list",
         mutation(2) + pickedit + esc,
         {{"pick", "Most to least likely"}, {"edit", "Cancel        Jump"}}},
        {"Shops", editbutton(1, 2) + pickedit, {{"pick", "shop  0"}, {"edit", "shop id: 03"}}},
        {"Sound", editbutton(1, 3) + snap("menu") + esc, {{"menu", "Music"}, {"menu", "Sound FX"}}},
        {"Sound Music", sound(0) + pickedit + esc, {{"pick", "1C69B  D9"}, {"edit", "music 0a"}}},
        {"Sound Sound FX", sound(1) + pickedit + esc, {{"pick", "1EC57  C7"}, {"edit", "sound 1a"}}},
        {"Misc", editbutton(1, 4) + snap("menu") + esc, {{"menu", "Story config"}, {"menu", "Boss fights"}}},
        {"Misc Story config",
         misc(0) + pickedit + esc,
         {{"pick", "new game speech id"}, {"edit", "Cancel                 Jump"}}},
        {"Misc Fight tweaks", misc(1) + snap("screen") + esc + esc, {{"screen", "saw fix 1"}}},
        {"Misc Menu cursor",
         misc(2) + pickedit + esc,
         {{"pick", "Z:edit  LMB:select"}, {"pick", "!Story config"}, {"edit", "type new value"}}},
        {"Misc Creator config", misc(3) + pickedit + esc, {{"pick", "Encounter ID"}, {"edit", "Cancel       Jump"}}},
        {"Misc Walk anim",
         misc(4) + pickedit + esc,
         {{"pick", "Page 1: PC walking"}, {"edit", "Cancel"}, {"edit", "!Page 1"}}},
        {"Misc Boss fights", misc(5) + pickedit + esc, {{"pick", "Fight music"}, {"edit", "Size 1    Size 2"}}},
        {"Misc More", misc(6) + snap("menu") + esc, {{"menu", "Edit hex"}, {"menu", "reserved"}}},
        {"Misc Edit hex", miscmore(0) + pickedit + esc, {{"pick", "00000  5A"}, {"edit", "00001  61"}}},
        {"Misc Checksum", miscmore(1) + snap("screen") + esc + esc, {{"screen", "Checkbytes:"}}},
        {"Misc Silver values", miscmore(2) + pickedit + esc, {{"pick", "1     32"}, {"edit", "2     55"}}},
        {"Misc reserved 1", miscmore(3) + snap("menu") + esc, {{"menu", "Edit hex"}}, "reserved button"},
        {"Misc reserved 2", miscmore(4) + snap("menu") + esc, {{"menu", "Edit hex"}}, "reserved button"},
        {"Misc reserved 3", miscmore(5) + snap("menu") + esc, {{"menu", "Edit hex"}}, "reserved button"},
        {"Misc Back", miscmore(6) + snap("menu") + esc, {{"menu", "Story config"}}},
    };
}

// The screens this round added, row by row: Z on each row opens what the row
// opens (a picker, a name entry, a value entry), Esc leaves it unchosen, Down
// goes on; then the screen and its menu are left.
std::vector<Route> rowroutes() {
    auto everyrow = [](int rows) {
        std::string out;
        for (int i = 0; i < rows; ++i) out += z + snap("row" + std::to_string(i)) + esc + key("Down");
        return out;
    };
    const std::string leave = esc + esc;
    return {
        {"Text Dual tiles", editbutton(0, 3) + textbutton(0, 3) + everyrow(12) + leave, {{"row11", "esc:cancel"}}},
        {"Text Superscript", editbutton(0, 3) + textbutton(0, 4) + everyrow(12) + leave, {{"row11", "esc:cancel"}}},
        {"Text Heart tiles", editbutton(0, 3) + textbutton(1, 4) + everyrow(14) + leave, {{"row13", "esc:cancel"}}},
        {"Text Status", editbutton(0, 3) + textbutton(1, 1) + everyrow(8) + leave, {{"row7", "select text from grid"}}},
        {"Text Name entry", editbutton(0, 3) + textbutton(1, 2) + everyrow(6) + leave, {{"row5", "esc:cancel"}}},
        {"Text Advanced", editbutton(0, 3) + textbutton(1, 3) + everyrow(12) + leave, {{"row11", "esc:cancel"}}},
        {"Text Item texts", editbutton(0, 3) + textbutton(1, 0) + everyrow(12) + leave, {{"row11", "esc:cancel"}}},
        {"Misc Menu cursor", misc(2) + everyrow(3) + leave, {{"row2", "type new value"}}},
        {"Misc Creator config", misc(3) + everyrow(12) + leave, {{"row0", "Cancel       Jump"}}},
        {"Misc Walk anim", misc(4) + everyrow(10) + leave, {{"row9", "esc:cancel"}}},
        {"Misc Boss fights", misc(5) + everyrow(10) + leave, {{"row9", "Cancel"}}},
    };
}

// ---------------------------------------------------------------- the tour

class Tour : public ScreenTest {
protected:
    std::string images;
    std::vector<uint8_t> loaded;
    std::vector<LayerClash> clashes;
    void SetUp() override {
        ScreenTest::SetUp();
        images = dir.file("images/");
        ::mkdir(images.c_str(), 0755);
        ASSERT_EQ(readfullformat(dir), 0);
        qv::g.dontcheck = 1;   // Save goes straight to the file selector
        qv::g.tempfile = dir.file("editrom.tmp");
        qv::wirescreens();
        TestImage img = fullimage(&clashes);
        img.save(images + "game.gb");
        loaded = img.bytes;
        // The selector opens on the image named by the last-path file.
        qv::g.pathfile = dir.file("lastpath.txt");
        writefile(qv::g.pathfile, images + "game.gb\n");
    }
    // The shot marks of input turned into shot lines.
    std::string withshots(const std::string& input, const std::string& prefix) {
        std::string out, line;
        for (size_t i = 0; i < input.size(); i = input.find('\n', i) + 1) {
            line = input.substr(i, input.find('\n', i) - i);
            out += line[0] == '@' ? shotline(prefix + line.substr(1) + ".bmp") : line + "\n";
        }
        return out;
    }
    // From the main menu: Load ROM (the selector opens on the image, Z takes
    // it), Edit ROM, the input, back to the main menu, Save ROM as saved.gb, Quit.
    void tour(const std::string& input) {
        qv::g.quitflag = 0;
        platform::clearInput();
        script(key("Z") + key("Z") +                                                    // Load ROM, the image
               key("Down") + key("Z") +                                                 // Edit ROM
               input + esc +                                                            // the edit menu
               key("Down") + key("Z") + key("X") + "type saved.gb\n" + key("Enter") +   // Save ROM
               click(150, 180));                                                        // Quit
        qv::mainmenu();
        EXPECT_EQ(platform::pendingInputs(), 0u) << "the input was not all taken";
        EXPECT_EQ(platform::exhaustedCloses(), 0u) << "left only by window closes after the input ran out";
    }
    // The route's input, then a shot of where it came back to.
    std::string routeinput(const Route& r, const std::string& prefix) {
        return withshots(r.input + snap("back"), prefix);
    }
    void checkroute(const Route& r, const std::string& prefix) {
        EXPECT_TRUE(screenshows(screenlines(shot(prefix + "back.bmp")), "Return to main menu"))
            << r.button << ": the route does not come back to the edit menu";
        for (const auto& [name, text] : r.shows) {
            std::vector<std::string> lines = screenlines(shot(prefix + name + ".bmp"));
            EXPECT_TRUE(screenshows(lines, text))
                << r.button << ": the " << name << " shot"
                << (text[0] == '!' ? " shows \"" + text.substr(1) : " does not show \"" + text) << "\"; it shows:\n"
                << joined(lines);
        }
        if (!r.console.empty()) {
            EXPECT_TRUE(console(r.console)) << r.button << ": no console line " << r.console;
        }
    }
    // One route from the main menu and back, with its checks and the saved image's.
    void runroute(const Route& r) {
        try {
            tour(routeinput(r, ""));
        } catch (const InputExhausted&) {
            ADD_FAILURE() << r.button << ": still waiting when the input ran out";
        }
        if (std::getenv("QV_TOURDUMP")) dumpshots(r, "");
        checkroute(r, "");
        EXPECT_EQ(diffs(readbytes(images + "saved.gb"), loaded), "")
            << r.button << ": the saved image differs from the loaded one";
    }
    void dumpshots(const Route& r, const std::string& prefix) {
        for (size_t i = 0; i < r.input.size(); i = r.input.find('\n', i) + 1)
            if (r.input[i] == '@') {
                std::string name = r.input.substr(i + 1, r.input.find('\n', i) - i - 1);
                std::printf("%s / %s:\n%s", r.button.c_str(), name.c_str(),
                            joined(screenlines(shot(prefix + name + ".bmp"))).c_str());
            }
    }
};

class TourRoute : public Tour, public ::testing::WithParamInterface<Route> {};

TEST_P(TourRoute, OpensAndLeavesWithTheImageUnchanged) { runroute(GetParam()); }

// With fight texts that share bytes the Fight texts button asks "Texts
// overlap!" first: Yes opens the marker editor over the fight-text area, No
// the table editor.
class OverlappingFightTexts : public Tour {
protected:
    const std::string fight = editbutton(0, 3) + textbutton(0, 1);
    void SetUp() override {
        Tour::SetUp();
        TestImage img;
        img.bytes = loaded;
        putsharedfighttexts(img);
        img.save(images + "game.gb");
        loaded = img.bytes;
    }
};

TEST_F(OverlappingFightTexts, YesOpensTheMarkerEditor) {
    runroute({"Fight texts, Yes",
              fight + snap("ask") + z + snap("markers") + esc + esc,
              {{"ask", "Texts overlap!"}, {"ask", "Advanced edit?"}, {"markers", "0B500"}, {"markers", "fight 00"}}});
}

TEST_F(OverlappingFightTexts, NoOpensTheTable) {
    runroute({"Fight texts, No",
              fight + snap("ask") + esc + snap("table") + esc + esc,
              {{"ask", "Texts overlap!"}, {"table", "Save      Cancel"}}});
}

std::string routename(const ::testing::TestParamInfo<Route>& info) {
    std::string n;
    for (char c : info.param.button) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(EveryButton, TourRoute, ::testing::ValuesIn(routes()), routename);
INSTANTIATE_TEST_SUITE_P(EveryRow, TourRoute, ::testing::ValuesIn(rowroutes()), routename);

// Every route one after another in one run of the program, and one Save at the end.
TEST_F(Tour, EveryButtonInOneRun) {
    std::string input;
    std::vector<Route> all = routes();
    for (size_t i = 0; i < all.size(); ++i) input += routeinput(all[i], std::to_string(i) + "-");
    try {
        tour(input);
    } catch (const InputExhausted&) {
        ADD_FAILURE() << "still waiting when the input ran out";
    }
    for (size_t i = 0; i < all.size(); ++i) checkroute(all[i], std::to_string(i) + "-");
    EXPECT_EQ(diffs(readbytes(images + "saved.gb"), loaded), "");
}

// The full image's layers: the only bytes two fixtures give different values
// are each character's small-picture/meat-level byte (spidmlpos) and large
// picture id (lpidpos), which the characters fixture and the meat fixture
// both fill; the characters' values are kept.
TEST_F(Tour, FullImageKeepsTheCharactersTables) {
    const long first[2] = {qv::g.spidmlpos, qv::g.lpidpos};
    for (const LayerClash& c : clashes) {
        EXPECT_EQ(c.kept + "/" + c.dropped, "characters/meat") << clashlines({c});
        bool inside = false;
        for (long f : first) inside |= c.first >= f && c.last <= f + qv::g.charmax;
        EXPECT_TRUE(inside) << clashlines({c});
    }
    EXPECT_FALSE(clashes.empty());
}

}   // namespace
