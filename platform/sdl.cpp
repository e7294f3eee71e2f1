// The SDL2 back end: one real window per program window. Our own grid is the
// picture; it is uploaded to a streaming texture and presented 1:1 with the
// software renderer. Input is taken one SDL event at a time.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/backend.h"

namespace platform::detail::sdl {
namespace {
struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
};
std::map<int, SdlWindow>& sdlWindows() {
    static std::map<int, SdlWindow> all;
    return all;
}
std::map<int, SDL_Cursor*>& cursors() {
    static std::map<int, SDL_Cursor*> all;
    return all;
}

int windowForSdlId(Uint32 sdlId) {
    for (auto& [id, w] : sdlWindows())
        if (w.window && SDL_GetWindowID(w.window) == sdlId) return id;
    return 0;
}

// SDL key codes to the Windows virtual-key codes the screens test.
int virtualKey(const SDL_Keysym& k) {
    SDL_Keycode c = k.sym;
    if (c >= SDLK_a && c <= SDLK_z) return 'A' + (c - SDLK_a);
    if (c >= SDLK_0 && c <= SDLK_9) return '0' + (c - SDLK_0);
    if (c >= SDLK_F1 && c <= SDLK_F12) return 0x70 + (c - SDLK_F1);
    switch (c) {
    case SDLK_BACKSPACE: return 0x08;
    case SDLK_TAB: return 0x09;
    case SDLK_RETURN: case SDLK_KP_ENTER: return 0x0D;
    case SDLK_ESCAPE: return 0x1B;
    case SDLK_SPACE: return 0x20;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    case SDLK_LCTRL: case SDLK_RCTRL: return 0x11;
    case SDLK_LALT: case SDLK_RALT: return 0x12;
    case SDLK_PAUSE: return 0x13;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 0x10;
    case SDLK_KP_0: return 0x60;
    case SDLK_KP_1: return 0x61;
    case SDLK_KP_2: return 0x62;
    case SDLK_KP_3: return 0x63;
    case SDLK_KP_4: return 0x64;
    case SDLK_KP_5: return 0x65;
    case SDLK_KP_6: return 0x66;
    case SDLK_KP_7: return 0x67;
    case SDLK_KP_8: return 0x68;
    case SDLK_KP_9: return 0x69;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
    }
}

// The first character of a UTF-8 text, as a 16-bit value.
int firstChar(const char* s) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(s);
    if (u[0] < 0x80) return u[0];
    if ((u[0] & 0xE0) == 0xC0 && u[1]) return ((u[0] & 0x1F) << 6) | (u[1] & 0x3F);
    if ((u[0] & 0xF0) == 0xE0 && u[1] && u[2]) return ((u[0] & 0x0F) << 12) | ((u[1] & 0x3F) << 6) | (u[2] & 0x3F);
    return 0;
}

void handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_KEYDOWN: {
        int win = windowForSdlId(ev.key.windowID);
        int vk = virtualKey(ev.key.keysym);
        int word = keyWord(vk);
        // A key that types a character is followed by its text event: join them.
        SDL_PumpEvents();
        SDL_Event next;
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
            next.type == SDL_TEXTINPUT) {
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            int ch = firstChar(next.text.text);
            if (ch) word = keyWord(vk, ch);
        }
        // A key SDL still gives to a window hidden since goes to the focused one.
        if (!windowShown(win)) win = focus();
        if (vk || (word & (1 << 20))) postMessage(win, messageNumber("WindowKeyDown"), 0, 0, word);
        break;
    }
    case SDL_MOUSEMOTION:
        mouse().window = windowForSdlId(ev.motion.windowID);
        mouse().x = ev.motion.x;
        mouse().y = ev.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouse().window = windowForSdlId(ev.button.windowID);
        mouse().x = ev.button.x;
        mouse().y = ev.button.y;
        if (ev.button.button == SDL_BUTTON_LEFT) {
            if (ev.type == SDL_MOUSEBUTTONDOWN)
                mouse().buttons |= 1 << 24;
            else
                mouse().buttons &= ~(1 << 24);
        }
        break;
    case SDL_QUIT:
        // Ctrl+C or a termination request: handled as a close of the main (first)
        // window, so the program unwinds as when its close box is used and
        // unsaved edits are still asked about.
        if (!windows().empty()) postMessage(windows().begin()->first, messageNumber("WindowClose"), 0, 0, 0);
        break;
    case SDL_WINDOWEVENT: {
        int win = windowForSdlId(ev.window.windowID);
        if (!win) break;
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            postMessage(win, messageNumber("WindowClose"), 0, 0, 0);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            postMessage(win, messageNumber("WindowRedraw"), 0, 0, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // A late report for a window hidden since does not take the focus
            // from the window shown after it.
            if (WindowRec* w = window(win); w && w->shown) focus() = win;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Another window (of this program or not) is selected now: a press
            // made in this one and released later must not click.
            if (focus() == win) focus() = 0;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (mouse().window == win) mouse().window = 0;
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (WindowRec* w = window(win)) {
                w->x = ev.window.data1;
                w->y = ev.window.data2;
            }
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}
}  // namespace

StartResult start() {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The software renderer draws into the window's own X11 surface; without this
    // SDL would put an OpenGL texture behind it (and load the GL libraries).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return StartResult::NoDisplay;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) {
        SDL_Quit();
        return StartResult::NoDisplay;
    }
    SDL_StartTextInput();
    return StartResult::Ok;
}

void stop() {
    for (auto& [id, c] : cursors()) SDL_FreeCursor(c);
    cursors().clear();
    SDL_Quit();
}

bool createWindow(WindowRec& w) {
    SdlWindow s;
    s.window = SDL_CreateWindow(w.title.c_str(), w.x, w.y, w.width, w.height, SDL_WINDOW_HIDDEN);
    if (!s.window) return false;
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) {
        SDL_DestroyWindow(s.window);
        return false;
    }
    sdlWindows()[w.id] = s;
    return true;
}

void destroyWindow(int id) {
    auto it = sdlWindows().find(id);
    if (it == sdlWindows().end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    SDL_DestroyRenderer(it->second.renderer);
    SDL_DestroyWindow(it->second.window);
    sdlWindows().erase(it);
}

void present(WindowRec& w) {
    auto it = sdlWindows().find(w.id);
    GridData* g = gridData(w.grid);
    if (it == sdlWindows().end() || !g) return;
    SdlWindow& s = it->second;
    if (!s.texture || s.texW != g->width || s.texH != g->height) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBX8888, SDL_TEXTUREACCESS_STREAMING, g->width,
                                      g->height);
        s.texW = g->width;
        s.texH = g->height;
        if (!s.texture) return;
    }
    SDL_UpdateTexture(s.texture, nullptr, g->pixels.data(), g->width * 4);
    SDL_Rect r{0, 0, g->width, g->height};
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &r);
    SDL_RenderPresent(s.renderer);
}

void setTitle(WindowRec& w) {
    if (auto it = sdlWindows().find(w.id); it != sdlWindows().end()) SDL_SetWindowTitle(it->second.window, w.title.c_str());
}

void setPositionAndSize(WindowRec& w) {
    if (auto it = sdlWindows().find(w.id); it != sdlWindows().end()) {
        SDL_SetWindowSize(it->second.window, w.width, w.height);
        SDL_SetWindowPosition(it->second.window, w.x, w.y);
    }
}

void show(WindowRec& w) {
    if (auto it = sdlWindows().find(w.id); it != sdlWindows().end()) {
        SDL_ShowWindow(it->second.window);
        SDL_RaiseWindow(it->second.window);
    }
}

// Hiding unmaps the window (SDL withdraws it from the screen); its grid and
// texture stay, so showing it again needs no rebuild.
void hide(WindowRec& w) {
    if (auto it = sdlWindows().find(w.id); it != sdlWindows().end()) SDL_HideWindow(it->second.window);
}

void waitEvent() {
    // The wait wakes now and then even without an event: SDL turns a signal
    // (Ctrl+C, a termination request) into SDL_QUIT only when it looks at its
    // queue, and a wait with no time limit would not look until the next event.
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, 250)) handle(ev);
}

bool pollEvent() {
    SDL_Event ev;
    if (!SDL_PollEvent(&ev)) return false;
    handle(ev);
    return true;
}

int registerCursor(const std::vector<uint8_t>& rgba, int hotx, int hoty) {
    static int next = 1;
    if (rgba.size() < 32 * 32 * 4) return 0;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), 32, 32, 32, 32 * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!surf) return 0;
    SDL_Cursor* c = SDL_CreateColorCursor(surf, hotx, hoty);
    SDL_FreeSurface(surf);
    if (!c) return 0;
    int id = next++;
    cursors()[id] = c;
    return id;
}

void setIcon(WindowRec& w, const std::vector<uint8_t>& rgba) {
    auto it = sdlWindows().find(w.id);
    if (it == sdlWindows().end()) return;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), 32, 32, 32, 32 * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!surf) return;
    SDL_SetWindowIcon(it->second.window, surf);
    SDL_FreeSurface(surf);
}

void setCursor(int cursor) {
    auto it = cursors().find(cursor);
    if (it != cursors().end()) SDL_SetCursor(it->second);
}

void sleepMs(int ms) {
    if (ms > 0) SDL_Delay(Uint32(ms));
}

int64_t nowMs() { return int64_t(SDL_GetTicks64()); }

}  // namespace platform::detail::sdl
