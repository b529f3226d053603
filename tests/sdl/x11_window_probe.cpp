// X11 access to the game's window for the whole-program test.
#include "x11_window_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>


namespace {

// The game's windows come and go while the probe looks: a request about a
// window that has just gone is not an error here.
int IgnoreXErrors(Display*, XErrorEvent*) {
    // Xlib's default handler ends the process; returning lets the failed call report its failure
    // to the caller. The value itself is ignored.
    return 0;
}

}  // namespace

// Without an X server display_ is null. Only FindWindowOf and the destructor check for that, so
// the other methods need a successful FindWindowOf first. The error handler holds for the whole
// process.
X11WindowProbe::X11WindowProbe() : display_(XOpenDisplay(nullptr)) {
    XSetErrorHandler(IgnoreXErrors);
}

X11WindowProbe::~X11WindowProbe() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

// Searches depth first: the window itself, then its children, since a window manager may have put
// the game's window inside a frame of its own. Gives 0 when nothing matches.
unsigned long X11WindowProbe::FindIn(unsigned long window, pid_t pid) const {
    // With True the atom is not created: None means that no client has used the property so far,
    // and no window can match.
    Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", True);
    if (pidAtom != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data) == Success &&
            data != nullptr) {
            // Xlib hands 32-bit properties over as an array of longs, even where a long has 64
            // bits. An empty property counts as 0, which is no program's pid.
            unsigned long value = count == 1 ? *reinterpret_cast<unsigned long*>(data) : 0;
            XFree(data);
            XWindowAttributes attributes;
            // A program may own hidden helper windows with the same pid; only one that is mapped
            // along with all its ancestors is taken.
            if (value == static_cast<unsigned long>(pid) && XGetWindowAttributes(display_, window, &attributes) &&
                attributes.map_state == IsViewable) {
                return window;
            }
        }
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    unsigned long found = 0;
    if (XQueryTree(display_, window, &root, &parent, &children, &childCount)) {
        for (unsigned int i = 0; i < childCount && found == 0; ++i) {
            found = FindIn(children[i], pid);
        }
        if (children != nullptr) {
            XFree(children);
        }
    }
    return found;
}

bool X11WindowProbe::FindWindowOf(pid_t pid) {
    if (display_ == nullptr) {
        return false;
    }
    // Each call replaces the remembered window, with 0 when the search fails.
    window_ = FindIn(DefaultRootWindow(display_), pid);
    return window_ != 0;
}

int X11WindowProbe::Width() const {
    XWindowAttributes attributes;
    // A window that has gone gives 0, which Capture takes as nothing to read.
    return XGetWindowAttributes(display_, window_, &attributes) ? attributes.width : 0;
}

int X11WindowProbe::Height() const {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window_, &attributes) ? attributes.height : 0;
}

void X11WindowProbe::Position(int* x, int* y) const {
    Window child = 0;
    // Translates the window's own (0, 0) to the root, so the result is the corner of the contents,
    // not of a window manager's frame.
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, x, y, &child);
}

void X11WindowProbe::ScreenSize(int* width, int* height) const {
    *width = DisplayWidth(display_, DefaultScreen(display_));
    *height = DisplayHeight(display_, DefaultScreen(display_));
}

std::string X11WindowProbe::Title() const {
    Atom nameAtom = XInternAtom(display_, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units, so up to 1024 bytes of title are read; count then holds
    // bytes. A property of another type leaves the title empty.
    if (XGetWindowProperty(display_, window_, nameAtom, 0, 256, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

std::vector<std::uint32_t> X11WindowProbe::Capture(int* width, int* height) const {
    std::vector<std::uint32_t> pixels;
    *width = Width();
    *height = Height();
    if (*width <= 0 || *height <= 0) {
        return pixels;
    }
    // The X server refuses this if the window is not viewable or reaches past the screen; the
    // picture then comes back empty while width and height stay set.
    XImage* image = XGetImage(display_, window_, 0, 0, *width, *height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return pixels;
    }
    pixels.resize(static_cast<std::size_t>(*width) * *height);
    for (int y = 0; y < *height; ++y) {
        for (int x = 0; x < *width; ++x) {
            // The top byte is forced to 0xFF, giving opaque ARGB values, one row after another
            // from the top.
            pixels[static_cast<std::size_t>(y) * *width + x] = 0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFFu);
        }
    }
    XDestroyImage(image);
    return pixels;
}

std::uint32_t X11WindowProbe::PixelAt(int x, int y) const {
    XImage* image = XGetImage(display_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        // Real pixels come back with a clear top byte, so this value cannot be mistaken for one.
        // Capture's pixels have that byte set; mask it before comparing the two.
        return 0xFFFFFFFFu;
    }
    std::uint32_t pixel = XGetPixel(image, 0, 0) & 0xFFFFFFu;
    XDestroyImage(image);
    return pixel;
}

// Sends the message a window manager sends for its close button: the program is asked and decides
// for itself. True means the event was sent, not that the window closed.
bool X11WindowProbe::RequestClose() const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    bool sent = XSendEvent(display_, window_, False, NoEventMask, &event) != 0;
    // Xlib buffers requests; without the flush this one could wait until some later call.
    XFlush(display_);
    return sent;
}

// Sends one half of a key press, so a caller can hold a key down; each press needs its own release
// call. The window gets the focus first, which PressKey leaves alone.
bool X11WindowProbe::SendKey(unsigned long keysym, bool down) const {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XEvent event{};
    event.xkey.display = display_;
    event.xkey.window = window_;
    event.xkey.root = DefaultRootWindow(display_);
    event.xkey.subwindow = None;
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    event.xkey.keycode = XKeysymToKeycode(display_, keysym);
    event.xkey.type = down ? KeyPress : KeyRelease;
    bool sent = XSendEvent(display_, window_, True, down ? KeyPressMask : KeyReleaseMask, &event) != 0;
    XFlush(display_);
    return sent;
}

bool X11WindowProbe::PressKey(unsigned long keysym) const {
    XEvent event{};
    event.xkey.display = display_;
    event.xkey.window = window_;
    event.xkey.root = DefaultRootWindow(display_);
    event.xkey.subwindow = None;
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    event.xkey.keycode = XKeysymToKeycode(display_, keysym);
    event.xkey.type = KeyPress;
    bool sent = XSendEvent(display_, window_, True, KeyPressMask, &event) != 0;
    event.xkey.type = KeyRelease;
    // The send stands before the && so that the release goes out even when the press failed; the
    // result is true only if both were sent.
    sent = XSendEvent(display_, window_, True, KeyReleaseMask, &event) != 0 && sent;
    XFlush(display_);
    return sent;
}
