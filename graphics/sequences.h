// The 15 graphics sequences: scripts that place attack tiles at attack
// positions, scene by scene, between screen-effect steps. Sequence n (1..15)
// is found through the banked pointer at seqaddrpos + 2(n - 1) (in the bank of
// seqsstart) and the sequences lie packed in seqsstart..seqsend.
//
// A sequence is a run of acts closed by the END byte 0x00. An act is a header
// A (loops A >> 4, scenes (A & 15) + 1) followed by its scenes; a scene is one
// screen-effect byte below 0x40, or a tile scene: a header S (kind S >> 6:
// 1 Rel., 2 Rnd., 3 Abs.; duration S & 0x3F frames), a pair count N and N
// (position number, tile cell) pairs.
//
// In memory a sequence is two byte strings of equal length: its bytes and a
// types string that gives the role of each byte (the seq* codes below). A
// table holds elements 0..15 of each; element 0 is not a sequence.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qv {

// The role of a sequence byte.
enum : int {
    seqend = 0,      // the END byte
    seqact = 1,      // act header
    seqscreen = 2,   // screen scene: a screen-effect type below 0x40
    seqtscenea = 3,  // tile scene header, 0x40 or above
    seqtsceneb = 4,  // pair count
    seqpos = 5,      // attack position number
    seqqtile = 6,    // attack tile cell
};

constexpr int seqcount = 15;

using SeqTable = std::vector<std::string>;   // elements 0..seqcount

// The name of a type code in console messages ("tscenea", "tsceneb", "pos",
// "qtile"; "END", "act" and "scene" for the others, "?" outside 0..6).
std::string seqtypename(int type);
// The 4-character kind name of a scene byte: "Scr.", "Rel.", "Rnd." or "Abs."
// by bits 7-6.
std::string seqkindname(int scenebyte);

// Reads the sequence starting at offset of image (index = file offset):
// acts until the END byte, each act whole; bytes past the end of the image
// read as 0, and after each whole act the reader stops when it has reached
// the end of the image (no END byte is then appended). bytes and types are
// replaced. An offset outside the image reads nothing.
void readseqbytes(const std::string& image, long offset, std::string& bytes, std::string& types);

// Reads sequence n (1..15) through its pointer from the working copy opened
// as file, the same way. 0 read; 1 when file is not an open handle (the
// strings are then untouched).
int seqinfo(std::FILE* file, int n, std::string& bytes, std::string& types);

// Reads all 15 sequences under the "Working" notice (the canvas is lost; the
// caller redraws). Both tables become elements 0..15; bytes element 0 is
// empty, types element 0 is kept. 0 read; 1 when the working copy cannot be
// opened: every sequence is then empty (a console line tells it).
enum : int { seqsread = 0, seqsnotopened = 1 };
int sequsage(SeqTable& bytes, SeqTable& types);

// Packs elements 1..15 (fewer when the table is shorter) from seqsstart on,
// one after another in order, and rewrites their pointers; an empty element
// shares its start with the next. The whole table must fit between seqsstart
// and seqsend, inside the bank of seqsstart and inside the image, with the
// pointers inside the image and not under the sequences: else nothing is
// written, the image is not marked edited, a console line tells the bytes
// needed and the result is seqsrefused. A working copy that cannot be opened
// gives seqsunopened, with nothing written but the image marked edited and
// its checksum not good, as after every write; so does one whose writes fail.
enum : int { seqswritten = 0, seqsrefused = 1, seqsunopened = 2 };
int writeseqs(const SeqTable& bytes);

// The same pack on a copy of the image's bytes: seqswritten or seqsrefused
// (image untouched).
int packseqs(std::string& image, const SeqTable& bytes);

// The tile cells of a sequence: the bytes whose type is seqqtile, in order; a
// types string longer than the bytes adds nothing past the end of the bytes.
void seqtileids(std::string& tiles, const std::string& bytes, const std::string& types);

}  // namespace qv
