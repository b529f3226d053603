// How the whole-program test tells the game's screens apart in a picture of
// its window: by where the screens put their labels, the colours they give
// the selected ones, and which part of the picture a new screen covers.
// No exact pixels are compared, so art and drawing changes leave it standing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace game_screens {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

struct Box {
    int x0, y0, x1, y1;  // x1 and y1 excluded
};

inline int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
inline int Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
inline int Blue(std::uint32_t p) { return p & 0xFF; }
inline int Brightest(std::uint32_t p) { return std::max({Red(p), Green(p), Blue(p)}); }

inline bool IsLit(std::uint32_t p) { return (p & 0xFFFFFF) != 0; }
inline bool IsBright(std::uint32_t p) { return Brightest(p) >= 160; }
// The player setup's selected row number, at full strength.
inline bool IsSelectedYellow(std::uint32_t p) { return Red(p) > 200 && Green(p) > 200 && Blue(p) < 80; }
// The player setup's tint of a slot's control type, at full strength.
inline bool IsControlPink(std::uint32_t p) {
    return Red(p) > 200 && Green(p) > 90 && Green(p) < 170 && Blue(p) > 90 && Blue(p) < 170;
}
inline bool IsPlainRed(std::uint32_t p) { return Red(p) > 200 && Green(p) < 80 && Blue(p) < 80; }
inline bool IsNearWhite(std::uint32_t p) { return std::min({Red(p), Green(p), Blue(p)}) >= 200; }

class Picture {
public:
    Picture() = default;
    explicit Picture(std::vector<std::uint32_t> pixels) : pixels_(std::move(pixels)) {}

    bool Valid() const { return pixels_.size() == static_cast<std::size_t>(WIDTH) * HEIGHT; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * WIDTH + x] & 0xFFFFFF; }

    template <class Test>
    double Share(Box box, Test test) const {
        if (!Valid()) return 0.0;
        int hits = 0;
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) hits += test(At(x, y)) ? 1 : 0;
        }
        return static_cast<double>(hits) / ((box.x1 - box.x0) * (box.y1 - box.y0));
    }

    // Share of the box whose colour differs clearly from the other picture's.
    double ChangedShare(const Picture& other, Box box) const {
        if (!Valid() || !other.Valid()) return 0.0;
        int changed = 0;
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                std::uint32_t a = At(x, y), b = other.At(x, y);
                int diff = std::max({std::abs(Red(a) - Red(b)), std::abs(Green(a) - Green(b)),
                                     std::abs(Blue(a) - Blue(b))});
                changed += diff > 32 ? 1 : 0;
            }
        }
        return static_cast<double>(changed) / ((box.x1 - box.x0) * (box.y1 - box.y0));
    }

private:
    std::vector<std::uint32_t> pixels_;
};

// The title sequence's logo over black: the title has run past its first
// steps, which a skip ends.
inline bool ShowsTitleLogoOnBlack(const Picture& p) {
    return p.Valid() && p.At(0, 240) == 0 && p.Share({280, 40, 600, 95}, IsBright) > 0.2;
}

// The title sequence before its last steps: pictures in the middle of a
// black screen. A fade darkens the whole screen at once, so a battle fading
// out never leaves its edges black while anything else is still lit.
inline bool ShowsTitle(const Picture& p) {
    if (!p.Valid()) return false;
    const int edges[][2] = {{8, 100}, {8, 240}, {8, 400}, {632, 100}, {632, 240}, {632, 400}};
    for (const auto& e : edges) {
        if (p.At(e[0], e[1]) != 0) return false;
    }
    return p.Share({0, 0, WIDTH, 456}, [](std::uint32_t c) { return Brightest(c) > 24; }) > 0.0;
}

// The main menu's title picture covers the left edge, and its white fade
// has mostly cleared.
inline bool ShowsMainMenu(const Picture& p) {
    return p.Valid() && p.At(0, 240) != 0 && Brightest(p.At(0, 240)) < 0x60;
}

// The player setup as read from its rows: the selected row and the control
// type tinted in it (0 human, 1 to 5 computer, 6 off); row -1 while the
// screen is not there or its labels are still sliding in.
struct PlayerSetupView {
    int row = -1;
    int control = -1;
};

inline PlayerSetupView ReadPlayerSetup(const Picture& p) {
    PlayerSetupView view;
    if (!p.Valid()) return view;
    for (int row = 0; row < 8; ++row) {
        const int top = 104 + 40 * row;
        if (p.Share({140, top + 4, 216, top + 36}, IsSelectedYellow) < 0.06) continue;
        // Settled: the row number has arrived from the left, the types from the right.
        if (p.Share({0, top, 136, top + 40}, IsSelectedYellow) > 0.005) return view;
        if (p.Share({524, top, WIDTH, top + 40}, [](std::uint32_t c) { return IsNearWhite(c) || IsControlPink(c); }) >
            0.005)
            return view;
        for (int type = 0; type < 7; ++type) {
            if (p.Share({242 + 40 * type, top + 4, 278 + 40 * type, top + 36}, IsControlPink) > 0.04) {
                view.row = row;
                view.control = type;
                return view;
            }
        }
        return view;
    }
    return view;
}

// The character select's row of the eight faces along the bottom.
inline bool ShowsCharacterSelect(const Picture& p) { return p.Share({208, 400, 464, 432}, IsBright) > 0.08; }

// Figures and names have appeared in the other slots' places, where the
// character select showed only the background: the computer players' picks
// are shown. The row of faces tells it from the next screen coming in.
inline bool ShowsComputerPicks(const Picture& p, const Picture& characterSelect) {
    return ShowsCharacterSelect(p) && p.ChangedShare(characterSelect, {170, 80, 630, 392}) > 0.1;
}

// The handicap screen's "go on" button, selected in red at the top.
inline bool ShowsHandicaps(const Picture& p) { return p.Share({440, 0, 500, 26}, IsPlainRed) > 0.01; }

// The first item of the rounds to win, over a part of the screen the
// handicaps leave empty.
inline bool ShowsRoundsToWin(const Picture& p, const Picture& handicaps) {
    return !ShowsHandicaps(p) && p.ChangedShare(handicaps, {232, 88, 408, 122}) > 0.2;
}

// The first stage thumbnail, over a part of the screen that the rounds to
// win leave empty even while their items slide.
inline bool ShowsStageSelect(const Picture& p, const Picture& roundsToWin) {
    return p.ChangedShare(roundsToWin, {8, 148, 120, 174}) > 0.5;
}

// Covered by a fade: nothing lit but the rate line in the bottom left corner.
inline bool IsCovered(const Picture& p) {
    return p.Valid() && p.Share({0, 0, WIDTH, 456}, [](std::uint32_t c) { return Brightest(c) > 24; }) == 0.0;
}

// The health bars of the first two players' status panels, which fill up
// as a battle starts.
inline bool IsBarGreen(std::uint32_t p) {
    return Green(p) >= 150 && Green(p) >= Red(p) + 40 && Green(p) >= Blue(p) + 40;
}
inline bool ShowsBattle(const Picture& p) {
    return p.Share({60, 12, 300, 24}, IsBarGreen) > 0.2 && p.Share({380, 12, 620, 24}, IsBarGreen) > 0.2;
}
// What any battle picture shows: the status panels fill the top band, the
// stage the middle.
inline double TopBandLitShare(const Picture& p) { return p.Share({0, 0, WIDTH, 64}, IsLit); }
inline double MiddleLitShare(const Picture& p) { return p.Share({0, 120, WIDTH, 400}, IsLit); }

}  // namespace game_screens
