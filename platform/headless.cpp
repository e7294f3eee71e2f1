// The headless back end: windows live in memory only and input comes from a
// queue. Each blocking wait takes the next queued input; a sleep advances a
// virtual clock and returns at once.
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/backend.h"

namespace platform {
namespace {
std::deque<InputEvent>& inputs() {
    static std::deque<InputEvent> q;
    return q;
}
int64_t clockMs = 0;
int64_t headSince = 0;   // when the input now at the head of the queue became the head
int scale = 1;
int closesInARow = 0;
size_t exhaustCloses = 0;   // closes posted because the queue ran dry, since the last clearInput
std::function<void()> exhausted;

void defaultExhausted() {
    consoleLine("headless: input exhausted");
    std::fflush(stderr);
    std::_Exit(3);
}

// Applies one input; false for inputs that are not input (a shot).
bool apply(const InputEvent& e) {
    using namespace detail;
    int win = focus();
    switch (e.type) {
    case InputEvent::Key:
        postMessage(win, messageNumber("WindowKeyDown"), 0, 0, e.key);
        break;
    case InputEvent::Press:
    case InputEvent::Release:
    case InputEvent::Move:
        mouse().window = win;
        mouse().x = e.x * scale;
        mouse().y = e.y * scale;
        if (e.type == InputEvent::Press) mouse().buttons |= 1 << 24;
        if (e.type == InputEvent::Release) mouse().buttons &= ~(1 << 24);
        break;
    case InputEvent::Close:
        postMessage(win, messageNumber("WindowClose"), 0, 0, 0);
        break;
    case InputEvent::Redraw:
        postMessage(win, messageNumber("WindowRedraw"), 0, 0, 0);
        break;
    case InputEvent::Shot:
        if (!saveBmp(windowGrid(win), e.file)) consoleLine("warning: shot could not write " + e.file);
        return false;
    case InputEvent::Nothing:
    case InputEvent::RawPress:     // placeholder: the platform's developer delivers these
    case InputEvent::RawRelease:
        return false;
    }
    return true;
}

void take() {
    InputEvent e = inputs().front();
    inputs().pop_front();
    headSince = clockMs;
    if (apply(e)) closesInARow = 0;
}
}  // namespace

void queueInput(const InputEvent& e) {
    if (inputs().empty()) headSince = clockMs;
    inputs().push_back(e);
}
void clearInput() {
    inputs().clear();
    exhaustCloses = 0;
}
size_t exhaustedCloses() { return exhaustCloses; }
size_t pendingInputs() { return inputs().size(); }
void setInputScale(int s) { scale = s > 0 ? s : 1; }
void setWindowInputScale(int window, int num, int den) {}   // placeholder
void setExhaustedHandler(std::function<void()> handler) { exhausted = std::move(handler); }
void resetExhaustedCount() { closesInARow = 0; }

namespace detail::headless {

void waitEvent() {
    // Shots take no input: save them and go on to the next command.
    while (!inputs().empty() && inputs().front().type == InputEvent::Shot) {
        clockMs = std::max(clockMs, headSince + inputs().front().delayMs);
        take();
    }
    if (inputs().empty()) {
        if (closesInARow >= 10) {
            closesInARow = 0;
            if (exhausted)
                exhausted();
            else
                defaultExhausted();
            return;
        }
        ++closesInARow;
        ++exhaustCloses;
        postMessage(focus(), messageNumber("WindowClose"), 0, 0, 0);
        return;
    }
    clockMs = std::max(clockMs, headSince + inputs().front().delayMs);
    take();
}

bool pollEvent() {
    while (!inputs().empty()) {
        const InputEvent& e = inputs().front();
        if (clockMs < headSince + e.delayMs) return false;
        bool isShot = e.type == InputEvent::Shot;
        take();
        if (!isShot) return true;
    }
    return false;
}

void sleepMs(int ms) {
    if (ms > 0) clockMs += ms;
}
int64_t nowMs() { return clockMs; }

}  // namespace detail::headless
}  // namespace platform
