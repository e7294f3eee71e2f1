// The input side of every screen loop: the window callback, the mouse poll
// and the wait for one key, click or close.
#pragma once

namespace qv {

void windowevent(int window, int message, int x, int y, int key);
void pollmouse();
// mode 0: look once and return; any other mode: wait until a key, a click or
// a close has arrived (returns at once while quitflag or largeclosedflag is set).
void waitinput(int mode = 1);

// The virtual-key code of the last key, (keystate >> 24) & 0xFF.
int keycode();
// The typed character of the last key, or -1 when the key typed none.
int typedchar();
// The game text byte the key table maps a typed character to: 0 mapped, with
// code set; 1 for a character outside 0x20..0x7F or one the key table leaves
// unmapped (entry 0), with code unchanged. Typing must never insert the end
// code 0x00 by accident, so an unmapped key gives nothing.
int typedgamecode(int ch, int& code);
// True when the last click lies inside the inclusive rectangle.
bool clickin(int x1, int y1, int x2, int y2);

// Virtual-key codes the screens test.
enum : int {
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13,
    VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
    VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
    VK_NUMPAD2 = 0x62, VK_NUMPAD4 = 0x64, VK_NUMPAD6 = 0x66, VK_NUMPAD8 = 0x68, VK_F5 = 0x74,
};

}  // namespace qv
