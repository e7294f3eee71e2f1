// The three mutation tables: the cumulative thresholds that pick the kind of
// effect, the gain ranges and the list of abilities a mutation can teach.
// Pure rules over their bytes, and the readers of the working copy.
#pragma once

#include <array>
#include <string>

namespace qv {

inline constexpr int mutationeffects = 8;    // bytes of the thresholds
inline constexpr int mutationgaincount = 5;  // bytes of the gains
inline constexpr int mutationentries = 32;   // entries of the ability list
inline constexpr int mutationlistbytes = 2 * mutationentries;

// One byte per effect, cumulative on a scale of 256.
struct MutationThresholds {
    std::array<int, mutationeffects> t{};
};

// Each effect's share out of 256, whether its threshold lies below an earlier
// one (share 0, marked "?"), and the part above the highest threshold.
struct MutationShares {
    std::array<int, mutationeffects> share{};
    std::array<bool, mutationeffects> marked{};
    int leftover = 256;
};

// The shares and the leftover always add up to 256.
MutationShares mutationshares(const MutationThresholds& th);
// "Learn ability", "Gain H", ... "No effect" for effects 0..7.
const char* effectlabel(int effect);

// One byte per gain: bits 7-4 the minimum, bits 3-0 the maximum.
struct MutationGains {
    std::array<int, mutationgaincount> b{};
};

// "Gain H", "Gain S", "Gain D", "Gain A", "Gain M" for gain bytes 0..4.
const char* gainlabel(int gain);
int gainmin(int byte);
int gainmax(int byte);
// The byte with the minimum or the maximum replaced; false (byte unchanged)
// for a value outside 0..15.
bool setgainmin(int& byte, int value);
bool setgainmax(int& byte, int value);
// A minimum above the maximum is marked on screen.
bool gainmarked(int byte);
// The maximum as shown: right-justified in 2 places, or, when marked, the
// maximum + 256 unpadded.
std::string gainmaxtext(int byte);

// Entry i: the ability id and the uses it is learned with (signed).
struct MutationAbilityList {
    std::array<int, mutationentries> ability{};
    std::array<int, mutationentries> uses{};
};

// From the 64 bytes of the list (missing bytes read as 0), and back: byte 2i
// the low 8 bits of the ability, byte 2i + 1 the uses & 0xFF.
MutationAbilityList decodeabilitylist(const std::string& bytes);
std::string encodeabilitylist(const MutationAbilityList& list);
// A byte read as signed: values above 0x7F give value - 256.
int signedbyte(int b);

// Read afresh from the working copy at mutatefreq, mutatevals and mutateabil.
MutationThresholds readthresholds();
MutationGains readgains();
MutationAbilityList readabilitylist();

}  // namespace qv
