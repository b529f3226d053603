// Fitting the frame into the window (see letterbox.h).
#include "host/letterbox.h"

#include <algorithm>

namespace host {

RECT LetterboxRect(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return {0, 0, 0, 0};
    // Compared in integers so an exact fit stays exact.
    int w, h;
    if (static_cast<long long>(windowWidth) * frameHeight <= static_cast<long long>(windowHeight) * frameWidth) {
        w = windowWidth;
        h = static_cast<int>(static_cast<long long>(windowWidth) * frameHeight / frameWidth);
    } else {
        h = windowHeight;
        w = static_cast<int>(static_cast<long long>(windowHeight) * frameWidth / frameHeight);
    }
    int x = (windowWidth - w) / 2, y = (windowHeight - h) / 2;
    return {x, y, x + w, y + h};
}

}  // namespace host
