// The text preview by the cells of its display area: lines, breaks, wrap,
// inset, width, scrolling, nested speech texts and the dual-tile kinds.
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "rooms/responses.h"
#include "rooms/textresponses.h"
#include "text/responses.h"
#include "tests/fixtures/dualtiles.h"
#include "tests/fixtures/image.h"
#include "tests/fixtures/names.h"
#include "tests/fixtures/screen.h"
#include "tests/harness.h"
#include "text/gametext.h"
#include "textedit/textpreview.h"
#include "wiring.h"

namespace {

using namespace qv;
using qvtest::sameblock;

// n distinct glyph codes from 0x80 on.
std::string glyphs(int n, int first = 0x80) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char(first + i);
    return s;
}

class TextPreview : public qvtest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        qvtest::putglyphs(img);
        loadimage(img);
    }
    void preview(const std::string& text, int kind, const std::string& input, int fromevent = 0) {
        runscreen(input, [&] {
            previewtext(text, kind, texts, fromevent);
            return 0;
        });
    }
    static int cellx(int col) { return 64 + 8 * col; }
    static int celly(int row) { return 96 + 8 * row; }
    // The display cell at (x, y) shows text tile t from the glyph cache.
    bool tileat(int x, int y, int t) const { return sameblock(g.displaygrid, x, y, g.glyphcachegrid, 8 * (t % 16), 8 * (t / 16)); }
    // Every pixel of the w x h block at (x, y) is shade n.
    bool plain(int x, int y, int n, int w = 8, int h = 8) const {
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
                if (pixel(x + dx, y + dy) != colour(gameshade(n))) return false;
        return true;
    }
    // Where each byte of glyphs(n) is expected: column and layout row.
    struct Place {
        int col, row;
    };
    void expectglyphs(const std::vector<Place>& places, const std::string& what, int first = 0x80) {
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_TRUE(tileat(cellx(places[i].col), celly(places[i].row), first + int(i)))
                << what << ": glyph " << i << " at column " << places[i].col << " row " << places[i].row;
    }
    // Every pixel of the display area: the glyphs of glyphs(n) at their places
    // over the text block of width (shade 0) in the shade 1 area, nothing else.
    void expectarea(const std::vector<Place>& places, int width, const std::string& what, int first = 0x80) const {
        const int margin = (20 - width) / 2;
        int wrong = 0;
        for (int y = 88; y <= 239; ++y)
            for (int x = 64; x <= 223; ++x) {
                const int col = (x - 64) / 8;
                platform::Colour want = colour(gameshade(col >= margin && col < margin + width ? 0 : 1));
                for (size_t i = 0; i < places.size(); ++i) {
                    const int gx = cellx(places[i].col), gy = celly(places[i].row);
                    if (x >= gx && x < gx + 8 && y >= gy && y < gy + 8) {
                        const int t = first + int(i);
                        want = platform::getPoint(g.glyphcachegrid, 8 * (t % 16) + x - gx, 8 * (t / 16) + y - gy);
                    }
                }
                if (pixel(x, y) != want && ++wrong == 1) ADD_FAILURE() << what << ": pixel " << x << "," << y;
            }
    }
    bool downbutton() const { return qvtest::showsbox(qvtest::shown(), g.downglyph, 140, 240, g.scrollcolour, g.scrollarrowcolour); }
    bool upbutton() const { return qvtest::showsbox(qvtest::shown(), g.upglyph, 140, 80, g.scrollcolour, g.scrollarrowcolour); }
    bool label(const std::string& s, int col, int row) const {
        platform::GridData d = qvtest::shown();
        for (size_t i = 0; i < s.size(); ++i) {
            // The label glyph's set pixels in the field text colour over the text block.
            const int x = cellx(col + int(i)), y = celly(row);
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c) {
                    const bool set = (g.uifont[size_t(uint8_t(s[i])) * 8 + size_t(r)] >> (7 - c)) & 1;
                    if (d.at(x + c, y + r) != (set ? colour(g.fieldtextcolour) : colour(gameshade(0)))) return false;
                }
        }
        return true;
    }

    qvtest::TestImage img;
    TextTable texts;
};

TEST_F(TextPreview, LinesWrapAndInsetPlaceTheGlyphs) {
    struct Case {
        const char* what;
        std::string text;
        int kind;
        const char* input;
        std::vector<Place> places;
        int width = 18;      // the text block shown
        bool whole = true;   // the glyphs are all the display area shows
    };
    std::vector<Place> nowrap, wrapped, inset;
    for (int i = 0; i < 25; ++i) {
        nowrap.push_back(i < 19 ? Place{1 + i, 0} : Place{i - 19, 1});
        wrapped.push_back(i < 18 ? Place{1 + i, 0} : Place{1 + i - 18, 2});
    }
    for (int i = 0; i < 20; ++i) inset.push_back(i < 15 ? Place{4 + i, 0} : Place{1 + i - 15, 2});
    const Case cases[] = {
        {"a line break", "\x80\x0D\x81", 1, "key Esc", {{1, 0}, {1, 2}}},
        {"wrap off", glyphs(25), 0, "key Esc", nowrap},
        {"wrap on", glyphs(25), 1, "key Esc", wrapped},
        {"wrap switched on", glyphs(25), 0, "key X\nkey Esc", wrapped},
        {"wrap switched off", glyphs(25), 1, "click 200 50\nkey Esc", nowrap},
        {"inset 3, then the wrap at the width", glyphs(20), 1, "key C\ntype 3\nkey Enter\nkey Esc", inset},
        {"inset only on the first line", std::string("\x80\x0D\x81"), 1, "click 200 64\ntype 3\nkey Enter\nkey Esc",
         {{4, 0}, {1, 2}}},
        {"0x0A one row, 0x3B four", "\x80\x0A\x81\x3B\x82", 1, "key Esc", {{1, 0}, {1, 1}, {1, 5}}},
        {"width 20: margin 0", glyphs(3), 1, "key Z\ntype 20\nkey Enter\nkey Esc", {{0, 0}, {1, 0}, {2, 0}}, 20},
        {"width 1: margin 9, wrap after each glyph", glyphs(3), 1, "click 200 32\ntype 1\nkey Enter\nkey Esc",
         {{9, 0}, {9, 2}, {9, 4}}, 1},
        {"width 1 without wrap", glyphs(3), 0, "key Z\ntype 1\nkey Enter\nkey Esc", {{9, 0}, {10, 0}, {11, 0}}, 1},
        {"a window break", std::string("\x80\x14\x81\x01\x05\x00\x82", 7), 1, "key Esc", {{1, 0}, {1, 4}, {1, 8}}, 18, false},
        {"controls without width", "\x80\x02\x01\x02\x11\x03\x04\x12\x05\x06\x16\x07\x81", 1, "key Esc",
         {{1, 0}, {2, 0}}},
        // The settings refuse values outside their ranges and cancelled entries.
        {"width 21, 0 and a cancel", glyphs(2), 1,
         "key Z\ntype 21\nkey Enter\nkey Z\ntype 0\nkey Enter\nkey Z\ntype 5\nkey Esc\nkey Esc", {{1, 0}, {2, 0}}},
        {"inset 20 and a cancel", glyphs(2), 1, "key C\ntype 20\nkey Enter\nkey C\ntype 4\nkey Esc\nkey Esc",
         {{1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        preview(c.text, c.kind, c.input);
        expectglyphs(c.places, c.what);
        if (c.whole) expectarea(c.places, c.width, c.what);
    }
}

TEST_F(TextPreview, SettingsShowInTheirFields) {
    preview(glyphs(2), 1, "key Z\ntype 7\nkey Enter\nkey X\nkey C\ntype 12\nkey Enter\nkey Esc");
    platform::GridData d = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(d, " 7", 200, 32, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(d, "off", 192, 48, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(d, "12", 200, 64, g.fieldtextcolour));
    // Width 7: margin 6, the text block columns 6..12 white, the rest of the area shade 1.
    EXPECT_TRUE(plain(cellx(5), 88, 1, 8, 8));
    EXPECT_TRUE(plain(cellx(6), 88, 0, 56, 8));
    EXPECT_TRUE(plain(cellx(13), 88, 1, 8, 8));
    preview(glyphs(2), 0, "key Esc");
    d = qvtest::shown();
    EXPECT_TRUE(qvtest::showstext(d, "18", 200, 32, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(d, "off", 192, 48, g.fieldtextcolour));
    EXPECT_TRUE(qvtest::showstext(d, " 0", 200, 64, g.fieldtextcolour));
}

TEST_F(TextPreview, ScrollsByLinesUntilTheEndShows) {
    std::string ten, nine;
    for (int i = 0; i < 10; ++i) ten += std::string(1, char(0x80 + i)) + (i < 9 ? "\x0D" : "");
    for (int i = 0; i < 9; ++i) nine += std::string(1, char(0x80 + i)) + "\x0D";
    preview(ten, 1, "key Esc");
    EXPECT_TRUE(downbutton());
    EXPECT_FALSE(upbutton());
    EXPECT_TRUE(tileat(cellx(1), celly(0), 0x80));
    // Up at the top changes nothing; Down shows the tenth line and the end.
    preview(ten, 1, "key Up\nkey Down\nkey Esc");
    EXPECT_FALSE(downbutton());
    EXPECT_TRUE(upbutton());
    EXPECT_TRUE(tileat(cellx(1), celly(0), 0x81));
    EXPECT_TRUE(tileat(cellx(1), celly(16), 0x89));
    // Past the end Down does nothing; the strips scroll like the keys.
    preview(ten, 1, "key Down\nkey Down\nkey Esc");
    EXPECT_TRUE(tileat(cellx(1), celly(0), 0x81));
    preview(ten, 1, "click 100 244\nclick 100 84\nkey Esc");
    EXPECT_TRUE(tileat(cellx(1), celly(0), 0x80));
    EXPECT_TRUE(downbutton());
    // A ninth line ended by 0x0D keeps the button until scrolled.
    preview(nine, 1, "key Esc");
    EXPECT_TRUE(downbutton());
    preview(nine, 1, "key Down\nkey Esc");
    EXPECT_FALSE(downbutton());
    // Nine lines without the last break end within the view.
    preview(nine.substr(0, nine.size() - 1), 1, "key Esc");
    EXPECT_FALSE(downbutton());
    // A setting change goes back to the top.
    preview(ten, 1, "key Down\nkey X\nkey Esc");
    EXPECT_TRUE(tileat(cellx(1), celly(0), 0x80));
}

TEST_F(TextPreview, NestedSpeechTextsShowInPlace) {
    texts = {"\xA0", "\xA1\xA2", std::string("\x90\x91\x01\x09\x00\x92", 6)};
    struct Case {
        const char* what;
        std::string text;
        std::vector<Place> glyphs;   // of the bytes in wanted, in order
        std::string wanted;
        std::string label;
        int labelcol;
    };
    const Case cases[] = {
        {"a text of the table", std::string("\x80\x01\x09\x01\x81", 5), {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, "\x80\xA1\xA2\x81", "", 0},
        {"its closing byte resumes the outer text", std::string("\x80\x01\x09\x00\x81", 5), {{1, 0}, {2, 0}, {3, 0}},
         "\x80\xA0\x81", "", 0},
        {"a citation inside it is a label", std::string("\x80\x01\x09\x02\x81", 5),
         {{1, 0}, {2, 0}, {3, 0}, {10, 0}, {11, 0}}, "\x80\x90\x91\x92\x81", "010900", 4},
        {"an id past the table", std::string("\x80\x01\x09\x03\x81", 5), {{1, 0}, {8, 0}}, "\x80\x81", "010903", 2},
        {"the last id a byte holds", std::string("\x80\x01\x09\xFF\x81", 5), {{1, 0}, {8, 0}}, "\x80\x81", "0109FF", 2},
        {"0x19 and its operand", std::string("\x80\x19\xAB\x81", 4), {{1, 0}, {6, 0}}, "\x80\x81", "19AB", 2},
        // A missing operand reads as the code byte itself: 0x01 cites text 1.
        {"operands cut off by the end", std::string("\x80\x01\x09", 3), {{1, 0}, {2, 0}, {3, 0}}, "\x80\xA1\xA2", "", 0},
    };
    for (const Case& c : cases) {
        preview(c.text, 1, "key Esc");
        for (size_t i = 0; i < c.glyphs.size(); ++i)
            EXPECT_TRUE(tileat(cellx(c.glyphs[i].col), celly(c.glyphs[i].row), uint8_t(c.wanted[i]))) << c.what << " " << i;
        if (!c.label.empty()) {
            EXPECT_TRUE(label(c.label, c.labelcol, 0)) << c.what;
        }
        EXPECT_FALSE(downbutton()) << c.what;
    }
}

TEST_F(TextPreview, PlaceholdersAndTextTiles) {
    // 0x20 and 0x21 show a text tile, 0x23 four shaded squares, 0x22 a tall block over two cells.
    preview(std::string("\x20\x01\x21\x05\x02\x23\x00\x80\x22\x00\x81", 11), 1, "key Esc");
    EXPECT_TRUE(tileat(cellx(1), celly(0), 0x81));
    EXPECT_TRUE(tileat(cellx(2), celly(0), 0x82));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(plain(cellx(3 + i) + 1, celly(0) + 1, 2, 7, 7)) << i;
        EXPECT_TRUE(plain(cellx(3 + i), celly(0), 0, 8, 1)) << i;
    }
    EXPECT_TRUE(tileat(cellx(7), celly(0), 0x80));
    EXPECT_TRUE(plain(cellx(8) + 1, celly(0) - 7, 2, 15, 15));
    EXPECT_TRUE(tileat(cellx(10), celly(0), 0x81));
}

TEST_F(TextPreview, FromTheEventEditorKLeaves) {
    // K with fromevent set ends the preview; without it K opens the event
    // editor, whose Esc comes back here.
    preview(glyphs(2), 1, "key K", 1);
    preview(glyphs(2), 1, "key K\nkey Esc\nkey Enter");
    preview(glyphs(2), 1, "click 100 40");
    preview(glyphs(2), 1, "close");
}

// The dual-tile kinds are the font matrix letters "1" and "2": their codes take
// two cells with their pair's tiles, while "f" codes (the numeric kind 2) and
// "n" codes take one.
class TextPreviewDualTiles : public TextPreview {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_EQ(qvtest::readdualtileformat(dir), 0);
        qvtest::putdualtileglyphs(img);
        loadimage(img);
    }
};

TEST_F(TextPreviewDualTiles, DualTileCodesTakeTwoCells) {
    preview("\x51\x70\xC2\x80\x41\x81", 0, "key Esc");
    EXPECT_TRUE(tileat(cellx(1), celly(0), 0x90));
    EXPECT_TRUE(tileat(cellx(2), celly(0), 0x91));
    EXPECT_TRUE(tileat(cellx(3), celly(0), 0x70));
    EXPECT_TRUE(tileat(cellx(4), celly(0), 0x92));
    EXPECT_TRUE(tileat(cellx(5), celly(0), 0x93));
    EXPECT_TRUE(tileat(cellx(6), celly(0), 0x80));
    EXPECT_TRUE(tileat(cellx(8), celly(0), 0x81));
    // A pair split by the wrap: its second tile starts the next line.
    preview(glyphs(17) + "\x51", 1, "key Esc");
    EXPECT_TRUE(tileat(cellx(18), celly(0), 0x90));
    EXPECT_TRUE(tileat(cellx(1), celly(2), 0x91));
    // 0x32 and 0x35 take one cell with their label glyph even where the font
    // matrix gives them a dual-tile kind.
    g.fontmatrix[0x32] = uint8_t(g.kinddte1);
    g.fontmatrix[0x35] = uint8_t(g.kinddte2);
    preview(std::string("\x32\x10\x35\x01\x02\x80", 6), 1, "key Esc");
    EXPECT_TRUE(tileat(cellx(3), celly(0), 0x80));
}

}  // namespace

namespace {

// The preview of a speech response, through the response screens' hook as the
// program wires it.
class SpeechResponsePreview : public TextPreview {
protected:
    void SetUp() override {
        TextPreview::SetUp();
        wirescreens();
        texts = {"\x90", "\x80\x81\x0D\x82", "\x91"};
    }
    void TearDown() override {
        texteditors() = TextEditors{};
        TextPreview::TearDown();
    }
    void respond(int a, int b, const std::string& input) {
        runscreen(input, [&] {
            previewresponse(responsespeech, a, b, 2, -1, rooms, "", texts);
            return 0;
        });
    }
    std::vector<std::string> rooms;
};

TEST_F(SpeechResponsePreview, ShowsTheSpeechText) {
    respond(0x00, 0x01, "key Esc");
    expectglyphs({{1, 0}, {2, 0}, {1, 2}}, "speech text 1");
    EXPECT_TRUE(qvtest::showstext(qvtest::shown(), " on", 192, 48, g.fieldtextcolour));
    EXPECT_FALSE(consolehas("outside"));
}

TEST_F(SpeechResponsePreview, AnIdPastTheTableShowsAnEmptyText) {
    respond(0x01, 0x00, "key Esc");   // text 0x100 of a table of three
    EXPECT_TRUE(console("warning: response preview: bytes indicate textid outside stexts$[]"));
    EXPECT_TRUE(plain(cellx(1), 88, 0, 8 * 18, 152));
    EXPECT_TRUE(plain(cellx(0), 88, 1, 8, 152));
    EXPECT_FALSE(downbutton());
}

}  // namespace
