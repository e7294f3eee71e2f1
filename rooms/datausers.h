// Which maps and entity lists exist, and which rooms use each. A block is
// named by its pointer word (low byte + 256 x high byte, the 0x40 bit
// included); the block list comes either from the words the room records hold
// or from the chain of blocks packed one after another in the space, chosen by
// how the two lists contain each other.
#pragma once

#include <string>
#include <vector>

namespace qv {

enum : int {
    mapblocks = 0,       // maps: bytes 4-5 of a record
    entlistblocks = 1,   // entity lists: bytes 9-10 of a record with bit 7 of its flags clear
};

// The pointer word a room record holds for a block of the kind; false when it
// holds none (too short, or no entity list by its flags).
bool blockword(const std::string& rec, int kind, int& word);

// Whether a block's contents close with their END: the last whole
// instruction of a map is END; the last record of an entity list (after its
// Max byte) is 0x81.
bool blockended(const std::string& contents, int kind);

// Stores a new word in the record's pointer bytes of the kind, in the
// writers' form (bits 7-6 of the high byte 01).
void setblockword(std::string& rec, int kind, int word);

// The rooms whose record holds word exactly, ascending.
std::vector<int> blockusers(const std::vector<std::string>& rooms, int kind, int word);

// The distinct words the records hold, ascending.
std::vector<int> roomwords(const std::vector<std::string>& rooms, int kind);

// result = a copy of b when every element of a is in b; else, when every
// element of b is in a, a copy of a when containing is not 0 and of b when it
// is; else a copy of a. Gives 0.
int containinglist(std::vector<int>& result, int containing, const std::vector<int>& a, const std::vector<int>& b);

// The map blocks: the room list or the chain of maps from mapstart.
void mapusers(std::vector<int>& ptrs, const std::vector<std::string>& rooms, int containing);
// The entity-list blocks: the room list or the chains of region A and B.
void entlistusers(std::vector<int>& ptrs, const std::vector<std::string>& rooms, int containing);

// The chains alone: the words of the blocks read one after another from the
// start of the space(s), in address order.
std::vector<int> mapchain();
std::vector<int> entlistchain();

}  // namespace qv
