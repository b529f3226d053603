// What the battle's display reads of a fighter beyond its actor state.
#pragma once

class CChara;
class CD3Dtexture;

// The fighter plays a computer-controlled player slot (control 1 to 5).
bool IsComFighter(const CChara* fighter);
// The fighter's face picture, or null while it has none.
CD3Dtexture* FighterFace(CChara* fighter);
