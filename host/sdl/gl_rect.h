// A rectangle of whole pixels or texels: columns x0 to x1 - 1, rows y0 to
// y1 - 1, rows counted from the top.
#pragma once

#include <algorithm>

namespace host {

struct GlRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool Contains(const GlRect& r) const { return r.IsEmpty() || (x0 <= r.x0 && y0 <= r.y0 && r.x1 <= x1 && r.y1 <= y1); }
    GlRect Intersect(const GlRect& r) const {
        return {std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
    }
    bool operator==(const GlRect& r) const { return x0 == r.x0 && y0 == r.y0 && x1 == r.x1 && y1 == r.y1; }
};

}  // namespace host
