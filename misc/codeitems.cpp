/*
 * Recognises a setting in a run of code bytes and writes a new value back, with the item's data
 * deciding where to look. Detection goes through detectitem, which hands over to the item's own
 * routine, to the toggle forms or to the operand patterns. Writing goes through applyitem along
 * the same split. The built-in writers first gather their writes while checking the sites and
 * start writing after the last check has passed, so a failed check leaves the bytes as they were.
 */
#include "misc/codeitems.h"

#include <algorithm>

namespace qv {

bool twofields(CodeKind kind) {
    return kind == CodeKind::flagpair || kind == CodeKind::flagcrystal;
}

namespace {

// The cast keeps bytes from 0x80 up positive; a negative result could be taken for a pattern mark.
int byteat(const std::string& s, int pos) { return static_cast<unsigned char>(s[size_t(pos)]); }

// One failing site makes the whole item unrecognised. With "1E v" at two sites, 1E 05 and 1E 05
// give v = 5, but 1E 05 and 1E 06 give nothing.
Detected detectoperands(const CodeSettingItem& it, const CodeBytes& b) {
    Detected d;
    int v = -1, w = -1;
    for (const CodeSite& s : it.sites) {
        std::string bytes;
        if (!readsite(b, s.key, s.distance, long(s.bytes.size()), bytes) || !matches(bytes, s.bytes)) return {};
        for (size_t i = 0; i < s.bytes.size(); ++i) {
            int* value = s.bytes[i] == valuev ? &v : s.bytes[i] == valuew ? &w : nullptr;
            if (!value) continue;
            int got = byteat(bytes, int(i));
            if (*value >= 0 && *value != got) return {};   // copies of one value must agree
            *value = got;
        }
    }
    d.recognised = true;
    // A value that no pattern mentions is still -1 here and is reported as 0.
    d.v = std::max(v, 0);
    d.w = std::max(w, 0);
    return d;
}

// The state a toggle site's bytes show, -1 for none.
int sitestate(const ToggleSite& t, const CodeBytes& b) {
    if (t.forms.empty()) return -1;
    std::string bytes;
    if (!readsite(b, t.key, t.distance, long(t.forms[0].size()), bytes)) return -1;
    // The first matching form wins, so where forms overlap through uncompared bytes their order
    // decides the state.
    for (size_t s = 0; s < t.forms.size(); ++s)
        if (matches(bytes, t.forms[s])) return int(s);
    return -1;
}

Detected detecttoggle(const CodeSettingItem& it, const CodeBytes& b) {
    if (it.toggles.empty()) return {};
    std::vector<int> states;
    for (const ToggleSite& t : it.toggles) {
        int s = sitestate(t, b);
        if (s < 0) return {};
        states.push_back(s);
    }
    int shown = states[0];
    // With stateof set, the other sites must still be recognised but may be in a different state.
    if (it.stateof >= 0) {
        shown = states[size_t(it.stateof)];
    } else if (std::any_of(states.begin(), states.end(), [&](int s) { return s != shown; })) {
        return {};
    }
    return {true, shown, 0};
}

// A site without the field's token is neither checked nor written.
void applyoperand(const CodeSettingItem& it, int value, int field, CodeBytes& b) {
    int token = field == 2 ? valuew : valuev;
    std::vector<long> writes;
    for (const CodeSite& s : it.sites) {
        bool holds = std::find(s.bytes.begin(), s.bytes.end(), token) != s.bytes.end();
        if (!holds) continue;
        long start = sitestart(b, s.key, s.distance, long(s.bytes.size()));
        if (start < 0) return;
        for (size_t i = 0; i < s.bytes.size(); ++i) {
            if (s.bytes[i] != token) continue;
            // By default the byte in front is tested: for "1E v" the operand is at 1, so the byte
            // at 0 must still be 1E. A place that holds a mark is not compared.
            int checkpos = s.check >= 0 ? s.check : int(i) - 1;
            if (checkpos >= 0 && s.bytes[size_t(checkpos)] >= 0 &&
                byteat(b.read(start + checkpos, 1), 0) != s.bytes[size_t(checkpos)])
                return;
            writes.push_back(start + long(i));
        }
    }
    for (long at : writes) b.writebyte(at, value);
}

void applytoggle(const CodeSettingItem& it, int value, CodeBytes& b) {
    if (value != 0 && value != 1) return;   // further recognised forms are never written
    struct Write {
        long at;
        std::string bytes;
    };
    std::vector<Write> writes;
    for (const ToggleSite& t : it.toggles) {
        if (t.forms.size() < 2) return;
        long length = long(t.forms[0].size());
        long start = sitestart(b, t.key, t.distance, length);
        if (start < 0) return;
        std::string bytes = b.read(start, int(length));
        if (t.rotate) {
            // The site must show the opposite form, so turning to the state already present
            // changes nothing.
            if (!matches(bytes, t.forms[size_t(1 - value)]) || bytes.empty()) return;
            // Turning on makes AA BB CC into BB CC AA, and turning off brings the last byte back
            // to the front.
            std::string turned = value == 1 ? bytes.substr(1) + bytes[0] : bytes.back() + bytes.substr(0, bytes.size() - 1);
            writes.push_back({start, turned});
            continue;
        }
        for (const ToggleCheck& c : t.checks) {
            const std::vector<int>& allowed = value == 1 ? c.toon : c.tooff;
            if (std::find(allowed.begin(), allowed.end(), byteat(bytes, c.pos)) == allowed.end()) return;
        }
        const Pattern& form = t.forms[size_t(value)];
        // This slice must hold fixed bytes, because patternbytes would turn an uncompared place
        // into FF.
        Pattern part(form.begin() + t.writepos, form.begin() + t.writepos + t.writelen);
        writes.push_back({start + t.writepos, patternbytes(part)});
    }
    for (const Write& w : writes) {
        if (w.bytes.size() == 1) b.writebyte(w.at, static_cast<unsigned char>(w.bytes[0]));
        else b.writestring(w.at, w.bytes);
    }
}

}  // namespace

Detected detectitem(const CodeItems& items, int item, const CodeBytes& b) {
    if (item < 0 || item >= int(items.size())) return {};
    const CodeSettingItem& it = items[size_t(item)];
    if (it.detect) return it.detect(b);
    if (it.kind == CodeKind::toggle) return detecttoggle(it, b);
    return detectoperands(it, b);
}

void applyitem(const CodeItems& items, int item, int value, int field, CodeBytes& b) {
    if (item < 0 || item >= int(items.size())) return;
    const CodeSettingItem& it = items[size_t(item)];
    // An own routine gets the value unmasked and is not told the field.
    if (it.apply) {
        it.apply(b, value);
    } else if (it.kind == CodeKind::toggle) {
        applytoggle(it, value, b);
    } else {
        if (field == 2 && !twofields(it.kind)) return;
        applyoperand(it, value & 0xFF, field, b);
    }
}

ToggleSite togglesite(long key, int distance, std::vector<Pattern> forms, std::vector<ToggleCheck> checks,
                      int writepos, int writelen) {
    ToggleSite t;
    t.key = key;
    t.distance = distance;
    t.forms = std::move(forms);
    t.checks = std::move(checks);
    t.writepos = writepos;
    t.writelen = writelen;
    return t;
}

// The check lists are in the order off, on. With "CD 00" and "CD 01" at pos 1, turning on needs 00
// there and turning off needs 01. Both patterns must reach past pos.
ToggleSite statebyte(long key, int distance, std::string_view off, std::string_view on, int pos) {
    Pattern a = pattern(off), b = pattern(on);
    return togglesite(key, distance, {a, b}, {{pos, {b[size_t(pos)]}, {a[size_t(pos)]}}}, pos, 1);
}

}  // namespace qv
