/*
 * Lists a folder in two columns, folders left and files right, and lets the user walk the tree
 * until a file is chosen or the screen is cancelled. The caller's path string is the working
 * state: moving to a folder writes it, and list() derives the folder from it, reads the entries
 * and draws them on the canvas. The loop in run() copies that canvas to the display, adds the name
 * line and the hand, and acts on one input at a time. A choice ends the loop only after its size,
 * overwrite or write checks pass.
 */
#include "frame/fileselector.h"

#include <vector>

#include "frame/dialogs.h"
#include "frame/draw.h"
#include "frame/input.h"
#include "frame/values.h"
#include "platform/platform.h"

namespace qv {

namespace {
bool issep(char c) { return c == '/' || c == '\\'; }

// A row's text, with the ellipsis glyph before or after it when it was cut.
// Every byte of the name is drawn as drawtext draws it (0x80 and above as the
// checker), so no byte of a name can pass for the ellipsis.
void drawrow(int grid, const ShortName& row, int x, int y, int colour) {
    if (row.dotsfirst) {
        // The ellipsis takes a cell of its own, so the text starts 8 pixels later.
        drawglyph(grid, g.dotsglyph, x, y, colour);
        x += 8;
    }
    drawtext(grid, row.text, x, y, colour);
    if (row.dotslast) drawglyph(grid, g.dotsglyph, x + 8 * int(row.text.size()), y, colour);
}
}  // namespace

std::string selectordirectory(const std::string& path) {
    // The index is unsigned, so it is tested and lowered in one step; an empty path never enters
    // the loop. With no separator the result is empty, which the selector takes as the list of
    // starting folders.
    for (size_t i = path.size(); i-- > 0;)
        if (issep(path[i])) return path.substr(0, i + 1);
    return "";
}

std::string selectorparent(const std::string& path) {
    // A folder path ends in a separator, so the second one from the end closes its parent:
    // "/home/a/" gives "/home/". A file path in the same folder gives the same parent. "/" has
    // only one, so going up from it gives the empty path.
    int seen = 0;
    for (size_t i = path.size(); i-- > 0;)
        if (issep(path[i]) && ++seen == 2) return path.substr(0, i + 1);
    return "";
}

ShortName shortdirname(const std::string& entry) {
    // The root keeps its one character; other folders lose their trailing separator.
    std::string s = entry.size() > 1 ? entry.substr(0, entry.size() - 1) : entry;
    // A row has 13 cells. A 14 letter folder shows 12 letters and the ellipsis; 13 letters still
    // fit whole.
    if (s.size() > 13) return {s.substr(0, 12), false, true};
    return {s, false, false};
}

ShortName shortfilename(const std::string& name) {
    // The tail is kept, not the head, so the extension stays visible.
    if (name.size() > 13) return {name.substr(name.size() - 12), true, false};
    return {name, false, false};
}

bool allowedinname(int ch) {
    // typedchar gives -1 for a key without a character, which this turns away. The range test also
    // makes the cast to char below exact.
    if (ch < 0x20 || ch > 0x7E) return false;
    static const std::string refused = "\\/:*?\"<>|";
    return refused.find(char(ch)) == std::string::npos;
}

namespace {

// The state of one run of the chooser. The order of the first four members matters: fileselector
// fills them by position. row counts from the top of the visible page, 0 to 9, and is shared by
// both columns, while each column has its own scroll; the entry under the hand is scroll plus row.
// That sum may lie past the end of a short list, so users of it test it first.
struct Selector {
    std::string& path;
    int save, othertype;
    std::string ext;
    bool filter = false;
    std::string dir;
    std::vector<std::string> dirs, files;
    std::vector<bool> valid;  // per file: its size equals filesize
    int column = 0, row = 0;
    int scroll[2] = {0, 0};

    std::vector<std::string>& col(int c) { return c == 0 ? dirs : files; }
    bool listingdrives() const { return dir.empty(); }

    void list() {
        dirs.clear();
        files.clear();
        valid.clear();
        dir = selectordirectory(path);
        if (!dir.empty()) {
            showworking();
            for (const platform::DirEntry& e : platform::listDirectory(dir)) {
                if (e.directory) {
                    // The added separator lets choose() append the entry to dir and get a path
                    // that selectordirectory returns whole.
                    dirs.push_back(e.name + "/");
                } else {
                    // The length test comes first because size() - 3 would wrap round for a
                    // shorter name. The match is exact, so ".GB" is filtered out. Skipping before
                    // both pushes keeps files and valid in step.
                    if (filter && (e.name.size() < 3 || e.name.compare(e.name.size() - 3, 3, ".gb") != 0)) continue;
                    files.push_back(e.name);
                    // From the file's status: a pipe or a device is listed as a file that cannot be read.
                    valid.push_back(platform::readableFileSize(dir + e.name) == g.filesize);
                }
            }
        } else {
            // Without a folder there is nothing to read, so the root and the home folder are
            // offered as starting points. A home of "/" is left out as it would repeat the root.
            dirs.push_back("/");
            std::string home = platform::homeDirectory();
            if (home != "/" && !home.empty()) dirs.push_back(home + "/");
        }
        // The old positions mean nothing in a new list. The hand starts on the files only when
        // there are no folders but some files.
        row = 0;
        scroll[0] = scroll[1] = 0;
        column = (dirs.empty() && !files.empty()) ? 1 : 0;
        draw();
    }

    void button(int x1, int x2, const char* text, bool enabled) {
        // Only the colours depend on enabled; whether a click works is decided again in run().
        fillbox(g.canvasgrid, x1, 48, x2, 63, enabled ? g.buttoncolour : g.disabledcolour);
        drawtext(g.canvasgrid, text, x1, 52, enabled ? g.buttontextcolour : g.disabledtextcolour);
    }

    void draw() {
        int c = g.canvasgrid;
        clearcanvas();
        fillbox(c, 8, 8, 280, 264, g.panelcolour);
        // The folder gets two lines of 32 characters; what lies beyond 64 is not shown.
        drawtext(c, dir.substr(0, 32), 16, 16, g.paneltextcolour);
        if (dir.size() > 32) drawtext(c, dir.substr(32, 32), 16, 24, g.paneltextcolour);
        button(16, 95, "    Up    ", !listingdrives());
        button(104, 183, "  Cancel  ", true);
        if (save) button(192, 271, " New File ", !listingdrives());
        for (int k = 0; k < 2; ++k) {
            int x = k == 0 ? 16 : 152;
            fillbox(c, x, 80, x + 119, 247, g.listcolour);
            std::vector<std::string>& entries = col(k);
            for (int i = 0; i < 10; ++i) {
                size_t n = size_t(scroll[k] + i);
                if (n >= entries.size()) break;
                int colour = g.listtextcolour;
                // Size matters for cartridge images alone, so other files keep the plain list
                // colour.
                if (k == 1 && othertype == 0) colour = valid[n] ? g.validtextcolour : g.invalidtextcolour;
                drawrow(c, k == 0 ? shortdirname(entries[n]) : shortfilename(entries[n]), x + 8, 88 + 16 * i, colour);
            }
            if (scroll[k] > 0) {
                drawscrollbar(c, x, 72, x + 119, 79, g.upglyph, x + 56);
            }
            // The bars appear only where scrolling is possible, by the same tests as in scrollby:
            // 14 entries show the lower bar until scroll reaches 4.
            if (scroll[k] + 10 < int(entries.size())) {
                drawscrollbar(c, x, 248, x + 119, 255, g.downglyph, x + 56);
            }
        }
        drawhelpline(c, " arrows:move  Z:select  LMB:select", 1);
        drawhelpline(c, std::string(" backspace:up  esc:cancel  ") + (save ? "X:new" : "C:filter"), 0);
    }

    void scrollby(int k, int d) {
        int n = int(col(k).size());
        // Moves one entry, and draws only if something moved. With 12 entries scroll stays within
        // 0 to 2; with ten or fewer it stays 0.
        if (d < 0 && scroll[k] > 0) --scroll[k];
        else if (d > 0 && scroll[k] + 10 < n) ++scroll[k];
        else return;
        draw();
    }

    // The name entry of New File and New directory; empty when abandoned.
    std::string askname(const char* help) {
        std::string text;
        for (;;) {
            // The entry line is drawn on the display over a fresh copy of the canvas, so the
            // previous text is wiped and the list beneath survives.
            canvastodisplay();
            int d = g.displaygrid;
            drawhelpline(d, help, 1);
            drawhelpline(d, " enter:done  esc:cancel", 0);
            fillbox(d, 16, 32, 271, 42, g.entrycolour);
            drawtext(d, text, 24, 32, g.entrytextcolour);
            int cx = 24 + 8 * int(text.size());
            drawline(d, cx, 41, cx + 7, 41, g.entrycursorcolour);
            presentscreen();
            waitinput();
            if (g.quitflag) return "";
            // Clicks have no meaning here, and the key code is not looked at after one.
            if (g.clickgrid) continue;
            int k = keycode();
            if (k == VK_RETURN) return text;
            if (k == VK_ESCAPE) return "";
            if (k == VK_BACK) {
                if (!text.empty()) text.pop_back();
                continue;
            }
            int ch = typedchar();
            if (allowedinname(ch)) text += char(ch);
        }
    }

    // The checks before a file to write is handed back; true: return it.
    bool writable() {
        if (platform::canWrite(path)) return true;
        showok("  Unable to   ", "  open file   ", 92, 92, 2);
        return false;
    }

    // The question before an existing file is written over, then the check.
    // A pipe, a device or a folder is no file to write over: refused at once.
    bool overwrite() {
        platform::FileKind kind = platform::fileKind(path);
        // askyesno gives 0 for yes. The question is put for a regular file only; other kinds go
        // straight to writable(), which tests path, so path must be set before this is called.
        if (kind == platform::FileKind::Regular && askyesno("  Overwrite   ", "existing file?", 92, 88, 2) != 0)
            return false;
        return writable();
    }

    bool choosefile(const std::string& name) {
        // Set before the checks, which read it. A refused name may stay in path: its folder part
        // is still the listed one, so going up works as before.
        path = dir + name;
        if (save) return overwrite();
        long len = platform::readableFileSize(path);
        if (len < 0) {
            showok("  Unable to   ", "  open file   ", 92, 92, 2);
            return false;
        }
        // A wrong size is only a question, unlike an unreadable file, and is asked for cartridge
        // images alone.
        if (othertype == 0 && len != g.filesize && askyesno("Bad file size ", " Load anyway? ", 92, 88, 2) != 0)
            return false;
        return true;
    }

    bool newfile() {
        std::string name = askname(" type a filename");
        if (name.empty()) return false;
        // A dot anywhere counts as an extension: "game" becomes "game.gb" when appendgb is set,
        // while "game.v2" stays as typed.
        bool dotted = name.find('.') != std::string::npos;
        if (othertype == 0 && g.appendgb && !dotted) name += ".gb";
        if (othertype == 1 && !dotted) name += ext;
        path = dir + name;
        return overwrite();
    }

    void newdirectory() {
        std::string name = askname(" type a directory name");
        if (name.empty()) return;
        platform::makeDirectory(dir + name);
        // Listing the same folder again brings in the new one and puts the hand back at the top.
        path = dir;
        list();
    }

    // Chooses entry n of column k; true when a file was chosen and checked.
    bool choose(int k, int n) {
        std::vector<std::string>& entries = col(k);
        // Blank rows below a short list can be clicked or pointed at; they choose nothing.
        if (n < 0 || n >= int(entries.size())) return false;
        if (k == 0) {
            path = dir + entries[size_t(n)];
            list();
            return false;
        }
        return choosefile(entries[size_t(n)]);
    }

    void up() {
        if (listingdrives()) return;
        path = selectorparent(path);
        list();
    }

    int run() {
        // A local copy: the C key switches this run's filter and leaves gbfilter alone.
        filter = othertype == 0 && g.gbfilter;
        list();
        for (;;) {
            // The list may have been redrawn by a dialog's return: the canvas still holds it.
            canvastodisplay();
            std::vector<std::string>& entries = col(column);
            size_t n = size_t(scroll[column] + row);
            if (n < entries.size()) {
                const std::string& name = entries[n];
                // 31 characters from x 16 end at 16 + 248 = 264, where the ellipsis takes the last
                // of the 32 cells.
                if (name.size() > 32) {
                    drawtext(g.displaygrid, name.substr(0, 31), 16, 32, g.paneltextcolour);
                    drawglyph(g.displaygrid, g.dotsglyph, 264, 32, g.paneltextcolour);
                } else {
                    drawtext(g.displaygrid, name, 16, 32, g.paneltextcolour);
                }
            }
            drawhand(g.displaygrid, (column == 0 ? 16 : 152) - 8, 88 + 16 * row);
            presentscreen();
            waitinput();

            if (g.quitflag) break;
            if (g.clickgrid) {
                int x = g.clickx, y = g.clicky;
                if (y >= 48 && y <= 63 && x >= 16) {
                    // The buttons are 80 wide and 88 apart. At x 184 the offset is 168, so b is 1
                    // with remainder 80: past 79, in the gap.
                    int b = (x - 16) / 88;
                    if ((x - 16) - 88 * b <= 79) {
                        if (b == 0) up();
                        else if (b == 1) break;
                        else if (b == 2 && save && !listingdrives() && newfile()) return 0;
                    }
                } else if (y >= 72 && y <= 79 && ((x >= 16 && x <= 135) || (x >= 152 && x <= 271))) {
                    scrollby(x <= 135 ? 0 : 1, -1);
                } else if (y >= 248 && y <= 255 && ((x >= 16 && x <= 135) || (x >= 152 && x <= 271))) {
                    scrollby(x <= 135 ? 0 : 1, 1);
                } else if (y >= 84 && y <= 243 && ((x >= 20 && x <= 131) || (x >= 156 && x <= 267))) {
                    int k = x <= 131 ? 0 : 1;
                    // The click bands start 4 pixels above the text and fill 84 to 243, ten rows
                    // of 16. At y 120 this is 36 / 16, row 2. The entry is chosen at once, without
                    // moving the hand.
                    if (choose(k, scroll[k] + (y - 84) / 16)) return 0;
                }
                continue;
            }
            switch (keycode()) {
            case VK_UP:
                if (row > 0) --row;
                else scrollby(column, -1);
                break;
            case VK_DOWN:
                // The hand may go down over blank rows; only at row 9 does the list scroll
                // instead.
                if (row < 9) ++row;
                else scrollby(column, 1);
                break;
            case VK_LEFT: column = 0; break;
            case VK_RIGHT: column = 1; break;
            case 'Z':
            case VK_RETURN:
                if (choose(column, scroll[column] + row)) return 0;
                break;
            case VK_BACK: up(); break;
            // A break would leave only the switch, so this does the work of the common exit
            // itself.
            case VK_ESCAPE: path.clear(); return 1;
            case 'X':
                if (save && !listingdrives() && newfile()) return 0;
                break;
            case 'D':
                if (save && !listingdrives()) newdirectory();
                break;
            case 'C':
                filter = !filter;
                list();
                break;
            default: break;
            }
        }
        // Cancel and a quit end here. Emptying path keeps the caller from taking a folder or a
        // refused file for a choice.
        path.clear();
        return 1;
    }
};

}  // namespace

int fileselector(std::string& path, int save, int othertype, const std::string& ext) {
    Selector s{path, save, othertype, ext};
    return s.run();
}

}  // namespace qv
