// The screen after a won match: a message and, for every match winner, the
// character's figure and name with the player's marker and, for a computer
// player, a COM badge, laid out by the number of winners. It leaves on the
// first pad's confirm button, on Escape or when its music ends.
#pragma once

#include <memory>

#include "app/scene.h"

class CD3Dsprite2D;

constexpr int WINNER_SLOTS = 8;

// Where one winner stands and which part of the figure picture shows.
struct WinnerPlace {
    float figureLeft, figureTop, figureRight, figureBottom;  // quad corners
    float texLeft, texTop, texRight, texBottom;              // figure texels
    int x, y;             // figure centre
    int nameOffsetY;      // name below the figure centre
    int markerOffsetX;    // marker and badge beside the name
    int messageY;
};

// The place of winner q (0-based) of count winners; figureOffsetX is the
// character's left edge within its figure picture.
WinnerPlace PlaceWinner(int count, int q, int figureOffsetX);

class CSceneWinner : public CScene {
public:
    // Builds the screen, starts the music once and fades in.
    CSceneWinner();
    ~CSceneWinner() override;
    // 10 once the fade-out has covered the screen, else 0.
    int Update() override;
    void Draw() override;
    // Each press plays the confirm sound and starts the fade-out again.
    void OnEscape() override;

    int GetWinnerCount() const { return winnerCount; }
    bool IsLeaving() const { return leaving; }

private:
    void Leave();

    std::unique_ptr<CD3Dsprite2D> background;
    bool leaving = false;
    int winnerCount = 0;
    std::unique_ptr<CD3Dsprite2D> figures[WINNER_SLOTS];
    std::unique_ptr<CD3Dsprite2D> names[WINNER_SLOTS];
    std::unique_ptr<CD3Dsprite2D> markers[WINNER_SLOTS];
    std::unique_ptr<CD3Dsprite2D> comBadges[WINNER_SLOTS];  // computer players only
    std::unique_ptr<CD3Dsprite2D> message;
    int figureX[WINNER_SLOTS] = {};
    int figureY[WINNER_SLOTS] = {};
    int nameOffsetY[WINNER_SLOTS] = {};
    int markerOffsetX[WINNER_SLOTS] = {};
    int messageY = 64;
};
