// quorvantel [--headless=SCRIPT] [--console]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/program.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "wiring.h"

int main(int argc, char** argv) {
    std::string script;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The prefix is 11 characters long, so --headless= with no script name falls through to
        // the usage message.
        if (a.rfind("--headless=", 0) == 0 && a.size() > 11) {
            headless = true;
            script = a.substr(11);
        } else if (a == "--console") {
            platform::setConsoleForced(true);
        } else {
            std::fprintf(stderr, "usage: quorvantel [--headless=SCRIPT] [--console]\n");
            return 2;
        }
    }
    if (headless) {
        platform::start(platform::Backend::Headless);
        // A script that ran out ends the run; the working copy it made goes with it.
        platform::setExhaustedHandler([] {
            platform::consoleLine("headless: input exhausted");
            // _Exit runs no destructors or exit handlers, so the temporary file has to be deleted
            // here, unless it is to be kept.
            if (qv::g.tempcreated && !qv::g.keeptemp) platform::deleteFile(qv::g.tempfile);
            std::fflush(stderr);
            // Status 3 sets a script that ran out apart from the 2 of a bad argument or a failed
            // start.
            std::_Exit(3);
        });
        std::string error;
        // The handler is already in place when the script is queued.
        if (!platform::queueScriptFile(script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    } else {
        platform::StartResult r = platform::start(platform::Backend::Sdl);
        if (r != platform::StartResult::Ok) {
            std::fprintf(stderr, "no display: use --headless\n");
            return 2;
        }
    }
    // The screens are wired before the program starts, and its result becomes the exit status.
    qv::wirescreens();
    int code = qv::startprogram();
    platform::stop();
    return code;
}
