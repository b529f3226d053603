// What the battle's display reads of a fighter beyond its actor state.
#pragma once

class CChara;
class CD3Dtexture;

// The fighter's face picture, or null while it has none.
CD3Dtexture* FighterFace(CChara* fighter);
