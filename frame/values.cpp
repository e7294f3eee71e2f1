// The built-in values and the key table, both expanded from values.def.
#include "frame/values.h"

#include <climits>
#include <cstring>

namespace qv {

Globals g;

// A fresh Globals gives each member its default initialiser, which is not 0 for all of them:
// tempnamefree becomes 1.
void zerovalues() {
    g = Globals{};
    g.initdone = 1;
}

// Expands values.def twice. The first pass assigns the single values and colour maps, the second
// only the scheme rows, since row 0 starts as a copy of gamecolours and needs that value in place.
// programdir must be set before the call, as the path values are built from it.
void setbuiltins() {
#define QV_KEY(file, kind, name, builtin) g.name = builtin;
#define QV_RANGED(file, name, builtin, lo, hi) g.name = builtin;
#define QV_GIVEN(file, name, builtin, flag) g.name = builtin;
#define QV_GIVEN2(file, name, builtin, flag, either) g.name = builtin;
#define QV_TEXT(file, kind, name, builtin) g.name = (KeyKind::kind == KeyKind::Path) ? g.programdir + builtin : builtin;
#define QV_ALIAS(file, key, name)
#define QV_BLOCK(file, name)
#define QV_VALUE(name, builtin) g.name = builtin;
#define QV_MAP(name, ...) g.name = ColourMap{__VA_ARGS__};
#define QV_SCHEMEROW(row, ...)
#include "frame/values.def"
#undef QV_SCHEMEROW
#define QV_SCHEMEROW(row, ...) g.schemepalettes[row] = ColourMap{__VA_ARGS__};
    // All eight rows exist before the second pass indexes them; a row the table does not list
    // stays four zeros.
    g.schemepalettes.assign(8, ColourMap{0, 0, 0, 0});
    g.schemepalettes[0] = g.gamecolours;
#undef QV_KEY
#undef QV_RANGED
#undef QV_GIVEN
#undef QV_GIVEN2
#undef QV_TEXT
#undef QV_VALUE
#undef QV_MAP
// Emptied for the second pass, so only QV_SCHEMEROW does anything there; QV_ALIAS and QV_BLOCK are
// still empty from the first.
#define QV_KEY(file, kind, name, builtin)
#define QV_RANGED(file, name, builtin, lo, hi)
#define QV_GIVEN(file, name, builtin, flag)
#define QV_GIVEN2(file, name, builtin, flag, either)
#define QV_TEXT(file, kind, name, builtin)
#define QV_VALUE(name, builtin)
#define QV_MAP(name, ...)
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

    // The built-in font matrix of the English release.
    for (int i = 0; i < 256; ++i) {
        uint8_t kind = 0;
        // The limits rise, so the first match decides: 0x3F gives 3, 0x40 gives 2, 0x4E gives 0,
        // 0x80 gives 1 and 0xF7 gives 4.
        if (i <= 0x3F) kind = 3;
        else if (i <= 0x4D) kind = 2;
        else if (i <= 0x7F) kind = 0;
        else if (i <= 0xF6) kind = 1;
        else kind = 4;
        g.fontmatrix[i] = kind;
    }
    g.keytable.fill(0);
    g.roomnames.clear();
}

// Kinds without a case keep the whole int range. Ranged is among them, because its entries take lo
// and hi straight from the table.
void keyrange(KeyKind kind, int& lo, int& hi) {
    lo = INT_MIN;
    hi = INT_MAX;
    switch (kind) {
    case KeyKind::Scale: lo = 1; hi = 8; break;
    case KeyKind::Byte: lo = 0; hi = 255; break;
    case KeyKind::Offset:
    case KeyKind::Given: lo = 0; hi = maxromoffset; break;
    default: break;
    }
}

namespace {
// The zeros for lo and hi are placeholders that keyrange overwrites according to the kind.
KeyEntry numberkey(const char* key, char file, KeyKind kind, int Globals::*value, int Globals::*given,
                   int Globals::*either = nullptr) {
    KeyEntry e{key, file, kind, value, nullptr, given, 0, 0, either};
    keyrange(kind, e.lo, e.hi);
    return e;
}
}  // namespace

// Built once, on the first call, and unchanged afterwards, so the pointers findkey returns stay
// valid. The key's text is the member's own name turned into a string, which ties the spelling in
// the file to the name in Globals.
const std::vector<KeyEntry>& keyentries() {
    static const std::vector<KeyEntry> entries = [] {
        std::vector<KeyEntry> e;
#define QV_KEY(file, kind, name, builtin) e.push_back(numberkey(#name, #file[0], KeyKind::kind, &Globals::name, nullptr));
#define QV_RANGED(file, name, builtin, lo, hi) e.push_back({#name, #file[0], KeyKind::Ranged, &Globals::name, nullptr, nullptr, lo, hi});
#define QV_GIVEN(file, name, builtin, flag) e.push_back(numberkey(#name, #file[0], KeyKind::Given, &Globals::name, &Globals::flag));
#define QV_GIVEN2(file, name, builtin, flag, either) e.push_back(numberkey(#name, #file[0], KeyKind::Given, &Globals::name, &Globals::flag, &Globals::either));
#define QV_TEXT(file, kind, name, builtin) e.push_back({#name, #file[0], KeyKind::kind, nullptr, &Globals::name, nullptr, 0, 0});
// Only a placeholder is stored, because the target may come later in the table. Its index is
// remembered rather than its address, since push_back may move the entries.
#define QV_ALIAS(file, key, name) e.push_back({#key, #file[0], KeyKind::Number, nullptr, nullptr, nullptr, 0, 0}); aliasOf.push_back({e.size() - 1, #name});
#define QV_BLOCK(file, name) e.push_back({#name, #file[0], KeyKind::Block, nullptr, nullptr, nullptr, 0, 0});
#define QV_VALUE(name, builtin)
#define QV_MAP(name, ...)
#define QV_SCHEMEROW(row, ...)
        std::vector<std::pair<size_t, const char*>> aliasOf;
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
        // An alias acts exactly as the key of the value it names.
        for (auto [at, target] : aliasOf)
            for (const KeyEntry& k : e)
                if (!std::strcmp(k.key, target) && k.file == e[at].file) {
                    // Copying the target replaces the whole entry, key included, so the alias's
                    // own spelling is saved first and put back. The target must belong to the same
                    // file as the alias.
                    const char* name = e[at].key;
                    e[at] = k;
                    e[at].key = name;
                    break;
                }
        return e;
    }();
    return entries;
}

// A linear search for an exact, case-sensitive match; the same key may stand in both files, so the
// file letter must agree too.
const KeyEntry* findkey(char file, const std::string& key) {
    for (const KeyEntry& k : keyentries())
        if (k.file == file && key == k.key) return &k;
    return nullptr;
}

}  // namespace qv
