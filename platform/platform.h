// The program's own small platform layer: in-memory pixel grids, windows,
// window messages, the mouse, the console and a few file-system calls.
//
// Two back ends sit behind this one header: an SDL2 window, and a headless
// one whose windows exist in memory only and whose input comes from a queue
// (filled by a test or by a script file). All drawing is done here, in our own
// code, into grids; the SDL2 back end only uploads a window's grid to the
// screen, so a headless shot of a window equals what the real window shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Colour word: red in bits 31-24, green in 23-16, blue in 15-8, bits 7-0 zero.
using Colour = uint32_t;

inline Colour rgb(int r, int g, int b) {
    return (uint32_t(r & 0xFF) << 24) | (uint32_t(g & 0xFF) << 16) | (uint32_t(b & 0xFF) << 8);
}

// ---------------------------------------------------------------- grids
// A grid is a pixel array addressed by a handle (> 0; 0 is "no grid").
// Every primitive clips to the grid, so callers may draw partly outside it.
struct GridData {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // row-major, width * height
    Colour at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

int createGrid(int width, int height);   // 0 when it cannot be created
void destroyGrid(int grid);
GridData* gridData(int grid);            // nullptr for a handle that names no grid
int gridWidth(int grid);
int gridHeight(int grid);

void clearGrid(int grid, Colour c);
void drawPoint(int grid, int x, int y, Colour c);
Colour getPoint(int grid, int x, int y);  // 0 outside the grid
// Boxes and lines take inclusive corners; corners may come in either order.
void fillBox(int grid, int x1, int y1, int x2, int y2, Colour c);
void drawBox(int grid, int x1, int y1, int x2, int y2, Colour c);  // outline
void drawLine(int grid, int x1, int y1, int x2, int y2, Colour c);
// Copies the rectangle (sx1,sy1)-(sx2,sy2) of src with its top-left at (dx,dy) of dst.
void copyRect(int dst, int dx, int dy, int src, int sx1, int sy1, int sx2, int sy2);
void copyGrid(int dst, int src);   // the whole of src at (0,0) of dst
// Nearest-neighbour copy of the whole of src stretched over the whole of dst.
void copyScaled(int dst, int src);

// Bitmap files, read and written by SDL2 (no display needed).
// A 24-bit bitmap of a grid's pixels, written as writeFileSafely does; false
// when the file cannot be written (an existing file is then as it was).
bool saveBmp(int grid, const std::string& path);
bool saveBmp(const GridData& grid, const std::string& path);
// The bytes of a 24-bit bitmap file of the pixels; empty when SDL2 fails.
std::string bmpBytes(const GridData& grid);
// Reads any bitmap file SDL2 reads (palette, 24- or 32-bit ...) into a
// pixel array of colour words; false for a file that is not a readable
// regular file or not a bitmap.
bool loadBmp(const std::string& path, GridData& out);

// ---------------------------------------------------------------- back ends
enum class Backend { Headless, Sdl };

enum class StartResult { Ok, NoDisplay, Failed };
StartResult start(Backend backend);   // once, before any window is created
void stop();
Backend backend();

// ---------------------------------------------------------------- windows
// The window callback receives the window, the message number and three values.
using WindowCallback = std::function<void(int window, int message, int x, int y, int key)>;

// Creates a window with its own grid of width x height window pixels. 0 on failure.
int createWindow(int x, int y, int width, int height, const std::string& title, WindowCallback cb);
void destroyWindow(int window);
int windowGrid(int window);          // the window's own grid
void setWindowTitle(int window, const std::string& title);
void setWindowPositionAndSize(int window, int x, int y, int width, int height);
void windowPosition(int window, int& x, int& y);
void displayWindow(int window);
void hideWindow(int window);
// Shows the window's grid on the screen (SDL2); nothing to do headless.
void presentWindow(int window);
bool windowExists(int window);
bool windowShown(int window);        // shown and not hidden since

// ---------------------------------------------------------------- messages
// Named messages get numbers (the same name always the same number).
int registerMessage(const std::string& name);
int messageNumber(const std::string& name);   // 0 when not registered
void postMessage(int window, int message, int x, int y, int key);
// Delivers the pending messages to their windows' callbacks. mode is passed
// through from the caller; both back ends handle all pending messages.
void processMessages(int mode);
// Blocks until the back end has one input event (the SDL2 back end wakes now
// and then to notice a termination signal), then takes exactly that one event: a key or a close becomes a posted message, a mouse button change
// updates the mouse state (one change per event, so no press is lost).
void waitEvent();
// Takes one input event when one is ready, without blocking (false: none).
bool pollEvent();

// Mouse state: the window under the pointer, the position in its pixels and the
// buttons (bit 24: left button down).
void getMouseInfo(int& window, int& x, int& y, int& state);
// The window that has the focus (0: none). Showing a window gives it the
// focus; hiding or destroying the focused window gives the focus to the most
// recently shown window still visible (when every window is hidden, to the
// one shown last; a window never shown never gets it). Headless, that is all
// there is to it; with SDL2 the user may also select a window, or another
// program's.
int selectedWindow();

// The window's icon: a 32x32 RGBA picture (4 bytes a pixel, row-major).
void setWindowIcon(int window, const std::vector<uint8_t>& rgba32x32);

int registerCursor(const std::string& name, const std::vector<uint8_t>& rgba32x32, int hotx, int hoty);
void setCursor(int cursor);
int currentCursor();

// Program time: a real sleep with SDL2; headless, a virtual clock that a sleep
// advances without waiting.
void sleepMs(int ms);
int64_t nowMs();

// ---------------------------------------------------------------- console
// Console lines are always kept (tests read them); they are printed on
// standard error only while the console is shown.
void consoleLine(const std::string& line);
const std::vector<std::string>& consoleLines();
void clearConsoleLines();
void showConsole();
void hideConsole();
void setConsoleForced(bool on);   // the --console option: always print
bool consoleShown();

// ---------------------------------------------------------------- files
bool fileExists(const std::string& path);
std::string currentDirectory();   // without a trailing "/"
bool deleteFile(const std::string& path);
// The same file on disk (device and inode), whatever the spelling of the paths.
bool sameFile(const std::string& a, const std::string& b);
bool isDirectory(const std::string& path);
// What a path names, from its status with links followed; nothing is opened.
enum class FileKind { Missing, Regular, Directory, Other };   // Other: a pipe, a device, a socket
FileKind fileKind(const std::string& path);
// The one check before any read of a file the user chose (Load, Import, the
// selector's listing): its size when it is a regular file (links followed)
// that may be read, else -1 (missing, a folder, a named pipe, a device, a
// socket, no read permission). Taken from the status alone: a pipe or a
// device is never opened, so nothing can block or run without end.
long readableFileSize(const std::string& path);
// Reads a whole regular file (links followed), at most limit bytes; false for
// anything else or a longer file. Opened so that a pipe cannot block.
bool readRegularFile(const std::string& path, std::string& bytes, size_t limit);
// Whether a file may be written: a new name in a folder that takes it, or an
// existing regular file (links followed) opened for writing without
// truncating. An existing pipe, device or folder, and a link to nothing, are
// refused unopened.
bool canWrite(const std::string& path);
bool makeDirectory(const std::string& path);
std::string homeDirectory();               // without a trailing "/"
struct DirEntry {
    std::string name;
    bool directory = false;
};
// The entries of a folder sorted by name, without "." and "..".
std::vector<DirEntry> listDirectory(const std::string& path);
// Copies a file whole: the target is written under a new name in its own
// folder, flushed to disk and renamed over the target, so it is never left
// half-written. false (and the target as it was) on any failure, and for a
// source or an existing target that is not a regular file (links followed).
bool copyFileSafely(const std::string& from, const std::string& to);
// Writes bytes as the whole of a file in the same way: through a new name in
// the target's folder renamed over it. false (and the target as it was) when
// any step fails.
bool writeFileSafely(const std::string& path, const std::string& bytes);

// ---------------------------------------------------------------- headless input
// One input of the headless queue. Keys, mouse inputs, closes, redraws and
// shots all go to the focused window (selectedWindow).
struct InputEvent {
    enum Type { Key, Press, Release, Move, Close, Redraw, Shot, Nothing, RawPress, RawRelease } type = Nothing;
    // Logical pixels for Press/Release/Move (scaled on delivery by the focused
    // window's scale: the first window pixel of that logical pixel); window
    // pixels, unscaled, for RawPress/RawRelease.
    int x = 0, y = 0;
    int key = 0;           // the KeyState word for Key
    std::string file;      // for Shot
    int delayMs = 0;       // program time that passes before this input arrives
};

void queueInput(const InputEvent& e);
void clearInput();
size_t pendingInputs();
// The window closes posted since clearInput because the queue had run dry.
size_t exhaustedCloses();
// The logical-to-window scale used for queued mouse positions.
void setInputScale(int scale);
// The scale of one window's queued mouse positions: window pixel = logical
// pixel x num / den, rounded up, so that the window's own x den / num gives
// the logical pixel back. A window without one (or given num or den below 1)
// uses setInputScale's. The scale goes with the window when it is destroyed.
void setWindowInputScale(int window, int num, int den);

// Script: one command a line (see README). Returns false with a message
// "script line N: ..." when a line cannot be read; nothing is queued then.
bool queueScript(const std::string& text, std::string& error);
bool queueScriptFile(const std::string& path, std::string& error);
// Key names of the script ("Enter", "F5", "shift+A", "0x41" ...) as a KeyState word.
bool keyStateForName(const std::string& name, int& keystate);
// The KeyState word a typed character gives (its key code and the character).
int keyStateForChar(char c);
// Builds a KeyState word.
inline int keyWord(int vk, int ch = -1) {
    int w = int(uint32_t(vk & 0xFF) << 24);
    if (ch >= 0) w |= (1 << 20) | (ch & 0xFFFF);
    return w;
}

// What happens when the headless input runs out: each wait gets a close of the
// focused window, and after ten closes in a row with no other input this handler
// runs. The built-in one prints "headless: input exhausted" and exits with code 3;
// tests replace it.
void setExhaustedHandler(std::function<void()> handler);
void resetExhaustedCount();

}  // namespace platform
