// The ids of the texture and sound banks that the scenes and the world share,
// and the colour keys pictures are loaded with. Texture ids are scene-local:
// the battle, the winner screen and the menus each use the range afresh.
#pragma once

#include <cstdint>

// Colour keys: texels of this colour are transparent.
constexpr std::uint32_t KEY_BLACK = 0xFF000000u;
constexpr std::uint32_t KEY_MAGENTA = 0xFFFF00FFu;
constexpr std::uint32_t KEY_GREEN = 0xFF00FF00u;

// Textures of the battle scene (1 and 5 stay empty).
constexpr int TEX_CRASH = 0;           // hit sparks
constexpr int TEX_SMOKE_SMALL = 2;
constexpr int TEX_SMOKE = 3;
constexpr int TEX_RING = 4;            // wave.png
constexpr int TEX_NUM = 6;             // damage number digits
constexpr int TEX_ROUND = 7;
constexpr int TEX_FIGHT = 8;
constexpr int TEX_WINNER = 9;
constexpr int TEX_DRAW = 10;
constexpr int TEX_ROUND_NUM = 11;
constexpr int TEX_AURA = 12;           // wave3.png
constexpr int TEX_GUARD = 13;
constexpr int TEX_HIT_DIGITS = 14;
constexpr int TEX_DAMAGE_DIGITS = 15;
constexpr int TEX_HP_BAR = 16;         // wide or narrow by the number of players
constexpr int TEX_HP_TRAIL = 17;
constexpr int TEX_MP_BAR = 18;
constexpr int TEX_MP_BAR_HIGH = 19;
constexpr int TEX_MP_TRAIL = 20;
constexpr int TEX_MP_LIGHT = 21;
constexpr int TEX_MP_LIGHT_SIDE = 22;
constexpr int TEX_WIN_POINT = 23;
constexpr int TEX_COM = 24;
constexpr int TEX_DAMAGE_CAPTION = 25;
constexpr int TEX_HIT_CAPTION = 26;
constexpr int TEX_GAUGE = 27;          // the hold gauge over a fighter
constexpr int TEX_GAUGE_FRAME = 28;
constexpr int TEX_STAMP = 29;          // the knocked-out stamp on a status panel
constexpr int TEX_MARKER = 30;         // the player marker over a fighter
constexpr int TEX_MARKER_CURSOR = 31;
constexpr int TEX_PAUSE = 32;
constexpr int TEX_TEAM_ICON = 33;
// The stage's object pictures: three bottles, three empty bottles, two
// obstacles and their two chips, loaded in that order by the stage.
constexpr int TEX_STAGE_OBJECTS_FIRST = 35;
constexpr int TEX_STAGE_OBJECT_COUNT = 10;
constexpr int TEX_VESK = 35;           // + bottle size
constexpr int TEX_VESK_EMPTY = 38;     // + bottle size
constexpr int TEX_OBSTACLE = 41;       // + obstacle kind
constexpr int TEX_CHIP = 43;           // + obstacle kind

// Textures of the winner screen.
constexpr int TEX_WINNER_MARKERS = 0;
constexpr int TEX_WINNER_COM = 1;

// Textures of the menus (loaded by the menu host; 8 is not used).
constexpr int TEX_MENU_MARKERS = 0;        // player markers, 20 x 20 cells
constexpr int TEX_MENU_TITLE_VESK = 1;
constexpr int TEX_MENU_TITLE = 2;
constexpr int TEX_MENU_BACKGROUND = 3;
constexpr int TEX_MENU_TITLE_WORD_1 = 4;
constexpr int TEX_MENU_TITLE_WORD_2 = 5;
constexpr int TEX_MENU_TITLE_WORD_3 = 6;
constexpr int TEX_MENU_TITLE_LOGO = 7;
constexpr int TEX_MENU_TITLE_RING = 9;
constexpr int TEX_MENU_MAIN_ITEMS = 10;
constexpr int TEX_MENU_CONTROL_TYPES = 11; // human, levels, off: 40 x 40 cells
constexpr int TEX_MENU_PLAYER_NUMBERS = 12;
constexpr int TEX_MENU_HONSU_ITEMS = 13;
constexpr int TEX_MENU_PLAYER_CAPTION = 14;
constexpr int TEX_MENU_CHARA_CAPTION = 15;
constexpr int TEX_MENU_HONSU_CAPTION = 16;
constexpr int TEX_MENU_COM_BADGE = 17;     // 32 x 12 cells
constexpr int TEX_MENU_TEAM_ICONS = 18;    // 16 x 16 cells
constexpr int TEX_MENU_TEAM_CAPTION = 19;
constexpr int TEX_MENU_STAGE_CAPTION = 40;
constexpr int TEX_MENU_FACE_FIRST = 50;    // + character
constexpr int TEX_MENU_FIGURE_FIRST = 100; // + character
constexpr int TEX_MENU_NAME_FIRST = 150;   // + character
constexpr int TEX_MENU_STAGE_THUMB_FIRST = 200;  // + 2 x stage

// Flat sounds, loaded once by the loading scene.
constexpr int SOUND_CURSOR = 0;      // a menu cursor move or value change
constexpr int SOUND_CONFIRM = 1;     // menu confirm, pause, leaving the winner screen
constexpr int SOUND_CANCEL = 2;      // menu cancel and a refused confirm
constexpr int SOUND_FIGHT_CALL = 3;  // the round banner's call, first part
constexpr int SOUND_GLYPH = 4;       // a round banner glyph coming into view
constexpr int SOUND_FIGHT_CALL_2 = 5;
constexpr int SOUND_ROUND_OVER = 6;
constexpr int SOUND_ESCAPE = 7;      // Escape in the menus and the battle
constexpr int LOADED_SOUND_IDS = 8;

// 3D sounds, loaded once by the loading scene. The data tables name the
// attacks' hit, guard, start and throw sounds; these are the ones code plays.
constexpr int SOUND3D_STEP = 0;      // jumps and landings
constexpr int SOUND3D_SLIDE = 1;
constexpr int SOUND3D_PICKUP = 2;
constexpr int SOUND3D_BLOWN_CRASH = 3;   // two bodies clash, one blown away
constexpr int SOUND3D_SPIN_CRASH = 4;    // ... one spinning
constexpr int SOUND3D_SPIN_CRASH_GUARDED = 5;
constexpr int SOUND3D_BLOWN_CRASH_GUARDED = 6;
constexpr int SOUND3D_SWING = 9;
constexpr int SOUND3D_STRIKE = 10;
constexpr int SOUND3D_IMPACT = 11;   // big impacts and explosions
constexpr int SOUND3D_WHISTLE = 12;  // something falling from high up
constexpr int SOUND3D_CHAIN = 13;
constexpr int SOUND3D_DIVE = 14;
constexpr int SOUND3D_SHOT = 15;
constexpr int SOUND3D_BOTTLE_BREAK = 16;
constexpr int SOUND3D_THUD = 18;
constexpr int SOUND3D_ROLL = 19;
constexpr int SOUND3D_BEAM = 20;
constexpr int SOUND3D_FIREBALL = 21;
constexpr int SOUND3D_ROCKS = 22;
constexpr int SOUND3D_LEAP = 23;
constexpr int SOUND3D_BLAST = 24;
constexpr int LOADED_SOUND3D_IDS = 26;
