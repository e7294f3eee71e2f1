// Settings and format files: the built-in values first, then each key the
// files give overwrites the value of the same name.
#include "frame/config.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "frame/values.h"
#include "platform/platform.h"

namespace qv {

std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\v\f");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\v\f");
    return s.substr(a, b - a + 1);
}

long long parsenumber(const std::string& textIn) {
    std::string text = trimmed(textIn);
    bool negative = false;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (text.size() - i >= 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Digits up to the first character that is not one. The value is held once
    // it is far past any range a key accepts, so it can neither wrap nor overflow.
    const long long held = 1LL << 40;
    long long v = 0;
    for (; i < text.size(); ++i) {
        int d;
        char c = text[i];
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        v = std::min(held, v * base + d);
    }
    return negative ? -v : v;
}

bool plainhex(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string localname(const std::string& name) {
    std::string s = name;
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

void readlines(const std::string& bytes, const LineReader& reader) {
    std::string k, v;
    bool equals = false, comment = false;
    bool inblock = false;
    for (unsigned char b : bytes) {
        if (inblock) {
            if (!reader.blockbyte(b)) {
                // The rest of the line that holds the block's last letter is read
                // as the value of an empty key: it sets nothing.
                inblock = false;
                k.clear();
                v.clear();
                equals = true;
                comment = true;
            }
            continue;
        }
        if (b == 13 || b == 10) {
            if (equals) {
                std::string tk = trimmed(k), tv = trimmed(v);
                if (!tk.empty() && reader.line) reader.line(tk, tv, parsenumber(tv));
                if (!tk.empty() && reader.startsblock && reader.startsblock(tk, tv)) inblock = true;
            }
            k.clear();
            v.clear();
            equals = false;
            comment = false;
            continue;
        }
        if (comment) continue;
        if (b == '#') {
            comment = true;
            if (!equals) k.clear();
            continue;
        }
        if (b == '=') {
            v.clear();
            equals = true;
            continue;
        }
        (equals ? v : k) += char(b);
    }
}

namespace {

// A regular file only: a folder (an empty file name names the program folder),
// a pipe or a device counts as a file that cannot be opened.
bool readfile(const std::string& path, std::string& out) {
    return platform::readRegularFile(path, out, size_t(64) << 20);
}

void say(const std::string& s) { platform::consoleLine(s); }

// One finished line of the settings ('S') or format ('F') file.
void applykey(char file, const std::string& key, const std::string& value, long long n) {
    const KeyEntry* e = findkey(file, key);
    if (!e) return;
    if (e->number && (n < e->lo || n > e->hi)) {
        // A number that does not fit the value leaves it as it was. Scales and
        // bytes are refused without a word; every other value names its key.
        if (e->kind != KeyKind::Scale && e->kind != KeyKind::Byte)
            say(std::string("warning: ") + e->key + " out of range, kept " + std::to_string(g.*(e->number)));
        return;
    }
    int v = int(n);
    switch (e->kind) {
    case KeyKind::Number:
    case KeyKind::Offset:
    case KeyKind::Scale:
    case KeyKind::Byte:
    case KeyKind::Ranged:
        g.*(e->number) = v;
        break;
    case KeyKind::Switch:
        g.*(e->number) = v > 0 ? 1 : 0;
        break;
    case KeyKind::SwitchAll:
        g.*(e->number) = v > 0 ? -1 : 0;
        break;
    case KeyKind::Given:
        g.*(e->number) = v;
        g.*(e->given) = 1;
        if (e->either) g.*(e->either) = 1;
        break;
    case KeyKind::Text:
    case KeyKind::FileName:
        g.*(e->text) = value;
        break;
    case KeyKind::Path:
        g.*(e->text) = g.programdir + localname(value);
        break;
    case KeyKind::Block:
        break;  // the block starts after its line (see readformat)
    }
}

std::string fourdigits(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04d", i);
    return buf;
}

void readformat(const std::string& bytes) {
    int p = 0;
    LineReader r;
    r.line = [](const std::string& k, const std::string& v, long long n) { applykey('F', k, v, n); };
    r.startsblock = [&p](const std::string& k, const std::string& v) {
        const KeyEntry* e = findkey('F', k);
        if (!e || e->kind != KeyKind::Block || v != ":") return false;
        p = 0;
        return true;
    };
    r.blockbyte = [&p](unsigned char b) {
        int kind = -1;
        switch (b) {
        case 'c': kind = 3; break;
        case 'f': kind = 2; break;
        case '1': kind = 5; break;
        case '2': kind = 6; break;
        case 'n': kind = 1; break;
        case 'b': kind = 4; break;
        case 'd': kind = 7; break;
        case 'h': kind = 8; break;
        default: break;
        }
        if (kind >= 0 && p < int(g.fontmatrix.size())) g.fontmatrix[size_t(p++)] = uint8_t(kind);
        return p < int(g.fontmatrix.size());
    };
    readlines(bytes, r);
}

void readkeysfile() {
    std::string bytes;
    if (!readfile(g.programdir + localname(g.keysfile), bytes)) return;
    say("reading " + g.keysfile);
    LineReader r;
    r.line = [](const std::string& k, const std::string& v, long long) {
        // Both sides are bare hexadecimal digits; anything else changes no entry.
        if (!plainhex(k) || !plainhex(v)) return;
        long long key = parsenumber("0x" + k), byte = parsenumber("0x" + v);
        if (key >= 0 && key <= 127 && byte >= 0 && byte <= 255) g.keytable[size_t(key)] = uint8_t(byte);
    };
    readlines(bytes, r);
}

void readroomfile() {
    std::string bytes;
    if (!readfile(g.programdir + localname(g.roomfile), bytes)) return;
    say("reading " + g.roomfile);
    LineReader r;
    r.line = [](const std::string& k, const std::string& v, long long) {
        // "room" and bare hexadecimal digits: room=, room-1= and room0x2= name no room.
        if (k.rfind("room", 0) != 0 || !plainhex(k.substr(4))) return;
        long long n = parsenumber("0x" + k.substr(4));
        if (n >= 0 && n <= g.roommax && n < (long long)g.roomnames.size()) g.roomnames[size_t(n)] = v;
    };
    readlines(bytes, r);
}

}  // namespace

void choosealternativetempfile() {
    say("generating alternative tempfile path");
    std::string candidate;
    bool found = false;
    for (int i = 0; i <= 9999; ++i) {
        candidate = g.programdir + "temp" + fourdigits(i) + ".tmp";
        if (!platform::fileExists(candidate)) {
            found = true;
            break;
        }
    }
    g.tempfile = candidate;
    // Every name is taken: Load refuses rather than overwrite another file.
    g.tempnamefree = found ? 1 : 0;
}

int readconfig() {
    setbuiltins();
    g.tempnamefree = 1;
    say("configuring...");
    std::string bytes;
    if (!readfile(g.programdir + g.settingsfile, bytes)) return 1;
    say("reading " + g.settingsfile);
    LineReader settings;
    settings.line = [](const std::string& k, const std::string& v, long long n) { applykey('S', k, v, n); };
    readlines(bytes, settings);

    if (platform::fileExists(g.tempfile)) choosealternativetempfile();

    if (g.formatfile.empty() || !readfile(g.programdir + localname(g.formatfile), bytes)) return 1;
    say("reading " + g.formatfile);
    readformat(bytes);
    if (g.typenames) readkeysfile();
    g.roomnames.assign(size_t(g.roommax) + 1, std::string());
    readroomfile();
    return 0;
}

}  // namespace qv
