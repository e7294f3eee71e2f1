// The pixel editor's state and its drawing: the canvas of the grid, shift,
// menu and subtile states, the zoom view, and the marks drawn over them.
#pragma once

#include <vector>

#include "frame/values.h"
#include "graphics/pixelops.h"

namespace qv {

enum class EditState { Grid, Shift, Zoom, Menu, Subtile };
enum class EditScheme { Game, Sprite, Text };
enum class EditPreview { Single, TwoByTwo, Picture };
enum class MouseTool { Cycle = 0, Plot = 1, Fill = 2 };

// What a mode fixes: the edit grid's size, the tile layout, the preview and
// the scheme; the picture modes take their layout from the caller.
struct EditModeInfo {
    int gridsize = 8;   // 8 or 16 cells a side
    PicShape shape;
    bool picture = false;   // subtiles and zoom offered
    EditScheme scheme = EditScheme::Game;
    EditPreview preview = EditPreview::Single;
};
EditModeInfo editmodeinfo(int mode, int rows, int cols);

struct PixelEditState {
    PixelEditState(const std::vector<int>& original, int mode, int rows, int cols, int top);

    const std::vector<int>& original;   // the caller's array, for the Original preview
    std::vector<int> edit;              // the edited copy
    EditModeInfo info;
    int top = 0;
    ColourMap gamecolours;   // taken at entry
    EditScheme scheme;
    EditState state = EditState::Grid;
    int cursorrow = 0, cursorcol = 0;
    int subrow = 0, subcol = 0;
    int menurow = 0;
    int shade = 0;
    MouseTool tool = MouseTool::Cycle;
    int mouseshade = 0;
    bool handcursor = false;

    // The four display colours of the scheme.
    ColourMap display() const;
    // The picture pixel that grid cell (r, c) stands for.
    void gridpixel(int r, int c, int& py, int& px) const;
    // The top-left of picture tile (tr, tc) in the picture preview.
    int previewx(int tc) const { return 64 - 8 * (info.shape.across / 2) + 8 * tc; }
    int previewy(int tr) const { return 172 + 8 * top + 8 * tr; }
    // The top-left of pixel (py, px)'s box in the zoom view.
    int zoomx(int px) const { return 16 + 4 * (px + 32 - 8 * (info.shape.across / 2)); }
    int zoomy(int py) const { return 12 + 4 * (py + 8 * top); }
};

// The canvas of the grid, shift, menu and subtile states.
void drawpixeleditor(const PixelEditState& s);
// The canvas of the zoom state.
void drawzoomview(const PixelEditState& s);
// The cursor and marks on the display grid, for the state in effect.
void drawpixelmarks(const PixelEditState& s);

}  // namespace qv
