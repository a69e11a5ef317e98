#include "FltkClipboard.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <chrono>
#include <poll.h>
#include <vector>

namespace {

// What the program last put on the clipboard, the window that FLTK owns the
// clipboard with for it, and since when (FLTK keeps its own copy of the
// text, and its window, to itself).
struct TCopied {
    std::string text;
    Window owner = None;
    Time since = CurrentTime;
};
TCopied& Copied() {
    static TCopied copied;
    return copied;
}

enum Name {
    kClipboard,
    kClipboardManager,
    kSaveTargets,
    kTargets,
    kMultiple,
    kUtf8String,
    kTextPlainUtf8,
    kText,
    kTimestamp,
    kSaveProperty,
    kNameCount
};
const char* const kNames[kNameCount] = {"CLIPBOARD",
                                        "CLIPBOARD_MANAGER",
                                        "SAVE_TARGETS",
                                        "TARGETS",
                                        "MULTIPLE",
                                        "UTF8_STRING",
                                        "text/plain;charset=utf-8",
                                        "TEXT",
                                        "TIMESTAMP",
                                        "_NIMBREL_SAVE_TARGETS"};

bool IsAscii(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

class THandover {
public:
    THandover(Display* display, const TCopied& copied)
        : display_(display), window_(copied.owner), since_(copied.since), text_(copied.text) {
        XInternAtoms(display_, const_cast<char**>(kNames), kNameCount, False, atoms_);
        // The text's forms: UTF-8 always, STRING (Latin-1) only for ASCII,
        // whose bytes are the same in both.
        saved_ = {atoms_[kUtf8String], atoms_[kTextPlainUtf8]};
        if (IsAscii(text_)) saved_.push_back(XA_STRING);
    }

    bool Wanted() const {
        return XGetSelectionOwner(display_, atoms_[kClipboard]) == window_ &&
               XGetSelectionOwner(display_, atoms_[kClipboardManager]) != None;
    }

    // Asks the manager to save the targets, and serves it until it answers
    // or the time is up.
    void Run(std::chrono::milliseconds limit) {
        XChangeProperty(display_, window_, atoms_[kSaveProperty], XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(saved_.data()),
                        static_cast<int>(saved_.size()));
        XConvertSelection(display_, atoms_[kClipboardManager], atoms_[kSaveTargets],
                          atoms_[kSaveProperty], window_, CurrentTime);
        XFlush(display_);
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done_) {
            while (!done_ && XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                Handle(event);
            }
            if (done_) break;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left.count())) < 0) break;
        }
        XDeleteProperty(display_, window_, atoms_[kSaveProperty]);
        XFlush(display_);
    }

private:
    // FLTK's loop has ended: every request is answered here, those for
    // another selection (the primary one) and those that come after the
    // clipboard has gone to its new owner with a refusal, as nobody else
    // will answer them.
    void Handle(const XEvent& event) {
        if (event.type == SelectionNotify &&
            event.xselection.selection == atoms_[kClipboardManager])
            done_ = true; // saved, or refused: either way the manager is done
        else if (event.type == SelectionClear &&
                 event.xselectionclear.selection == atoms_[kClipboard])
            owned_ = false;
        else if (event.type == SelectionRequest)
            Answer(event.xselectionrequest,
                   owned_ && event.xselectionrequest.selection == atoms_[kClipboard]);
    }

    // Writes one target of the text to the requestor's property; false for
    // a target the program does not give.
    bool Convert(Window requestor, Atom target, Atom property) {
        if (target == atoms_[kTimestamp]) {
            const long since = static_cast<long>(since_);
            XChangeProperty(display_, requestor, property, XA_INTEGER, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&since), 1);
            return true;
        }
        if (target == atoms_[kTargets]) {
            std::vector<Atom> targets{atoms_[kTargets], atoms_[kMultiple], atoms_[kTimestamp],
                                      atoms_[kText]};
            targets.insert(targets.end(), saved_.begin(), saved_.end());
            XChangeProperty(display_, requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(targets.data()),
                            static_cast<int>(targets.size()));
            return true;
        }
        if (target == atoms_[kText]) target = atoms_[kUtf8String];
        for (const Atom form : saved_) {
            if (form != target) continue;
            XChangeProperty(display_, requestor, property, target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text_.data()),
                            static_cast<int>(text_.size()));
            return true;
        }
        return false;
    }

    // MULTIPLE: the requestor's property holds pairs of a target and a
    // property; each is converted, and a pair refused gets None as target.
    bool ConvertMultiple(Window requestor, Atom property) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (property == None ||
            XGetWindowProperty(display_, requestor, property, 0, 1 << 16, False, AnyPropertyType,
                               &type, &format, &count, &after, &data) != Success)
            return false;
        bool done = false;
        if (data && format == 32 && count % 2 == 0) {
            // Xlib hands 32-bit items as longs.
            std::vector<Atom> pairs(reinterpret_cast<Atom*>(data),
                                    reinterpret_cast<Atom*>(data) + count);
            for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
                if (pairs[i] == atoms_[kMultiple] || !Convert(requestor, pairs[i], pairs[i + 1]))
                    pairs[i] = None;
            XChangeProperty(display_, requestor, property, type, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(pairs.data()),
                            static_cast<int>(pairs.size()));
            done = true;
        }
        if (data) XFree(data);
        return done;
    }

    void Answer(const XSelectionRequestEvent& request, bool serve) {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = display_;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        // An old client may name no property: the target is then the name.
        const Atom property = request.property != None ? request.property : request.target;
        const bool given = serve && (request.target == atoms_[kMultiple]
                                         ? ConvertMultiple(request.requestor, request.property)
                                         : Convert(request.requestor, request.target, property));
        reply.property = given ? property : None;
        XEvent event{};
        event.xselection = reply;
        XSendEvent(display_, request.requestor, False, NoEventMask, &event);
        XFlush(display_);
    }

    Display* display_;
    Window window_;
    Time since_;
    const std::string& text_;
    Atom atoms_[kNameCount]{};
    std::vector<Atom> saved_;
    bool done_ = false;
    bool owned_ = true;
};

} // namespace

void CopyTextToClipboard(const std::string& text) {
    TCopied& copied = Copied();
    if (!fl_display) {
        Fl::copy(text.data(), static_cast<int>(text.size()), 1);
        return;
    }
    // FLTK asks for the clipboard with the time of the event being handled.
    // The server refuses it when another program has owned the clipboard
    // since then: its owner is then that program's window, unchanged. The
    // owner is FLTK's window when it changed, or when it was FLTK's already.
    static const Atom clipboard = XInternAtom(fl_display, kNames[kClipboard], False);
    const Window before = XGetSelectionOwner(fl_display, clipboard);
    Fl::copy(text.data(), static_cast<int>(text.size()), 1);
    const Window after = XGetSelectionOwner(fl_display, clipboard);
    const bool ours = after != None && (after != before || after == copied.owner);
    copied.text = text;
    copied.owner = ours ? after : None;
    copied.since = fl_event_time;
}

void HandClipboardToManager() {
    const TCopied& copied = Copied();
    if (!fl_display || copied.owner == None || copied.text.empty()) return;
    THandover handover(fl_display, copied);
    if (handover.Wanted()) handover.Run(std::chrono::seconds(1));
}
