// The fields of the event control types: what each field of an element shows
// from its operand bytes (missing bytes read as 0), and how a field row and
// the name slot under it are drawn at their places.
#include <array>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "tests/fixtures/bytes.h"
#include "text/codec.h"
#include "text/gametext.h"
#include "text/vocabulary.h"
#include "tests/fixtures/abilities.h"
#include "tests/fixtures/screen.h"
#include "tests/fixtures/shotmarks.h"
#include "tests/harness.h"
#include "textedit/elementeditor.h"
#include "textedit/elementfields.h"
#include "textedit/eventelements.h"

namespace {

using namespace qv;
using qvtest::bytes;
using qvtest::showsglyph;
using qvtest::showstext;

class ElementFieldsTest : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putabilities(img);
        loadimage(img);
        predrawfont();
        platform::clearGrid(g.displaygrid, palettecolour(g.backgroundcolour));
    }
    platform::GridData drawn() const { return *platform::gridData(g.displaygrid); }
    qvtest::TestImage img;
};

// The slot rows of a box whose top is 64: slot k's text line.
int sloty(int k) { return 64 + 8 + 16 * k; }

struct Shown {
    int kind;
    std::string value;
};

struct Case {
    std::string name;
    std::string text;   // the element at offset 0, as much of it as the text holds
    int type;
    std::vector<Shown> fields;
    int param;   // the display parameter after the fields, 0 none
    int preview;
};

// One row per behaviour of the table: the values come from the operand bits
// of the field, the untouched bits of the same byte do not show.
const std::vector<Case> cases = {
    {"move npc", bytes({0x01, 0x0E, 0x4A}), 15, {{0x8E, "0"}, {0x8F, "west"}, {0x90, "10"}}, 0, 6},
    {"move npc, steps past 15", bytes({0x01, 0x0E, 0x7A}), 15, {{0x8E, "0"}, {0x8F, "west"}, {0x90, "10"}}, 0, 6},
    {"move npc 3 north", bytes({0x01, 0x3E, 0xC3}), 15, {{0x8E, "3"}, {0x8F, "north"}, {0x90, " 3"}}, 0, 6},
    {"move pc", bytes({0x01, 0xFE, 0x85}), 16, {{0x8F, "south"}, {0x90, " 5"}}, 0, 0},
    {"acquire item", bytes({0x01, 0x0A, 0x20}), 11, {{0x89, "20"}}, 1, 0},
    {"item test", bytes({0x11, 0x23, 0x05}), 40, {{0x89, "05"}}, 1, 0},
    {"heal/hurt", bytes({0x11, 0x1F, 0xFF}), 39, {{0x95, "ABCD"}, {0x96, "-1"}}, 0, 0},
    {"heal/hurt some", bytes({0x11, 0x15, 0x7F}), 39, {{0x95, "A-C-"}, {0x96, "+127"}}, 0, 0},
    {"hurt most", bytes({0x11, 0x1A, 0x80}), 39, {{0x95, "-B-D"}, {0x96, "-128"}}, 0, 0},
    {"special action", bytes({0x01, 0x0F, 0x02}), 17, {{0x91, "02"}}, 2, 0},
    {"start new text", bytes({0x01, 0xF1, 0x2C}), 4, {{0x82, "12C"}}, 0, 1},
    {"flow to new text", bytes({0x12, 0x01, 0xFF}), 43, {{0x82, "1FF"}}, 0, 1},
    {"warp to exit", bytes({0x01, 0x06, 0xFE}), 6, {{0x84, "1FE"}}, 0, 3},
    {"open shop", bytes({0x02, 0x04, 0x0B}), 20, {{0x83, "0B"}}, 0, 7},
    {"play sound", bytes({0x01, 0x07, 0x85}), 8, {{0x85, "sfx"}, {0x86, "05"}}, 0, 8},
    {"play sound, kind 3", bytes({0x01, 0x07, 0xFF}), 8, {{0x85, "???"}, {0x86, "3F"}}, 0, 8},
    {"start fight", bytes({0x01, 0x08, 0x93}), 9, {{0x87, "93"}}, 0, 9},
    {"cite another text", bytes({0x01, 0x09, 0x7E}), 10, {{0x88, "07E"}}, 0, 2},
    {"move vehicle", bytes({0x01, 0x7B, 0xBF}), 12, {{0x8A, "glider"}, {0x8B, "057"}, {0x8C, "3F"}}, 0, 4},
    {"get vehicle", bytes({0x02, 0x0C, 0x21}), 28, {{0x8A, "? none"}, {0xA1, "21"}}, 0, 0},
    {"local exit", bytes({0x01, 0x0D, 0x44}), 14, {{0x8D, "44"}}, 0, 5},
    {"flag test", bytes({0x11, 0x0C, 0x5A}), 38, {{0x92, "C"}, {0x93, "5"}, {0x94, "A"}}, 0, 0},
    {"set flag", bytes({0x11, 0x30, 0x25}), 41, {{0x97, "2"}, {0x98, "5"}}, 0, 0},
    {"pause", bytes({0x16, 0xC8}), 47, {{0x99, "200"}}, 0, 0},
    {"party name", bytes({0x19, 0x03}), 48, {{0x9A, "03"}}, 0, 0},
    {"list id", bytes({0x3C, 0x4D}), 78, {{0x9D, "4D"}}, 0, 0},
    {"crystal subtile", bytes({0x35, 0x0E, 0x91}), 71, {{0x9E, "0E"}, {0x9F, ""}}, 0, 0},
    {"meat monster name", bytes({0x38, 0xE1}), 74, {{0xA0, "E1"}}, 0, 0},
    {"unknown 01", bytes({0x01, 0x32, 0x10}), 3, {{0x80, "32"}, {0x81, "10"}}, 0, 0},
    {"rescan npcs", bytes({0x1A}), 49, {}, 0, 10},
    {"end of text", bytes({0x00}), 2, {}, 0, 0},
    {"warp back", bytes({0x01, 0x06, 0xFF}), 7, {}, 0, 0},
    // Cut short by the end of the text: the missing bytes read as 0.
    {"heal/hurt cut short", bytes({0x11, 0x1F}), 39, {{0x95, "ABCD"}, {0x96, "+0"}}, 0, 0},
    {"move npc cut short", bytes({0x01}), 15, {{0x8E, "0"}, {0x8F, "east"}, {0x90, " 0"}}, 0, 6},
};

// The shown values of every case, from the operand bytes as the element editor
// reads them, and the field list of the type.
TEST_F(ElementFieldsTest, ShownValues) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text.size() == size_t(1 + ctrlargs((unsigned char)c.text[0], 0))) {
            EXPECT_EQ(controltype(c.text, 0), c.type);
        }
        ElementFields f = elementfields(c.type);
        ASSERT_EQ(f.count, int(c.fields.size()));
        EXPECT_EQ(f.preview, c.preview);
        int a = elementoperand(c.text, 0, 1), b = elementoperand(c.text, 0, 2);
        for (size_t k = 0; k < c.fields.size(); ++k) {
            EXPECT_EQ(f.slots[k], c.fields[k].kind);
            EXPECT_EQ(fieldshown(c.fields[k].kind, a, b), c.fields[k].value);
        }
        for (size_t k = c.fields.size(); k < 3; ++k) EXPECT_EQ(f.slots[k], k == c.fields.size() ? c.param : 0);
    }
}

// Each field row as the box draws it: the label (one line, or two around the
// text line), the box of the field's width in detailcolour and the value in
// notetextcolour at x 200; the Steps mark only when bits 5-4 are set.
TEST_F(ElementFieldsTest, FieldRowsDrawn) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::clearGrid(g.displaygrid, palettecolour(g.backgroundcolour));
        int a = elementoperand(c.text, 0, 1), b = elementoperand(c.text, 0, 2);
        for (size_t k = 0; k < c.fields.size(); ++k) {
            int kind = c.fields[k].kind, y = sloty(int(k) + 1);
            drawelementfield(g.displaygrid, kind, a, b, y, 0);
            platform::GridData s = drawn();
            FieldLabel label = fieldlabel(kind);
            if (*label.second != 0) {
                EXPECT_TRUE(showstext(s, label.first, 144, y - 4, g.notetextcolour));
                EXPECT_TRUE(showstext(s, label.second, 144, y + 4, g.notetextcolour));
            } else {
                EXPECT_TRUE(showstext(s, label.first, 144, y, g.notetextcolour));
            }
            int width = fieldboxwidth(kind);
            if (width == 0) continue;
            EXPECT_EQ(s.at(192, y - 2), colour(g.detailcolour));
            EXPECT_EQ(s.at(192 + width - 1, y + 9), colour(g.detailcolour));
            EXPECT_NE(s.at(192 + width, y + 9), colour(g.detailcolour));
            EXPECT_NE(s.at(192, y + 10), colour(g.detailcolour));
            EXPECT_TRUE(showstext(s, c.fields[k].value, 200, y, g.notetextcolour));
            if (kind == 0x90) {
                EXPECT_EQ(showsglyph(s, '?', 216, y, g.warningcolour), (b & 0x30) != 0);
            }
        }
    }
}

// The field list and preview kind of every one of the 79 control types, by
// groups of types that share them.
TEST(ElementFieldTable, EveryType) {
    struct Row {
        std::vector<int> types;
        std::array<int, 3> slots;
        int preview;
    };
    const std::vector<Row> rows = {
        {{0, 1, 2, 7, 22, 33, 34, 35, 36, 44, 45, 46, 77}, {0, 0, 0}, 0},
        {{54, 63, 64, 65, 66, 67, 69, 70, 73, 75}, {0, 0, 0}, 0},
        {{3, 18, 37}, {0x80, 0x81, 0}, 0},
        {{4, 19, 43}, {0x82, 0, 0}, 1},
        {{5, 20}, {0x83, 0, 0}, 7},
        {{6, 21}, {0x84, 0, 0}, 3},
        {{8, 23}, {0x85, 0x86, 0}, 8},
        {{9, 24}, {0x87, 0, 0}, 9},
        {{10, 25}, {0x88, 0, 0}, 2},
        {{11, 26, 40}, {0x89, 1, 0}, 0},
        {{12, 27}, {0x8A, 0x8B, 0x8C}, 4},
        {{13, 28}, {0x8A, 0xA1, 0}, 0},
        {{14, 29}, {0x8D, 0, 0}, 5},
        {{15, 30}, {0x8E, 0x8F, 0x90}, 6},
        {{16, 31}, {0x8F, 0x90, 0}, 0},
        {{17, 32}, {0x91, 2, 0}, 0},
        {{38}, {0x92, 0x93, 0x94}, 0},
        {{39}, {0x95, 0x96, 0}, 0},
        {{41, 42}, {0x97, 0x98, 0}, 0},
        {{47}, {0x99, 0, 0}, 0},
        {{48, 53, 55, 57, 60, 61, 62}, {0x9A, 0, 0}, 0},
        {{49}, {0, 0, 0}, 10},
        {{50}, {0x9B, 0, 0}, 0},
        {{51}, {0x9C, 0x9A, 0}, 0},
        {{52, 56, 58, 59, 68, 72, 78}, {0x9D, 0, 0}, 0},
        {{71}, {0x9E, 0x9F, 0}, 0},
        {{74, 76}, {0xA0, 0, 0}, 0},
    };
    std::vector<int> seen(79, 0);
    for (const Row& r : rows)
        for (int type : r.types) {
            SCOPED_TRACE(type);
            ++seen[size_t(type)];
            ElementFields f = elementfields(type);
            EXPECT_EQ(f.slots, r.slots);
            int count = 0;
            for (int s : r.slots) count += s >= 0x80;
            EXPECT_EQ(f.count, count);
            EXPECT_EQ(f.preview, r.preview);
        }
    for (int type = 0; type < 79; ++type) EXPECT_EQ(seen[size_t(type)], 1) << type;
}

// The label and box width of each of the 34 field kinds.
TEST_F(ElementFieldsTest, LabelsAndWidths) {
    struct Row {
        int kind;
        std::string first, second;
        int width;
    };
    const std::vector<Row> rows = {
        {0x80, "Byte1", "", 32},  {0x82, "Text", "", 40},     {0x84, "Exit", "", 40},   {0x85, "Sub  ", " type", 64},
        {0x8A, "Sub  ", " type", 64}, {0x8C, "Under", " tile", 32}, {0x8D, "Local", "   ID", 32},
        {0x8E, "NPC  ", "   ID", 24}, {0x8F, "Dir.", "", 64},  {0x90, "Steps", "", 32}, {0x91, "Sub  ", " type", 32},
        {0x95, "Party", "", 48},  {0x96, "HP", "", 48},       {0x99, "Time", "", 40},   {0x9A, "Party", "   ID", 32},
        {0x9B, "Tile", "", 0},    {0x9D, "List ", "   ID", 32}, {0x9E, "Crys.", "   ID", 32}, {0xA0, "Byte1", "", 32},
        {0xA1, "Under", " tile", 32},
        {0x81, "Byte2", "", 32},  {0x83, "Shop", "", 32},     {0x86, "ID", "", 32},     {0x87, "Fight", "", 32},
        {0x88, "Text", "", 40},   {0x89, "Abil", "", 32},     {0x8B, "Exit", "", 40},   {0x92, "Flag", "", 24},
        {0x93, "Min", "", 24},    {0x94, "Max", "", 24},      {0x97, "Flag", "", 24},   {0x98, "Value", "", 24},
        {0x9C, "Tile", "", 0},    {0x9F, "Tile", "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        FieldLabel l = fieldlabel(r.kind);
        EXPECT_EQ(std::string(l.first), r.first);
        EXPECT_EQ(std::string(l.second), r.second);
        EXPECT_EQ(fieldboxwidth(r.kind), r.width);
    }
}

// The three tile kinds draw the text tile of the operand XOR 0x80 from the
// image at x 200, with no box.
TEST_F(ElementFieldsTest, TileKindsShowTheGameTile) {
    struct Row {
        int kind, a, b, tile;
    };
    for (Row r : std::vector<Row>{{0x9B, 0x41, 0x00, 0xC1}, {0x9C, 0x00, 0xE3, 0x63}, {0x9F, 0x0E, 0x91, 0x11}}) {
        SCOPED_TRACE(r.kind);
        platform::clearGrid(g.displaygrid, palettecolour(g.backgroundcolour));
        drawelementfield(g.displaygrid, r.kind, r.a, r.b, 96, 1);
        int ref = platform::createGrid(288, 288);
        platform::clearGrid(ref, palettecolour(g.backgroundcolour));
        copymode(ref, r.tile, 200, 96, 0);
        EXPECT_TRUE(qvtest::sameblock(g.displaygrid, 184, 90, ref, 184, 90, 64, 20));
        EXPECT_EQ(platform::getPoint(g.displaygrid, 192, 94), colour(g.backgroundcolour));
        platform::destroyGrid(ref);
    }
}

// The slot after "acquire item": a box in shade 0 with the connector up to the
// Abil field and the item's name; after "special action": a box in
// detailcolour with the action's name at x - 44.
TEST_F(ElementFieldsTest, NameSlots) {
    const int x = 192, y = sloty(2);
    drawfieldparam(g.displaygrid, 1, 0x20, x, y);
    int ref = platform::createGrid(288, 288);
    platform::clearGrid(ref, palettecolour(gameshade(0)));
    drawabilityname(ref, 0x20, x + 4, y + 8, 0, 0);
    EXPECT_TRUE(qvtest::sameblock(g.displaygrid, x, y, ref, x, y, 64, 18));
    platform::destroyGrid(ref);
    platform::GridData s = drawn();
    EXPECT_EQ(s.at(x + 12, y - 1), colour(g.connectorcolour));
    EXPECT_EQ(s.at(x + 12, y - 6), colour(g.connectorcolour));
    EXPECT_EQ(s.at(x + 12, y - 7), colour(g.backgroundcolour));
    EXPECT_EQ(s.at(x + 64, y), colour(g.backgroundcolour));

    struct Row {
        int b;
        std::string name;
    };
    for (Row r : std::vector<Row>{{0, "screen flash"}, {2, "do nothing"}, {6, "end of game"}, {7, "? (unknown)"}}) {
        SCOPED_TRACE(r.name);
        platform::clearGrid(g.displaygrid, palettecolour(g.backgroundcolour));
        drawfieldparam(g.displaygrid, 2, r.b, x, y);
        s = drawn();
        EXPECT_TRUE(showstext(s, r.name, x - 44, y, g.notetextcolour));
        EXPECT_EQ(s.at(x - 48, y - 2), colour(g.detailcolour));
        EXPECT_EQ(s.at(x + 63, y + 9), colour(g.detailcolour));
        EXPECT_EQ(s.at(x + 12, y - 3), colour(g.connectorcolour));
        EXPECT_EQ(s.at(x + 12, y - 6), colour(g.connectorcolour));
    }
}

// Opened in the element box, "acquire item" 01 0A 20 shows the item's name
// in the slot under its Abil field, and "special action" the action's name.
TEST_F(ElementFieldsTest, NamesUnderTheFieldInTheBox) {
    const int top = 64, x = 192, y = sloty(2);
    auto open = [&](const std::string& element) {
        std::string text = element + '\0';
        const std::string before = text;
        TextTable texts;
        std::vector<std::string> rooms;
        std::string input = "SHOT\nkey Esc\n";
        qvtest::placeshot(input, "SHOT", dir.file("box.bmp"));
        runscreen(input, [&] {
            editelement(text, 0, 0, texts, -1, rooms, std::string(), splitelements(text, 0, 0), 0, top);
            return 0;
        });
        EXPECT_EQ(text, before);
        return qvtest::readshot(dir.file("box.bmp"));
    };
    platform::GridData s = open(bytes({0x01, 0x0A, 0x20}));
    EXPECT_TRUE(showstext(s, "20", 200, sloty(1), g.notetextcolour));
    int ref = platform::createGrid(288, 288);
    platform::clearGrid(ref, palettecolour(gameshade(0)));
    drawabilityname(ref, 0x20, x + 4, y + 8, 0, 0);
    bool same = true;
    for (int py = y; py <= y + 17; ++py)
        for (int px = x; px <= x + 63; ++px)
            if (s.at(px, py) != platform::getPoint(ref, px, py)) same = false;
    EXPECT_TRUE(same);
    platform::destroyGrid(ref);
    EXPECT_EQ(s.at(x + 12, y - 6), colour(g.connectorcolour));

    s = open(bytes({0x01, 0x0F, 0x02}));
    EXPECT_TRUE(showstext(s, "02", 200, sloty(1), g.notetextcolour));
    EXPECT_TRUE(showstext(s, "do nothing", x - 44, y, g.notetextcolour));
}

}  // namespace
