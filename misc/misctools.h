// The tools of the misc menu that are built in other folders or later: the
// program wires them in at start-up; a button whose tool is not wired does nothing.
#pragma once

#include <functional>

namespace qv {

struct MiscTools {
    std::function<void()> storyconfig;
    std::function<void()> fighttweaks;
    std::function<void()> editmenucursor;
    std::function<void()> creatorconfig;
    std::function<void()> editwalkanim;
    std::function<void()> bossfights;
    std::function<void()> silvervalues;   // the silver value table
};
MiscTools& misctools();

}  // namespace qv
