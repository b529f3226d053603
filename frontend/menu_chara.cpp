// The character select screen.
#include "frontend/menu_chara.h"

#include "app/bank_ids.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "frontend/menu_label.h"
#include "frontend/menu_label_list.h"
#include "frontend/menu_pads.h"
#include "frontend/menu_slots.h"
#include "platform/fading_sprite.h"
#include "platform/player_controller.h"
#include "platform/player_pads.h"
#include "platform/sprite.h"

namespace {

// Runs character selection in up to two stages: human slots choose on their own pads, then
// computer slots are filled by a random draw or through one cursor. Input runs the step of the
// current mode and turns its result code into a change of stage or an exit. Choices are written
// straight into g_players, where Draw reads them back, so a change is visible without copying. The
// shown flags decide which slots are drawn, while locked records confirmed choices. Each stage
// must be entered through its Start method, which resets the flags and timers its step relies on.
bool ValidChara(int c) { return c >= 0 && c < CHARA_COUNT; }

// The remainder of a negative number is negative in C++, so the count is added before a second
// remainder. With eight characters, -1 becomes -1, then 7, and stays 7, while 8 becomes 0.
int WrapChara(int c) { return ((c % CHARA_COUNT) + CHARA_COUNT) % CHARA_COUNT; }

int RandomChara() {
    const int c = static_cast<int>(RandomRange(0, CHARA_COUNT));
    // The clamp covers a draw that lands on the upper bound itself, which would otherwise index
    // one past the last character.
    return c > CHARA_COUNT - 1 ? CHARA_COUNT - 1 : c;
}

// The pad of slot i, when it has one.
const CController* SlotPad(int i) { return i < g_padCount && i < MAX_PADS ? g_pads[i] : nullptr; }

// Starting from -1 finds the first computer slot. When none is left the result is
// PLAYER_SLOT_COUNT, which ComManualPick takes as finished: with computers in slots 2 and 5 the
// cursor goes -1, 2, 5, 8.
int NextCom(int from) {
    int i = from + 1;
    while (i < PLAYER_SLOT_COUNT && !SlotIsCom(i)) ++i;
    return i;
}

// The mirror of NextCom: running out of slots gives -1, which ComManualPick takes as a wish to go
// back.
int PreviousCom(int from) {
    int i = from - 1;
    while (i >= 0 && !SlotIsCom(i)) --i;
    return i;
}

// Left, right and the random pick on one choice; each restarts the repeat wait.
void StepChoice(int& chara, bool left, bool right, bool random, CFrameTimer& wait) {
    const auto moved = [&wait] {
        PlaySound(SOUND_CURSOR, false);
        wait.Set(0);
    };
    // Left and right are tested separately, so holding both steps away and back and ends on the
    // same character.
    if (left) {
        chara = WrapChara(chara - 1);
        moved();
    }
    if (right) {
        chara = WrapChara(chara + 1);
        moved();
    }
    if (random) {
        // The current character is not excluded, so the draw can leave the choice as it was.
        chara = RandomChara();
        moved();
    }
}

std::unique_ptr<CD3Dsprite2D> NewSprite(float x1, float y1, float x2, float y2, int textureId) {
    auto sprite = std::make_unique<CD3Dsprite2D>(x1, y1, x2, y2);
    sprite->SetTexture(GetTexture(textureId));
    return sprite;
}

}  // namespace

CMenuChara::CMenuChara() {
    caption = labels.Add(NewSpriteLabel(0, 0, 256, 64, TEX_MENU_CHARA_CAPTION));
    caption->sprite->SetUV(0, 0, 256, 64);
    caption->Slide(192, -64, 192, 8);

    // The layout follows the last slot number, not the number of players: up to 1 gives two wide
    // figures, up to 3 one row of four, and anything higher two rows of four.
    const int last = g_lastPlayerSlot;
    for (int c = 0; c < CHARA_COUNT; ++c) {
        // Faces, figures and names exist once per character, not per slot. Draw places the same
        // sprite several times when players share a character.
        faceSprites[c] = NewSprite(-16, -16, 16, 16, TEX_MENU_FACE_FIRST + c);
        faceSprites[c]->SetUV(0, 0, 64, 64);
        faceSprites[c]->SetSmooth(true);

        // The offset moves a window 160 wide across the figure's picture so that the body stays in
        // view; at 0 it shows columns 48 to 208. The two-player layout shows the full picture and
        // does not use it.
        const float f = g_charaData[c] != nullptr ? static_cast<float>(g_charaData[c]->figureOffsetX) : 0.0f;
        if (last <= 1) {
            figureSprites[c] = NewSprite(-128, -128, 128, 128, TEX_MENU_FIGURE_FIRST + c);
            figureSprites[c]->SetUV(0, 0, 256, 256);
        } else if (last <= 3) {
            figureSprites[c] = NewSprite(-80, -128, 80, 128, TEX_MENU_FIGURE_FIRST + c);
            figureSprites[c]->SetUV(f + 48, 0, f + 208, 256);
        } else {
            // Two rows of figures shown to the waist: the cut fades out.
            figureSprites[c] = std::make_unique<CD3DfadingSprite2D>(-80, -94, 80, 93, FIGURE_WAIST_FADE);
            figureSprites[c]->SetTexture(GetTexture(TEX_MENU_FIGURE_FIRST + c));
            figureSprites[c]->SetUV(f + 48, 0, f + 208, 188);
        }
        figureSprites[c]->SetSmooth(true);

        nameSprites[c] = NewSprite(-80, -32, 80, 32, TEX_MENU_NAME_FIRST + c);
        nameSprites[c]->SetUV(0, 0, 160, 64);

        faceX[c] = 224.0f + 32 * c;
        faceY[c] = 416;
    }
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        markerSprites[i] = NewSprite(-20, -20, 20, 20, TEX_MENU_MARKERS);
        markerSprites[i]->SetCellSize(20, 20);
        markerSprites[i]->SetCell(i);
        markerSprites[i]->SetRGB(g_players[i].colorR, g_players[i].colorG, g_players[i].colorB);
        comSprites[i] = NewSprite(-16, -6, 16, 6, TEX_MENU_COM_BADGE);
        comSprites[i]->SetCellSize(32, 12);
        comSprites[i]->SetCell(0);

        if (last <= 1) {
            slotX[i] = 176.0f + 288 * i;
            slotY[i] = 200;
        } else if (last <= 3) {
            slotX[i] = 80.0f + 160 * i;
            slotY[i] = 200;
        } else {
            slotX[i] = 80.0f + 160 * (i % 4);
            // Slot 5, for example, lands in column 1 of row 1, at x 240 and y 306.
            slotY[i] = 118.0f + 188 * (i / 4);
        }
        locked[i] = false;
        shown[i] = false;
        // Starting well past the 100 that HumanPick waits for lets the first press act at once.
        timers[i].Set(1000);
        anyHuman = anyHuman || SlotIsHuman(i);
        anyCom = anyCom || SlotIsCom(i);
    }
    nameDy = last <= 3 ? 160.0f : 62.0f;
    markDx = last <= 1 ? -80.0f : -64.0f;

    // This must come before the stage is started, because StartHumanPick raises it to 300. Without
    // humans the automatic picks therefore appear with no delay.
    revealDelay = 0;
    if (anyHuman) {
        StartHumanPick();
    } else {
        StartComPick();
    }
    revealed = false;
}

CMenuChara::~CMenuChara() = default;

void CMenuChara::StartHumanPick() {
    mode = 0;
    revealDelay = 300;
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        // This also hides computer slots that were already shown when the player comes back from
        // the second stage.
        shown[i] = SlotIsHuman(i);
        locked[i] = false;
        timers[i].Set(1000);
    }
}

void CMenuChara::StartComPick() {
    // Setting 2 means picking by hand. Any other value draws automatically, and ComAutoPick then
    // treats 0 as a draw without repeats.
    mode = g_optComSelect == 2 ? 2 : 1;
    comCursor = NextCom(-1);
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        // Human slots are skipped so that their figures stay visible during the computer stage.
        if (!SlotIsCom(i)) continue;
        shown[i] = mode == 2 && i == comCursor;
        locked[i] = false;
    }
    // Clearing this makes each entry into the automatic mode draw a new set of characters.
    picked = false;
    revealed = false;
    timers[0].Set(1000);
    comTimer.Set(0);
}

int CMenuChara::HumanPick() {
    bool allLocked = true;
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (!SlotIsHuman(i)) continue;
        const CController* pad = SlotPad(i);
        timers[i].Advance();
        // A held direction repeats each time the wait runs out, because StepChoice restarts the
        // slot's timer. The random pick needs a fresh press but is held back by the same wait.
        if (pad != nullptr && timers[i].Reached(100) && !locked[i]) {
            StepChoice(g_players[i].chara, pad->Held(PAD_LEFT), pad->Held(PAD_RIGHT), pad->Triggered(PAD_THROW),
                       timers[i]);
        }
        if (pad != nullptr && pad->Triggered(PAD_ATTACK)) {
            PlaySound(SOUND_CONFIRM, false);
            locked[i] = true;
        }
        if (pad != nullptr && pad->Triggered(PAD_JUMP)) {
            PlaySound(SOUND_CANCEL, false);
            // Cancel has two levels: a locked player only takes back the choice, an unlocked one
            // leaves the stage for everybody.
            if (!locked[i]) return 20;
            locked[i] = false;
        }
        allLocked = allLocked && locked[i];
    }
    if (allLocked) return 10;
    // Pads that belong to no human slot may still cancel the screen, but their other buttons do
    // nothing here.
    for (int i = 0; i < g_padCount && i < MAX_PADS; ++i) {
        if (SlotIsHuman(i) || g_pads[i] == nullptr) continue;
        if (g_pads[i]->Triggered(PAD_JUMP)) {
            PlaySound(SOUND_CANCEL, false);
            return 20;
        }
    }
    return 0;
}

int CMenuChara::ComAutoPick() {
    // The draw happens once per entry, since this step runs again until the stage ends. Human
    // choices are marked as used first, so that computer slots avoid them when repeats are off.
    if (!picked) {
        bool used[CHARA_COUNT] = {};
        for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
            if (SlotIsHuman(i) && ValidChara(g_players[i].chara)) used[g_players[i].chara] = true;
        }
        for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
            if (!SlotIsCom(i)) continue;
            int c = RandomChara();
            // Without repeats, step on to a free character; with at most seven
            // others taken one is always free, and the lap bound keeps it safe.
            for (int n = 0; g_optComSelect == 0 && used[c] && n < CHARA_COUNT; ++n) c = WrapChara(c + 1);
            used[c] = true;
            g_players[i].chara = c;
        }
        picked = true;
    }
    comTimer.Advance();
    if (!revealed) {
        if (comTimer.Reached(revealDelay)) {
            PlaySound(SOUND_CONFIRM, false);
            for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
                if (SlotIsCom(i)) shown[i] = true;
            }
            // The same timer serves both waits, so it restarts here to give the revealed picks
            // their full 2000 before moving on.
            comTimer.Set(0);
            revealed = true;
        }
    } else if (comTimer.Reached(2000)) {
        return 10;
    }
    for (int i = 0; i < g_padCount && i < MAX_PADS; ++i) {
        if (g_pads[i] == nullptr) continue;
        if (g_pads[i]->Triggered(PAD_ATTACK)) {
            PlaySound(SOUND_CONFIRM, false);
            for (int s = 0; s < PLAYER_SLOT_COUNT; ++s) {
                // Confirm may come before the reveal, so the picks are made visible here or the
                // screen would leave with them hidden.
                if (SlotIsCom(s)) shown[s] = true;
            }
            return 10;
        }
        if (g_pads[i]->Triggered(PAD_JUMP)) {
            PlaySound(SOUND_CANCEL, false);
            return 20;
        }
    }
    return 0;
}

int CMenuChara::ComManualPick() {
    const MenuPads pads = ReadMenuPads();
    const bool onSlot = comCursor >= 0 && comCursor < PLAYER_SLOT_COUNT;
    timers[0].Advance();
    if (onSlot && timers[0].Reached(100)) {
        // timers[0] paces the cursor whichever slot it is on; the human stage is over, so slot 0
        // no longer needs it.
        StepChoice(g_players[comCursor].chara, pads.left, pads.right, pads.extra, timers[0]);
    }
    if (pads.confirm && onSlot) {
        PlaySound(SOUND_CONFIRM, false);
        locked[comCursor] = true;
        comCursor = NextCom(comCursor);
    }
    // The range is tested again instead of using onSlot, because a confirm in the same frame may
    // just have moved the cursor past the last slot.
    if (pads.cancel && comCursor >= 0 && comCursor < PLAYER_SLOT_COUNT) {
        PlaySound(SOUND_CANCEL, false);
        locked[comCursor] = false;
        shown[comCursor] = false;
        comCursor = PreviousCom(comCursor);
    }
    if (comCursor >= PLAYER_SLOT_COUNT) return 10;
    if (comCursor < 0) return 20;
    // By now the cursor is known to be a real slot, so one just reached by confirm appears in this
    // same frame.
    shown[comCursor] = true;
    return 0;
}

void CMenuChara::SlideOut() { caption->SlideTo(192, -64); }

void CMenuChara::Input() {
    if (mode == 0) {
        const int code = HumanPick();
        if (code == 10) {
            if (anyCom) {
                StartComPick();
            } else {
                Leave(MENU_EXIT_FORWARD);
            }
        } else if (code == 20) {
            Leave(MENU_EXIT_BACK);
        }
        return;
    }
    const int code = mode == 1 ? ComAutoPick() : ComManualPick();
    if (code == 10) {
        Leave(MENU_EXIT_FORWARD);
    } else if (code == 20) {
        // Going back from the computer stage returns to the humans with their locks cleared.
        // Without humans there is no earlier stage, so the screen itself is left.
        if (anyHuman) {
            StartHumanPick();
        } else {
            Leave(MENU_EXIT_BACK);
        }
    }
}

void CMenuChara::Draw() {
    caption->Draw();
    // Each kind of picture gets its own pass over the slots, so that no slot's figure can cover
    // the name, marker or badge of another.
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        const int c = g_players[i].chara;
        if (shown[i] && ValidChara(c)) figureSprites[c]->Draw(slotX[i], slotY[i], 0);
    }
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        const int c = g_players[i].chara;
        if (shown[i] && ValidChara(c)) nameSprites[c]->Draw(slotX[i], slotY[i] + nameDy, 0);
    }
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (shown[i]) markerSprites[i]->DrawCell(slotX[i] + markDx, slotY[i] + nameDy - 16, 0, false);
    }
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (shown[i] && SlotIsCom(i)) comSprites[i]->DrawCell(slotX[i] + markDx, slotY[i] + nameDy - 4, 0, false);
    }
    for (int c = 0; c < CHARA_COUNT; ++c) faceSprites[c]->Draw(faceX[c], faceY[c], 0);
}
