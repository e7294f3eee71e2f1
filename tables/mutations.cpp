/*
 * Turns the raw bytes of the three mutation tables into values and back without drawing anything.
 * The readers at the end fetch the bytes from the working copy; the share, nibble and sign rules
 * work only on what they are given, so editors can call them on bytes not yet written.
 */
#include "tables/mutations.h"

#include "frame/packer.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

namespace {
const char* const effectlabels[mutationeffects] = {"Learn ability", "Gain H", "Gain M", "Gain A",
                                                    "Gain S",        "Gain D", "Alter uses", "No effect"};
// The gains stand in another order here than among the effects, so an effect number can't index
// the gain bytes: effect 2 is Gain M, gain byte 2 is Gain D.
const char* const gainlabels[mutationgaincount] = {"Gain H", "Gain S", "Gain D", "Gain A", "Gain M"};
}  // namespace

MutationShares mutationshares(const MutationThresholds& th) {
    MutationShares s;
    // m is the highest threshold so far. Thresholds 50, 30, 80 give shares 50, 0 (marked) and 30:
    // the marked one leaves m at 50, so the third counts from there.
    int m = 0;
    for (int i = 0; i < mutationeffects; ++i) {
        int share = th.t[size_t(i)] - m;
        if (share < 0) {
            s.share[size_t(i)] = 0;
            s.marked[size_t(i)] = true;
        } else {
            s.share[size_t(i)] = share;
            m = th.t[size_t(i)];
        }
    }
    s.leftover = 256 - m;
    return s;
}

const char* effectlabel(int effect) { return effect >= 0 && effect < mutationeffects ? effectlabels[effect] : ""; }

const char* gainlabel(int gain) { return gain >= 0 && gain < mutationgaincount ? gainlabels[gain] : ""; }

int gainmin(int byte) { return (byte >> 4) & 0x0F; }

int gainmax(int byte) { return byte & 0x0F; }

bool setgainmin(int& byte, int value) {
    if (value < 0 || value > 15) return false;
    byte = (byte & 0x0F) | (value << 4);
    return true;
}

bool setgainmax(int& byte, int value) {
    if (value < 0 || value > 15) return false;
    byte = (byte & 0xF0) | value;
    return true;
}

bool gainmarked(int byte) { return gainmin(byte) > gainmax(byte); }

std::string gainmaxtext(int byte) {
    // Byte 0x52 has minimum 5 above maximum 2 and shows 258.
    return gainmarked(byte) ? std::to_string(gainmax(byte) + 256) : rightjustified(gainmax(byte), 2);
}

int signedbyte(int b) {
    // Masking first lets a negative int through as well: 0xFE and -2 both give -2.
    b &= 0xFF;
    return b > 0x7F ? b - 256 : b;
}

MutationAbilityList decodeabilitylist(const std::string& bytes) {
    MutationAbilityList l;
    auto at = [&](size_t k) { return imagebyte(bytes, long(k)); };
    for (size_t i = 0; i < size_t(mutationentries); ++i) {
        l.ability[i] = at(2 * i);
        l.uses[i] = signedbyte(at(2 * i + 1));
    }
    return l;
}

std::string encodeabilitylist(const MutationAbilityList& list) {
    std::string out(size_t(mutationlistbytes), '\0');
    for (size_t i = 0; i < size_t(mutationentries); ++i) {
        out[2 * i] = char(list.ability[i] & 0xFF);
        out[2 * i + 1] = char(list.uses[i] & 0xFF);
    }
    return out;
}

MutationThresholds readthresholds() {
    MutationThresholds th;
    for (int i = 0; i < mutationeffects; ++i) th.t[size_t(i)] = rombyte(int(g.mutatefreq) + i);
    return th;
}

MutationGains readgains() {
    MutationGains gains;
    for (int i = 0; i < mutationgaincount; ++i) gains.b[size_t(i)] = rombyte(int(g.mutatevals) + i);
    return gains;
}

MutationAbilityList readabilitylist() {
    std::string bytes(size_t(mutationlistbytes), '\0');
    readromstring(int(g.mutateabil), bytes);
    return decodeabilitylist(bytes);
}

}  // namespace qv
