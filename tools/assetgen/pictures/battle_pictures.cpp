// The battle's own pictures: effects, banners, digits and the status panel.
#include "tools/assetgen/pictures/picture_spec.h"

namespace tools {

std::vector<PictureEntry> BattlePictures() {
    std::vector<PictureEntry> out;
    AddPlaceholder(out, Whole("graphic\\crash.png", 128, 32, kKeyBlack, "streak"));
    AddPlaceholder(out, Whole("graphic\\crash2.png", 128, 32, kKeyBlack, "streak 2"));
    AddPlaceholder(out, Cells("graphic\\smoke1.png", 16, 16, kKeyBlack, 16, 16, 1, "dust"));
    AddPlaceholder(out, Cells("graphic\\smoke2.png", 32, 32, kKeyBlack, 32, 32, 1, "smoke"));
    AddPlaceholder(out, Whole("graphic\\wave.png", 64, 32, kKeyBlack, "ring band"));
    AddPlaceholder(out, Whole("graphic\\wave2.png", 64, 32, kKeyBlack, "ring band 2"));
    AddPlaceholder(out, Whole("graphic\\wave3.png", 128, 128, kKeyBlack, "aura"));
    AddPlaceholder(out, Cells("graphic\\num.png", 256, 32, kKeyMagenta, 16, 32, 10, "digits"));
    AddPlaceholder(out, Cells("graphic\\round.png", 256, 128, kKeyMagenta, 64, 64, 5, "ROUND"));
    AddPlaceholder(out, Whole("graphic\\fight.png", 256, 64, kKeyMagenta, "FIGHT"));
    AddPlaceholder(out, Whole("graphic\\winner.png", 256, 64, kKeyMagenta, "WINNER"));
    AddPlaceholder(out, Whole("graphic\\draw.png", 256, 64, kKeyMagenta, "DRAW"));
    AddPlaceholder(out, Cells("graphic\\round_num.png", 512, 64, kKeyMagenta, 32, 64, 11, "round digits"));
    AddPlaceholder(out, Cells("graphic\\guard.png", 64, 16, kKeyBlack, 48, 16, 1, "GUARD"));
    AddPlaceholder(out, Cells("graphic\\gazenum.png", 256, 32, kKeyMagenta, 16, 24, 10, "hit digits"));
    AddPlaceholder(out, Cells("graphic\\gazenum2.png", 256, 16, kKeyMagenta, 16, 16, 10, "damage digits"));
    AddPlaceholder(out, Whole("graphic\\gaze_hp.png", 256, 32, kKeyBlack, "HP"));
    AddPlaceholder(out, Whole("graphic\\gaze_hpdown.png", 256, 32, kKeyBlack, "HP loss"));
    AddPlaceholder(out, Whole("graphic\\gaze_hp2.png", 128, 32, kKeyBlack, "HP"));
    AddPlaceholder(out, Whole("graphic\\gaze_hp2down.png", 128, 32, kKeyBlack, "HP loss"));
    AddPlaceholder(out, Region("graphic\\gaze_mp.png", 256, 32, kKeyBlack, 256, 20, "MP"));
    AddPlaceholder(out, Region("graphic\\gaze_mp2.png", 256, 32, kKeyBlack, 256, 20, "MP charged"));
    AddPlaceholder(out, Region("graphic\\gaze_mpdown.png", 256, 32, kKeyBlack, 256, 20, "MP loss"));
    AddPlaceholder(out, Whole("graphic\\gaze_mplight.png", 64, 16, kKeyBlack, "glow"));
    AddPlaceholder(out, Whole("graphic\\gaze_mplight_side.png", 16, 16, kKeyBlack, "glow"));
    AddPlaceholder(out, Cells("graphic\\winpoint.png", 128, 16, kKeyBlack, 12, 12, 10, "marks"));
    AddPlaceholder(out, Region("graphic\\com.png", 32, 16, kKeyBlack, 32, 12, "COM"));
    AddPlaceholder(out, Whole("graphic\\totaldamege.png", 64, 16, kKeyBlack, "DAMAGE"));
    AddPlaceholder(out, Whole("graphic\\hit.png", 64, 32, kKeyBlack, "HIT"));
    AddPlaceholder(out, Region("graphic\\tgaze.png", 64, 128, kKeyBlack, 60, 76, "gauges"));
    AddPlaceholder(out, Region("graphic\\tgaze_waku.png", 64, 16, kKeyBlack, 64, 12, "frame"));
    AddPlaceholder(out, Cells("graphic\\lose.png", 64, 32, kKeyBlack, 32, 32, 2, "KO"));
    AddPlaceholder(out, Cells("graphic\\navi_pl.png", 256, 32, kKeyBlack, 20, 20, 8, "markers"));
    AddPlaceholder(out, Whole("graphic\\navi_cursor.png", 32, 32, kKeyBlack, "cursor"));
    AddPlaceholder(out, Whole("graphic\\pause.png", 256, 64, kKeyBlack, "PAUSE"));
    AddPlaceholder(out, Cells("graphic\\teamicon.png", 128, 16, kKeyBlack, 16, 16, 8, "teams"));
    AddPlaceholder(out, Whole("graphic\\point.png", 32, 32, kKeyBlack, "point"));
    return out;
}

}  // namespace tools
