// Import of a bitmap image from graphicsfile into the edited picture: a
// grab box when the sizes differ, then a shade for every distinct colour.
#pragma once

#include <vector>

#include "frame/values.h"
#include "graphics/picturefiles.h"
#include "platform/platform.h"

namespace qv {

// The width x height pixels of the image from (gx, gy); pixels that lie
// outside the image take the colour of spritebgcolour, as the grab screen
// shows them.
platform::GridData grabpixels(const platform::GridData& image, int gx, int gy, int width, int height);

// The pixels as shades: each pixel takes its colour's shade.

void pixelshades(const std::vector<int>& pixelmap, const std::vector<int>& shades, int width, int height, ShadeGrid& out);

// The grab screen: places a width x height box on the image. 0 OK with the
// grab origin in (gx, gy), 1 cancelled.
int pickbitmapgrab(const platform::GridData& image, int width, int height, int& gx, int& gy);

// width and height are the picture's size in pixels (8 x cols, 8 x rows).
// 0 imported (the picture holds the new tiles), 1 cancelled or a file that
// does not load as a bitmap (no message), with the picture unchanged.
int loadbitmap(std::vector<int>& picture, int width, int height, const ColourMap& colourmap);

}  // namespace qv
