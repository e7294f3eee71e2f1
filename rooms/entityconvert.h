// The field edits of the single-entity editor on one record's bytes: type
// conversions, flag and chest ids, the flag conditions, the place, the
// response, the picture and the toggles of the picture byte. Each edit
// applies only to the kinds that hold its field; any other record comes back
// unchanged.
#pragma once

#include <string>

#include "rooms/entities.h"

namespace qv {

// The kind of a record by its first byte (an empty record counts as END).
EntityKind recordkind(const std::string& rec);
// Whether a record is a clone written in the 0x82-0xFE form.
bool longformclone(const std::string& rec);

// The place the Location field shows: bytes 2, 3 of a normal, unnamed or
// treasure record, byte 1 and the six low bits of byte 2 of a clone. The type
// conversions take it from every kind but unnamed (0, 0) and END (0, 0).
void entityplace(const std::string& rec, int& x, int& y);

// The record converted to kind to (normal, treasure or clone), rebuilt with
// the new kind's defaults at the record's place (an unnamed record goes to 0,
// 0; a clone of the 0x82-0xFE form is rewritten as 80 X Y with facing 0).
// Choosing the record's own type (a clone already in the 0x80 form included)
// or any other kind gives the record unchanged.
std::string converttype(const std::string& rec, EntityKind to);

// Byte 0 of a normal record (the flag id) or byte 1 of a treasure (the chest id).
std::string setflagid(const std::string& rec, int value);
// The include (high) or exclude (low) nibble of byte 1 of a normal record.
std::string setinclude(const std::string& rec, int value);
std::string setexclude(const std::string& rec, int value);
// The place of a normal, treasure or clone record (a clone keeps its facing).
std::string setplace(const std::string& rec, int x, int y);
// Bytes 4-5 of a normal or treasure record.
std::string setresponse(const std::string& rec, int a, int b);
// A normal or treasure record takes slot and frame into its picture byte,
// keeping the toggles; a clone takes only the frame as its facing (its slot
// is inherited).
std::string setpicture(const std::string& rec, int slot, int frame);
// Flips the picture-byte bits of mask (0x08 no animation, 0x80 static, 0x40
// touchy) of a normal or treasure record.
std::string togglepicturebits(const std::string& rec, int mask);

// A sound id typed for a sound response: 0..0x3F replaces bits 5-0 of b
// (true); anything else is refused (false, b unchanged).
bool setsoundid(int& b, int value);

// The Resp. ID value of a response a, b by its kind: three hex digits of the
// speech text or exit id, or of b for an event; a blank and b in two hex
// digits for the kinds with a one-byte parameter; "n/a" for none and warp back.
std::string responseidtext(int a, int b);
// Whether the response field gets the "?" mark: a normal record with a
// treasure response, or a treasure record with any other kind.
bool responsemismatch(const std::string& rec);
// Whether a treasure record's chest id is one of the wrong values 0x00, 0xFF.
bool chestidwrong(const std::string& rec);

}  // namespace qv
