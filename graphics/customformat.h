// The custom format editor: every field of an import format set by hand (the
// colour map value by value, the bits per pixel, CPix and the arrangement).
#pragma once

#include "frame/values.h"
#include "graphics/tileformats.h"

namespace qv {

// Changes f in place until the user leaves (Esc, a closed window or the Exit
// button). colourmap: the palette indices in which shades 0..3 are shown.
void editcustomformat(ImportFormat& f, const ColourMap& colourmap);

}  // namespace qv
