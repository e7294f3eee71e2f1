// What the two back ends share inside the platform layer.
#pragma once

#include <map>
#include <string>

#include "platform/platform.h"

namespace platform::detail {

struct WindowRec {
    int id = 0;
    int grid = 0;
    WindowCallback callback;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
    bool shown = false;
    long shownAt = 0;              // when it was last shown: the later, the nearer the focus
    int scaleNum = 0, scaleDen = 0;  // its queued mouse positions' scale (0: the common one)
};

std::map<int, WindowRec>& windows();
WindowRec* window(int id);
// The most recently shown window that is still visible; when none is, the
// most recently shown one (0: no window was ever shown).
int frontWindow();

struct MouseState {
    int window = 0;   // window under the pointer
    int x = 0, y = 0; // in that window's pixels
    int buttons = 0;  // bit 24: left button down
};
MouseState& mouse();
int& focus();          // the selected window

// The SDL2 back end.
namespace sdl {
StartResult start();
void stop();
bool createWindow(WindowRec& w);
void destroyWindow(int id);
void present(WindowRec& w);
void setTitle(WindowRec& w);
void setPositionAndSize(WindowRec& w);
void show(WindowRec& w);
void hide(WindowRec& w);
void waitEvent();
bool pollEvent();
int registerCursor(const std::vector<uint8_t>& rgba, int hotx, int hoty);
void setIcon(WindowRec& w, const std::vector<uint8_t>& rgba);
void setCursor(int cursor);
void sleepMs(int ms);
int64_t nowMs();
}  // namespace sdl

// The headless back end.
namespace headless {
void waitEvent();
bool pollEvent();
void sleepMs(int ms);
int64_t nowMs();
}  // namespace headless

}  // namespace platform::detail
