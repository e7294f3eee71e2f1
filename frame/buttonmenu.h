#pragma once

#include <functional>
#include <string>

namespace qv {

// A menu of one column of equal buttons under an Exit button, all on one panel:
// the panel reaches 16 to either side of the buttons, 48 above the first and 8
// below the last; Exit stands 32 above the first button and each button is 16
// high, the next one 24 lower. Arrows move the hand, Z (and Return where the menu
// takes it) opens the chosen button, a click opens the button under it, Escape and
// the Exit button leave.
struct ButtonMenu {
    int x1, x2;                 // left and right edges of the buttons
    int top;                    // top of the first button under Exit
    int count;                  // buttons under Exit
    int handx;                  // left edge of the hand; it stands 4 below a button's top
    bool returnselects = true;  // Return opens the chosen button as Z does
    bool gapsopen = false;      // a click in the gap under a button opens that button
};

// What buttonmenuchoice() reads from the last input besides a button's index.
enum { menuexit = -1, menunothing = -2 };

int menubuttontop(const ButtonMenu& m, int i);

// Clears the canvas and paints the panel, the Exit button with its caption at
// exitx, every button (without its caption) and the help lines; escapehelp is the
// bottom help line.
void drawbuttonmenu(const ButtonMenu& m, const std::string& exitcaption, int exitx, const std::string& escapehelp);

// Copies the canvas to the display, draws the hand at button sel and presents it.
void showbuttonmenu(const ButtonMenu& m, int sel);

// Reads the input waitinput() brought: the index of the button to open, menuexit
// (quit, Escape or Exit) or menunothing; the arrows move sel within the buttons.
int buttonmenuchoice(const ButtonMenu& m, int& sel);

// The whole menu: draw() paints the canvas (drawbuttonmenu and the captions),
// open(i) runs button i; returns on Exit, Escape or quit.
void runbuttonmenu(const ButtonMenu& m, const std::function<void()>& draw, const std::function<void(int)>& open);

}  // namespace qv
