// The text marker editor: the bytes of a range, with a marker beside every byte at which a text begins; a marker is moved by rewriting its pointer in place.
#pragma once

namespace qv {

int edittextmarkers(int start, int end, int item);

}  // namespace qv
