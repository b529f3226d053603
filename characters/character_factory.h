// Makes the fighter of one of the eight characters.
#pragma once

class CChara;

// The fighter of character charaId (0..7), or null when that character is
// not available (the battle then leaves the player's slot without a fighter).
CChara* CreateCharacter(int charaId);
