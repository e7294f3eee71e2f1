// The program-wide values: one set of named values that every screen reads.
// Those with built-in values (settings and format keys, colour roles, layout
// values) come from values.def; the run-time state follows them here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

using ColourMap = std::vector<int>;

enum class KeyKind { Number, Switch, SwitchAll, Scale, Byte, Offset, Ranged, Given, Text, Path, FileName, Block };

// The last offset of the largest cartridge: every position, address and size
// a format key gives lies in 0..maxromoffset.
constexpr int maxromoffset = 0x7FFFFF;

struct Globals {
#define QV_KEY(file, kind, name, builtin) int name = 0;
#define QV_RANGED(file, name, builtin, lo, hi) int name = 0;
#define QV_GIVEN(file, name, builtin, flag) int name = 0;
#define QV_GIVEN2(file, name, builtin, flag, either) int name = 0;
#define QV_TEXT(file, kind, name, builtin) std::string name;
#define QV_ALIAS(file, key, name)
#define QV_BLOCK(file, name)
#define QV_VALUE(name, builtin) int name = 0;
#define QV_MAP(name, ...) ColourMap name;
#define QV_SCHEMEROW(row, ...)
#include "frame/values.def"
#undef QV_KEY
#undef QV_RANGED
#undef QV_GIVEN
#undef QV_GIVEN2
#undef QV_TEXT
#undef QV_ALIAS
#undef QV_BLOCK
#undef QV_VALUE
#undef QV_MAP
#undef QV_SCHEMEROW

    // Tables with built-in values.
    std::array<uint8_t, 256> fontmatrix{};   // RuneKind of each game text byte
    std::array<uint8_t, 128> keytable{};     // typed key code -> game text byte
    std::vector<ColourMap> schemepalettes;   // 8 rows of room colouring
    std::vector<std::string> roomnames;      // 0..roommax once the format file was read

    // Start-up.
    int initdone = 0;
    int standalone = 0;
    std::string programdir;
    std::string settingsfile;
    int configfailed = 0;
    int tempcreated = 0;   // this run copied an image into the working copy
    int tempnamefree = 1;  // 0: no free working-copy name was found at start-up

    // Window messages and cursor.
    int keydownmessage = 0, keyupmessage = 0, redrawmessage = 0, closemessage = 0, mousemessage = 0;
    int handcursor = 0;

    // Window and grids.
    int mainwindow = 0;
    int windowgrid = 0, displaygrid = 0, canvasgrid = 0, stripgrid = 0, glyphcachegrid = 0;
    int logicalwidth = 0, logicalheight = 0;
    int windowwidth = 0, windowheight = 0;
    int largewindowwidth = 0, largewindowheight = 0;
    // The large map window, while it is open: its window, its own grid (window
    // size), the 568 x 424 display and canvas images, their logical size and
    // the 1:1 switch.
    int largewindow = 0, largewindowgrid = 0, largedisplaygrid = 0, largecanvasgrid = 0;
    int largelogicalwidth = 0, largelogicalheight = 0;
    int largeunscaled = 0;

    // Image state.
    std::string currentfile;
    std::string graphicsfile;
    int editedflag = 0;
    int checksumgood = 0;
    int glyphcachevalid = 0;

    // Input state.
    int keystate = 0;
    int clickgrid = 0, clickx = 0, clicky = 0;
    int quitflag = 0;
    int largeclosedflag = 0;
    int presswindow = 0, pressx = 0, pressy = 0, pressflag = 0;

    // The UI font and the hand cursor's tiles.
    std::array<uint8_t, 2048> uifont{};
    std::array<uint8_t, 64> handtile{};
};

extern Globals g;

// A key of the settings or format file, as the table declares it.
struct KeyEntry {
    const char* key;
    char file;         // 'S' settings file, 'F' format file
    KeyKind kind;
    int Globals::*number;          // for numeric kinds
    std::string Globals::*text;    // for text kinds
    int Globals::*given;           // the given flag of Given keys
    int lo, hi;                    // the numbers the key accepts (numeric kinds)
    int Globals::*either = nullptr;  // a second flag a Given key sets (one shared by several keys)
};

const std::vector<KeyEntry>& keyentries();
// The numbers a key of a numeric kind accepts (a Ranged key gives its own).
void keyrange(KeyKind kind, int& lo, int& hi);
// The entry of a key of one file, or nullptr.
const KeyEntry* findkey(char file, const std::string& key);

// Zeroes every program-wide value (once per process, as at start-up).
void zerovalues();
// Gives every value of the table its built-in value; path values are put
// after programdir.
void setbuiltins();

}  // namespace qv
