// The battle's own pictures: effects, banners, digits and the status panel.
#include "tools/assetgen/battle_art.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {

std::vector<PictureEntry> BattlePictures() {
    std::vector<PictureEntry> out;
    out.push_back({Whole("graphic\\crash.png", 128, 32, kKeyBlack, "streak"), DrawBattleArt});
    AddPlaceholder(out, Whole("graphic\\crash2.png", 128, 32, kKeyBlack, "streak 2"));
    out.push_back({Cells("graphic\\smoke1.png", 16, 16, kKeyBlack, 16, 16, 1, "dust"), DrawBattleArt});
    out.push_back({Cells("graphic\\smoke2.png", 32, 32, kKeyBlack, 32, 32, 1, "smoke"), DrawBattleArt});
    out.push_back({Whole("graphic\\wave.png", 64, 32, kKeyBlack, "ring band"), DrawBattleArt});
    AddPlaceholder(out, Whole("graphic\\wave2.png", 64, 32, kKeyBlack, "ring band 2"));
    out.push_back({Whole("graphic\\wave3.png", 128, 128, kKeyBlack, "aura"), DrawBattleArt});
    out.push_back({Cells("graphic\\num.png", 256, 32, kKeyMagenta, 16, 32, 10, "digits"), DrawBattleArt});
    out.push_back({Cells("graphic\\round.png", 256, 128, kKeyMagenta, 64, 64, 5, "ROUND"), DrawBattleArt});
    out.push_back({Whole("graphic\\fight.png", 256, 64, kKeyMagenta, "FIGHT"), DrawBattleArt});
    out.push_back({Whole("graphic\\winner.png", 256, 64, kKeyMagenta, "WINNER"), DrawBattleArt});
    out.push_back({Whole("graphic\\draw.png", 256, 64, kKeyMagenta, "DRAW"), DrawBattleArt});
    out.push_back({Cells("graphic\\round_num.png", 512, 64, kKeyMagenta, 32, 64, 11, "round digits"), DrawBattleArt});
    out.push_back({Cells("graphic\\guard.png", 64, 16, kKeyBlack, 48, 16, 1, "GUARD"), DrawBattleArt});
    out.push_back({Cells("graphic\\gazenum.png", 256, 32, kKeyMagenta, 16, 24, 10, "hit digits"), DrawBattleArt});
    out.push_back({Cells("graphic\\gazenum2.png", 256, 16, kKeyMagenta, 16, 16, 10, "damage digits"), DrawBattleArt});
    out.push_back({Whole("graphic\\gaze_hp.png", 256, 32, kKeyBlack, "HP"), DrawBattleArt});
    out.push_back({Whole("graphic\\gaze_hpdown.png", 256, 32, kKeyBlack, "HP loss"), DrawBattleArt});
    out.push_back({Whole("graphic\\gaze_hp2.png", 128, 32, kKeyBlack, "HP"), DrawBattleArt});
    out.push_back({Whole("graphic\\gaze_hp2down.png", 128, 32, kKeyBlack, "HP loss"), DrawBattleArt});
    out.push_back({Region("graphic\\gaze_mp.png", 256, 32, kKeyBlack, 256, 20, "MP"), DrawBattleArt});
    out.push_back({Region("graphic\\gaze_mp2.png", 256, 32, kKeyBlack, 256, 20, "MP charged"), DrawBattleArt});
    out.push_back({Region("graphic\\gaze_mpdown.png", 256, 32, kKeyBlack, 256, 20, "MP loss"), DrawBattleArt});
    out.push_back({Whole("graphic\\gaze_mplight.png", 64, 16, kKeyBlack, "glow"), DrawBattleArt});
    out.push_back({Whole("graphic\\gaze_mplight_side.png", 16, 16, kKeyBlack, "glow"), DrawBattleArt});
    out.push_back({Cells("graphic\\winpoint.png", 128, 16, kKeyBlack, 12, 12, 10, "marks"), DrawBattleArt});
    out.push_back({Region("graphic\\com.png", 32, 16, kKeyBlack, 32, 12, "COM"), DrawBattleArt});
    out.push_back({Whole("graphic\\totaldamege.png", 64, 16, kKeyBlack, "DAMAGE"), DrawBattleArt});
    out.push_back({Whole("graphic\\hit.png", 64, 32, kKeyBlack, "HIT"), DrawBattleArt});
    out.push_back({Region("graphic\\tgaze.png", 64, 128, kKeyBlack, 60, 76, "gauges"), DrawBattleArt});
    out.push_back({Region("graphic\\tgaze_waku.png", 64, 16, kKeyBlack, 64, 12, "frame"), DrawBattleArt});
    out.push_back({Cells("graphic\\lose.png", 64, 32, kKeyBlack, 32, 32, 2, "KO"), DrawBattleArt});
    out.push_back({Cells("graphic\\navi_pl.png", 256, 32, kKeyBlack, 20, 20, 8, "markers"), DrawBattleArt});
    out.push_back({Whole("graphic\\navi_cursor.png", 32, 32, kKeyBlack, "cursor"), DrawBattleArt});
    out.push_back({Whole("graphic\\pause.png", 256, 64, kKeyBlack, "PAUSE"), DrawBattleArt});
    out.push_back({Cells("graphic\\teamicon.png", 128, 16, kKeyBlack, 16, 16, 8, "teams"), DrawBattleArt});
    AddPlaceholder(out, Whole("graphic\\point.png", 32, 32, kKeyBlack, "point"));
    return out;
}

}  // namespace tools
