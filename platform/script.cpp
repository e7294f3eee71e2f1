// The headless script: one input command a line, read into the input queue.
//
//   key NAME [COUNT]   one key press (NAME: A-Z, 0-9, Enter, Esc, Tab, Backspace,
//                      Space, Left, Right, Up, Down, Home, End, PageUp, PageDown,
//                      Insert, Delete, F1-F12, Ctrl, Alt, Pause, Num2, Num4, Num6,
//                      Num8, 0xNN; shift+A for an upper-case letter)
//   type TEXT          one key press per character of TEXT
//   click X Y          left press and release at logical pixel (X, Y)
//   press X Y / release X Y
//   rawclick X Y       left press and release at window pixel (X, Y), unscaled
//   rawpress X Y / rawrelease X Y
//   close              the close box of the focused window
//   redraw             a redraw message
//   wait MS            later commands arrive MS ms of program time apart
//   shot FILE          at the next wait, save the focused window as a BMP
// Mouse positions, keys, closes, redraws and shots all go to the focused window.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/platform.h"

namespace platform {
namespace {

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct NamedKey {
    const char* name;
    int vk;
    int ch;  // typed character, -1 for none
};

const NamedKey namedKeys[] = {
    {"enter", 0x0D, -1},  {"esc", 0x1B, -1},      {"tab", 0x09, -1},      {"backspace", 0x08, -1},
    {"space", 0x20, ' '}, {"left", 0x25, -1},     {"right", 0x27, -1},    {"up", 0x26, -1},
    {"down", 0x28, -1},   {"home", 0x24, -1},     {"end", 0x23, -1},      {"pageup", 0x21, -1},
    {"pagedown", 0x22, -1}, {"insert", 0x2D, -1}, {"delete", 0x2E, -1},   {"ctrl", 0x11, -1},
    {"alt", 0x12, -1},    {"pause", 0x13, -1},    {"num2", 0x62, -1},     {"num4", 0x64, -1},
    {"num6", 0x66, -1},   {"num8", 0x68, -1},
};

bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    try {
        size_t used = 0;
        long v = std::stol(s, &used, 0);
        if (used != s.size()) return false;
        out = int(v);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

int keyStateForChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return keyWord(std::toupper(u), u);
    if (std::isdigit(u)) return keyWord(u, u);
    if (c == ' ') return keyWord(0x20, ' ');
    // Punctuation is typed on the key that carries it on a US keyboard.
    static const char* shiftedDigits = ")!@#$%^&*(";
    if (const char* p = std::strchr(shiftedDigits, c); p && c) return keyWord('0' + int(p - shiftedDigits), u);
    static const struct { const char* chars; int vk; } oem[] = {
        {";:", 0xBA}, {"=+", 0xBB}, {",<", 0xBC}, {"-_", 0xBD}, {".>", 0xBE}, {"/?", 0xBF},
        {"`~", 0xC0}, {"[{", 0xDB}, {"\\|", 0xDC}, {"]}", 0xDD}, {"'\"", 0xDE},
    };
    for (const auto& o : oem)
        if (c && std::strchr(o.chars, c)) return keyWord(o.vk, u);
    return keyWord(0, u);
}

bool keyStateForName(const std::string& nameIn, int& keystate) {
    std::string name = lower(nameIn);
    bool shift = false;
    if (name.rfind("shift+", 0) == 0) {
        shift = true;
        name = name.substr(6);
    }
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        char ch = shift ? char(std::toupper(name[0])) : name[0];
        keystate = keyWord(std::toupper(name[0]), ch);
        return true;
    }
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) {
        keystate = keyWord(name[0], name[0]);
        return true;
    }
    if (name.size() >= 2 && name[0] == 'f' && std::all_of(name.begin() + 1, name.end(), ::isdigit)) {
        int n = std::stoi(name.substr(1));
        if (n < 1 || n > 12) return false;
        keystate = keyWord(0x70 + n - 1);
        return true;
    }
    if (name.size() > 2 && name.rfind("0x", 0) == 0) {
        int v;
        if (!parseInt(name, v) || v < 0 || v > 255) return false;
        keystate = keyWord(v);
        return true;
    }
    for (const NamedKey& k : namedKeys)
        if (name == k.name) {
            keystate = keyWord(k.vk, k.ch);
            return true;
        }
    return false;
}

bool queueScript(const std::string& text, std::string& error) {
    std::vector<InputEvent> events;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    int delay = 0;
    auto fail = [&](const std::string& why) {
        error = "script line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        size_t sp = line.find_first_of(" \t");
        std::string cmd = lower(line.substr(0, sp));
        std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
        if (cmd == "type") {
            // The rest of the line after one blank, taken as it stands.
            for (char c : rest) {
                InputEvent e;
                e.type = InputEvent::Key;
                e.key = keyStateForChar(c);
                e.delayMs = delay;
                events.push_back(e);
            }
            continue;
        }
        if (size_t hash = rest.find('#'); hash != std::string::npos) rest = rest.substr(0, hash);
        std::vector<std::string> args;
        std::istringstream words(rest);
        for (std::string w; words >> w;) args.push_back(w);
        InputEvent e;
        e.delayMs = delay;
        if (cmd == "key") {
            if (args.empty() || args.size() > 2) return fail("key takes a name and an optional count");
            if (!keyStateForName(args[0], e.key)) return fail("unknown key '" + args[0] + "'");
            int count = 1;
            if (args.size() == 2 && (!parseInt(args[1], count) || count < 1 || count > 100000))
                return fail("bad count '" + args[1] + "'");
            e.type = InputEvent::Key;
            for (int i = 0; i < count; ++i) events.push_back(e);
        } else if (cmd == "click" || cmd == "press" || cmd == "release") {
            if (args.size() != 2 || !parseInt(args[0], e.x) || !parseInt(args[1], e.y))
                return fail(cmd + " takes two whole numbers X Y");
            if (cmd == "release") {
                e.type = InputEvent::Release;
                events.push_back(e);
            } else {
                e.type = InputEvent::Press;
                events.push_back(e);
                if (cmd == "click") {
                    e.type = InputEvent::Release;
                    e.delayMs = 0;
                    events.push_back(e);
                }
            }
        } else if (cmd == "rawclick" || cmd == "rawpress" || cmd == "rawrelease") {
            if (args.size() != 2 || !parseInt(args[0], e.x) || !parseInt(args[1], e.y))
                return fail(cmd + " takes two whole numbers X Y");
            e.type = cmd == "rawrelease" ? InputEvent::RawRelease : InputEvent::RawPress;
            events.push_back(e);
            if (cmd == "rawclick") {
                e.type = InputEvent::RawRelease;
                e.delayMs = 0;
                events.push_back(e);
            }
        } else if (cmd == "close" || cmd == "redraw") {
            if (!args.empty()) return fail(cmd + " takes no arguments");
            e.type = cmd == "close" ? InputEvent::Close : InputEvent::Redraw;
            events.push_back(e);
        } else if (cmd == "wait") {
            if (args.size() != 1 || !parseInt(args[0], delay) || delay < 0) return fail("wait takes milliseconds");
        } else if (cmd == "shot") {
            if (args.size() != 1) return fail("shot takes one file name");
            e.type = InputEvent::Shot;
            e.file = args[0];
            events.push_back(e);
        } else {
            return fail("unknown command '" + cmd + "'");
        }
    }
    for (const InputEvent& e : events) queueInput(e);
    return true;
}

bool queueScriptFile(const std::string& path, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read script " + path;
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return queueScript(ss.str(), error);
}

}  // namespace platform
