#include "graphics/seqops.h"

#include <algorithm>

#include "frame/listedit.h"
#include "graphics/sequences.h"
#include "platform/platform.h"

namespace qv {

namespace {

// The option kinds the operations choose from.
constexpr int screenfxkind = 3;
constexpr int scenekindkind = 4;

// One sequence under edit: both strings and the parents of their bytes.
struct Seq {
    std::string& bytes;
    std::string& types;
    const SeqAsk& ask;

    int size() const { return int(std::min(bytes.size(), types.size())); }
    int byte(int i) const { return static_cast<unsigned char>(bytes[size_t(i)]); }
    int type(int i) const { return static_cast<unsigned char>(types[size_t(i)]); }
    void set(int i, int b) { bytes[size_t(i)] = char(b & 0xFF); }
    bool within(int i) const { return i >= 0 && i < size(); }

    int parent(int i) const {
        std::vector<int> parent, number;
        seqparents(types, parent, number);
        return i >= 0 && size_t(i) < parent.size() ? parent[size_t(i)] : -1;
    }

    // Inserts bytes b with types t at i, both strings alike.
    void insert(int i, const std::string& b, const std::string& t) {
        for (size_t k = 0; k < b.size(); ++k) {
            insertbyte(bytes, static_cast<unsigned char>(b[k]), i + int(k));
            insertbyte(types, static_cast<unsigned char>(t[k]), i + int(k));
        }
    }
    void remove(int i, int count) {
        for (int k = 0; k < count; ++k) {
            deletebyte(bytes, i);
            deletebyte(types, i);
        }
    }
    // The first byte after i whose type is one of stops, or the end.
    int next(int i, std::initializer_list<int> stops) const {
        int j = i + 1;
        while (j < size() && std::find(stops.begin(), stops.end(), type(j)) == stops.end()) ++j;
        return j;
    }
    // The end of the act at i and of the scene at j (one past their last byte).
    int actend(int i) const { return next(i, {seqact, seqend}); }
    int sceneend(int j) const { return next(j, {seqact, seqend, seqscreen, seqtscenea}); }

    bool yes(const std::string& line2, int x2, int fill) const {
        return ask.yesno && ask.yesno("Really delete ", line2, 92, x2, fill) == 0;
    }
    // A value entered in a field, or -1 when none was.
    int entered(int current, int field, int digits) const {
        int v = current;
        return ask.number && ask.number(v, field, digits) == 0 ? v : -1;
    }
    int chosen(int current, int kind) const {
        int v = current;
        return ask.option && ask.option(v, kind) == 0 ? v : -1;
    }
};

const std::string newact = std::string("\x10\x48\x01\x00\x00", 5), newacttypes = std::string("\1\3\4\5\6", 5);
const std::string newscene = std::string("\x48\x01\x00\x00", 4), newscenetypes = std::string("\3\4\5\6", 4);
const std::string newpair = std::string("\x00\x00", 2), newpairtypes = std::string("\5\6", 2);
const std::string newscreen = std::string("\x01", 1), newscreentypes = std::string("\2", 1);

void warn(const std::string& what) { platform::consoleLine("warning: " + what); }

void insertact(Seq& s, int i) {
    if (s.type(i) != seqend && s.type(i) != seqact) return;
    s.insert(i, newact, newacttypes);
}

void deleteact(Seq& s, int i) {
    if (s.type(i) != seqact) return;
    if (!s.yes("  this act?   ", 92, 0)) return;
    s.remove(i, s.actend(i) - i);
}

void editloops(Seq& s, int i) {
    if (s.type(i) != seqact || i >= s.size() - 1) return;
    int a = s.byte(i);
    int v = s.entered(a >> 4, 1, 2);
    if (v < 1 || v > 15) return;
    s.set(i, (a & 15) | (v << 4));
}

void editscenes(Seq& s, int i) {
    if (s.type(i) != seqact || i >= s.size() - 1) return;
    int a = s.byte(i);
    int v = s.entered((a & 15) + 1, 2, 2);
    if (v < 1 || v > 16) return;
    const int m = v - 1, o = a & 15;
    if (m < o && !s.yes("excess scenes?", 88, 2)) return;
    s.set(i, (a & 0xF0) | m);
    const int end = s.actend(i);
    if (m < o) {
        // Every scene after the m + 1 first goes, up to the end of the act.
        int count = -1;
        for (int j = i + 1; j < end; ++j) {
            if (s.type(j) != seqscreen && s.type(j) != seqtscenea) continue;
            if (++count > m) {
                s.remove(j, end - j);
                break;
            }
        }
    } else {
        for (int k = o; k < m; ++k) s.insert(end, newscene, newscenetypes);
    }
}

// The first byte of the scene that byte i belongs to, or -1 (with the
// warning, when one is given) on a count without its header.
int scenestart(const Seq& s, int i, const char* warning) {
    if (s.type(i) != seqtsceneb) return i;
    if (i > 0 && s.type(i - 1) == seqtscenea) return i - 1;
    if (warning) warn(warning);
    return -1;
}

bool isscene(int type) { return type == seqscreen || type == seqtscenea || type == seqtsceneb; }

void insertscene(Seq& s, int i) {
    if (!isscene(s.type(i))) return;
    int j = scenestart(s, i, "insert on tsceneb without preceding tscenea!");
    if (j < 0) return;
    int p = s.parent(j);
    if (!s.within(p)) return;
    if (s.type(p) != seqact) return warn("insert scene with bad parent type");
    if ((s.byte(p) & 15) == 15) return;
    s.set(p, s.byte(p) + 1);
    s.insert(j, newscene, newscenetypes);
}

void deletescene(Seq& s, int i) {
    if (!isscene(s.type(i))) return;
    if (s.type(i) != seqscreen && !s.yes(" this scene?  ", 92, 0)) return;
    int j = scenestart(s, i, nullptr);
    if (j < 0) return;
    int p = s.parent(j);
    if (!s.within(p)) return;
    if (s.type(p) != seqact) return warn("delete scene with bad parent type");
    if ((s.byte(p) & 15) == 0) return;
    s.set(p, s.byte(p) - 1);
    s.remove(j, s.sceneend(j) - j);
}

void editkind(Seq& s, int i) {
    if (s.type(i) != seqscreen && s.type(i) != seqtscenea) return;
    const int b = s.byte(i), o = b >> 6;
    int k = s.chosen(o, scenekindkind);
    if (k < 0 || k > 3) return;
    if (o > 0 && k == 0) {
        if (!s.yes("excess tiles? ", 92, 0)) return;
        s.remove(i, s.sceneend(i) - i);
        s.insert(i, newscreen, newscreentypes);
    } else if (o == 0 && k > 0) {
        s.remove(i, 1);
        s.insert(i, std::string{char((k << 6) | 8), 1, 0, 0}, newscenetypes);
    } else if (o > 0 && k > 0) {
        s.set(i, (k << 6) | (b & 0x3F));
    }
}

void editeffect(Seq& s, int i) {
    if (s.type(i) != seqscreen) return;
    const int b = s.byte(i);
    int v = s.chosen(b >= 1 && b <= 8 ? b - 1 : 0, screenfxkind);
    if (v < 0 || v > 7) return;
    s.set(i, v + 1);
}

void editduration(Seq& s, int i) {
    if (s.type(i) != seqtscenea) return;
    const int b = s.byte(i);
    int v = s.entered(b & 0x3F, 2, 2);
    if (v < 1 || v > 63) return;
    s.set(i, (b & 0xC0) | v);
}

void editpairs(Seq& s, int i) {
    if (s.type(i) != seqtsceneb) return;
    const int n = s.byte(i);
    int v = s.entered(n, 1, 3);
    if (v < 0 || v > 255) return;
    if (v < n && !s.yes("excess tiles? ", 92, 1)) return;
    s.set(i, v);
    if (v < n)
        s.remove(i + 1 + 2 * v, 2 * (n - v));
    else
        for (int k = n; k < v; ++k) s.insert(i + 1 + 2 * n, newpair, newpairtypes);
}

// The position byte of the pair that byte i belongs to, and the pair count
// of its scene; false (with the warnings given) when there are none.
bool pairof(const Seq& s, int i, int& j, int& count, const char* nopos, const char* noparent) {
    j = i;
    if (s.type(i) == seqqtile) {
        if (i == 0 || s.type(i - 1) != seqpos) {
            warn(nopos);
            return false;
        }
        j = i - 1;
    }
    count = s.parent(j) + 1;
    if (!s.within(count)) return false;
    if (s.type(count) != seqtsceneb) {
        warn(noparent);
        return false;
    }
    return true;
}

void insertpair(Seq& s, int i) {
    if (s.type(i) != seqpos && s.type(i) != seqqtile) return;
    int j, count;
    if (!pairof(s, i, j, count, "insert on qtile without preceding pos!", "insert subtile with bad parent type")) return;
    if (s.byte(count) == 255) return;
    s.set(count, s.byte(count) + 1);
    s.insert(j, newpair, newpairtypes);
}

void deletepair(Seq& s, int i) {
    if (s.type(i) != seqpos && s.type(i) != seqqtile) return;
    int j, count;
    if (!pairof(s, i, j, count, "delete on qtile without preceding pos!", "delete subtile with bad parent type")) return;
    if (s.byte(count) == 0) return;
    s.set(count, s.byte(count) - 1);
    s.remove(j, 2);
}

void editpos(Seq& s, int i) {
    if (s.type(i) != seqpos) return;
    int p = s.parent(i);
    if (!s.within(p)) return;
    if (s.type(p) != seqtscenea) return warn("edit pos with bad parent type");
    const int kind = s.byte(p) >> 6;
    if (kind == 0) return warn("edit pos with bad parent scenetype");
    int v = s.byte(i);
    if (!s.ask.position || s.ask.position(v, kind - 1) != 0 || v < 0 || v > 255) return;
    s.set(i, v);
}

void editcell(Seq& s, int i) {
    if (s.type(i) != seqqtile) return;
    int v = s.byte(i);
    if (!s.ask.tilecell || s.ask.tilecell(v) != 0 || v < 0 || v > 255) return;
    s.set(i, v);
}

}  // namespace

int seqfieldop(int type, int field) {
    if (field == 1) {
        switch (type) {
        case seqact: return seqeditloops;
        case seqscreen:
        case seqtscenea: return seqeditkind;
        case seqtsceneb: return seqeditpairs;
        case seqpos: return seqeditpos;
        case seqqtile: return seqeditcell;
        default: return seqnoop;
        }
    }
    if (field == 2) {
        switch (type) {
        case seqact: return seqeditscenes;
        case seqscreen: return seqediteffect;
        case seqtscenea: return seqeditduration;
        default: return seqnoop;
        }
    }
    return seqnoop;
}

int seqpopupop(int type, int choice) {
    switch (choice) {
    case 2:
        switch (type) {
        case seqact: return seqeditscenes;
        case seqscreen: return seqediteffect;
        case seqtscenea: return seqeditduration;
        case seqtsceneb: return seqeditpairs;
        case seqpos: return seqeditpos;
        case seqqtile: return seqeditcell;
        default: return seqnoop;
        }
    case 3:
        switch (type) {
        case seqend:
        case seqact: return seqinsertact;
        case seqscreen:
        case seqtscenea:
        case seqtsceneb: return seqinsertscene;
        case seqpos:
        case seqqtile: return seqinsertpair;
        default: return seqnoop;
        }
    case 4:
        switch (type) {
        case seqact: return seqdeleteact;
        case seqscreen:
        case seqtscenea:
        case seqtsceneb: return seqdeletescene;
        case seqpos:
        case seqqtile: return seqdeletepair;
        default: return seqnoop;
        }
    default: return seqnoop;
    }
}

bool seqstructural(int op) {
    switch (op) {
    case seqinsertact:
    case seqdeleteact:
    case seqeditscenes:
    case seqinsertscene:
    case seqdeletescene:
    case seqeditkind:
    case seqeditpairs:
    case seqinsertpair:
    case seqdeletepair: return true;
    default: return false;
    }
}

void seqparents(const std::string& types, std::vector<int>& parent, std::vector<int>& number) {
    parent.assign(types.size(), 0);
    number.assign(types.size(), 0);
    int acts = 1, scenes = 1, pairs = 1, act = 0, header = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        switch (static_cast<unsigned char>(types[i])) {
        case seqend:
        case seqact:
            number[i] = acts++;
            parent[i] = 0;
            scenes = 1;
            act = int(i);
            break;
        case seqscreen:
        case seqtscenea:
        case seqtsceneb:
            number[i] = scenes;
            if (types[i] != char(seqtscenea)) ++scenes;
            parent[i] = act;
            if (types[i] == char(seqtscenea)) header = int(i);
            pairs = 1;
            break;
        case seqpos:
        case seqqtile:
            number[i] = pairs;
            if (types[i] == char(seqqtile)) ++pairs;
            parent[i] = header;
            break;
        default: break;
        }
    }
}

int seqoperate(int op, std::string& bytes, std::string& types, int i, const SeqAsk& ask) {
    Seq s{bytes, types, ask};
    if (!s.within(i)) return 1;
    const std::string before = bytes, beforetypes = types;
    switch (op) {
    case seqinsertact: insertact(s, i); break;
    case seqdeleteact: deleteact(s, i); break;
    case seqeditloops: editloops(s, i); break;
    case seqeditscenes: editscenes(s, i); break;
    case seqinsertscene: insertscene(s, i); break;
    case seqdeletescene: deletescene(s, i); break;
    case seqeditkind: editkind(s, i); break;
    case seqediteffect: editeffect(s, i); break;
    case seqeditduration: editduration(s, i); break;
    case seqeditpairs: editpairs(s, i); break;
    case seqinsertpair: insertpair(s, i); break;
    case seqdeletepair: deletepair(s, i); break;
    case seqeditpos: editpos(s, i); break;
    case seqeditcell: editcell(s, i); break;
    default: break;
    }
    return bytes == before && types == beforetypes ? 1 : 0;
}

}  // namespace qv
