/*
 * Carries speech and event responses to the text editors through one shared set of hooks, created
 * on first use and handed out by reference so that wiring done once holds for later calls. The
 * preview turns the response bytes into a text id; the edit also packs the chosen id back into
 * them.
 */
#include "rooms/textresponses.h"

#include "frame/dialogs.h"
#include "frame/values.h"
#include "platform/platform.h"
#include "rooms/responserules.h"

namespace qv {

TextEditors& texteditors() {
    static TextEditors editors;
    return editors;
}

void previewtextresponse(int kind, int a, int b, int roomid, std::vector<std::string>& rooms,
                         const std::string& entlist, TextTable& texts) {
    const int id = previewtextid(kind, a, b);
    std::string text;
    if (id >= static_cast<int>(texts.size()))
        platform::consoleLine("warning: response preview: bytes indicate textid outside stexts$[]");
    else
        text = texts[id];
    const TextEditors& e = texteditors();
    if (kind == responsespeech) {
        if (e.previewtext) e.previewtext(text, speechtexts, texts, 0);
    } else if (kind == responseevent) {
        if (e.editevent) e.editevent(text, speechtexts, 0, texts, roomid, rooms, entlist, 0);
    }
}

int edittextresponse(int kind, int& a, int& b) {
    if (kind != responsespeech && kind != responseevent) return 1;
    const TextEditors& e = texteditors();
    if (!e.tabletexts) return 1;
    int id = kind == responsespeech ? speechtextid(a, b) : (b & 0xFF);
    int chosen = 0;
    {
        // The inner block frees the text table before the refusal dialog can open.
        TextTable texts;
        readtexts(texts, speechtexts);
        chosen = e.tabletexts(texts, speechtexts, 0, id);
    }
    if (chosen != 0) return 1;
    if (kind == responseevent) {
        // An event id must fit the single byte b, so 0x120 is refused and b keeps its value.
        if (id < 0 || id > 0xFF) {
            showok("  Cannot use  ", "  this event  ", 88, 88, 2);
            return 1;
        }
        b = id;
        return 0;
    }
    setspeechtext(id, a, b);
    return 0;
}

}  // namespace qv
