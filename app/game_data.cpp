// The character and attack data tables read from the packed data file.
#include "app/game_data.h"

CCharaData* g_charaData[CHARA_COUNT] = {};
CAtkData* g_atkData[ATK_DATA_COUNT] = {};

void FreeGameData() {
    for (CCharaData*& record : g_charaData) {
        delete record;
        record = nullptr;
    }
    for (CAtkData*& record : g_atkData) {
        delete record;
        record = nullptr;
    }
}
