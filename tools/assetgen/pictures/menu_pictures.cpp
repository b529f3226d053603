// The menus' pictures: title sequence, menu captions and items, and the
// winner screen.
#include "tools/assetgen/battle_art.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {

// Lists the title, menu and winner screen pictures as plans, each paired with the same drawing
// function, DrawBattleArt. Nothing is drawn here: an entry only carries its plan and the function,
// and the drawing happens when the entry is passed to DrawPicture. Whole is used where the full
// picture is read, Region where only a top left part is, and Cells where a grid is addressed;
// Spelling and Labelled wrap those calls to add the words the picture shows.
std::vector<PictureEntry> MenuPictures() {
    std::vector<PictureEntry> out;
    out.push_back({Region("graphic\\title.png", 1024, 512, kKeyBlack, 640, 480, "title"), DrawBattleArt});
    out.push_back({Whole("graphic\\title_vesk.png", 256, 256, kKeyBlack, "vesk"), DrawBattleArt});
    out.push_back({Whole("graphic\\title_ring.png", 256, 256, kKeyBlack, "ring"), DrawBattleArt});
    out.push_back({Spelling(Region("graphic\\titlelogo.png", 512, 256, kKeyBlack, 400, 210, "logo"), "QUORVENIX 2"), DrawBattleArt});
    out.push_back({Spelling(Region("graphic\\titlelogo_vesk.png", 128, 128, kKeyBlack, 105, 80, "word 1"), "VESK"), DrawBattleArt});
    // Only one 200 wide cell fits across 256, so the three cells stack into a 200x510 region, two
    // texels short of the full height; a fourth cell would not fit.
    out.push_back({Labelled(Cells("graphic\\titlelogo_tarn.png", 256, 512, kKeyBlack, 200, 170, 3, "word 2"), {"T", "TA", "TARN"}), DrawBattleArt});
    out.push_back({Spelling(Region("graphic\\titlelogo_ossel.png", 128, 128, kKeyBlack, 105, 65, "word 3"), "OSSEL"), DrawBattleArt});
    // Labels belong to cells by position: the empty string holds the fourth place, so that the
    // last label stays with the fifth cell.
    out.push_back({Labelled(Cells("graphic\\title_index.png", 256, 512, kKeyMagenta, 192, 64, 5, "main menu items"),
                                  {"シングルバトル", "終了", "チームバトル", "", "オプション"}), DrawBattleArt});
    // The menu background shows only its top left 320x240.
    out.push_back({Region("graphic\\menu.png", 512, 256, kKeyBlack, 320, 240, "menu background"), DrawBattleArt});
    // Twelve cells of 40 fit across 512, so all seven share the first row and the read region
    // comes out as 280x40.
    out.push_back({Labelled(Cells("graphic\\menu_index_pl.png", 512, 64, kKeyBlack, 40, 40, 7, "control"),
                                  {"人", "C1", "C2", "C3", "C4", "C5", "―"}), DrawBattleArt});
    // Read in cells of 96x40 and of 128x40: one cell per row keeps both alike.
    out.push_back({Labelled(Cells("graphic\\menu_index_plnum.png", 128, 512, kKeyBlack, 128, 40, 8, "player"),
                                  {"1P", "2P", "3P", "4P", "5P", "6P", "7P", "8P"}, 96), DrawBattleArt});
    // One cell per row again: six rows of 64 use 384 of the 512 texels of height.
    out.push_back({Labelled(Cells("graphic\\menu_index_honsu.png", 256, 512, kKeyBlack, 256, 64, 6, "rounds"),
                                  {"1本先取", "2本先取", "3本先取", "4本先取", "5本先取", "6本先取"}), DrawBattleArt});
    out.push_back({Spelling(Whole("graphic\\menu_name_player.png", 256, 64, kKeyBlack, "players"), "プレイヤー設定"), DrawBattleArt});
    out.push_back({Spelling(Whole("graphic\\menu_name_chara.png", 256, 64, kKeyBlack, "characters"), "キャラクター選択"), DrawBattleArt});
    out.push_back({Spelling(Whole("graphic\\menu_name_honsu.png", 256, 64, kKeyBlack, "rounds"), "勝利本数"), DrawBattleArt});
    out.push_back({Spelling(Whole("graphic\\menu_name_team.png", 256, 64, kKeyBlack, "teams"), "チーム分け"), DrawBattleArt});
    out.push_back({Spelling(Whole("graphic\\menu_name_stage.png", 256, 64, kKeyBlack, "stage"), "ステージ選択"), DrawBattleArt});
    out.push_back({Spelling(Whole("graphic\\menu_name_etc.png", 256, 64, kKeyBlack, "options"), "オプション"), DrawBattleArt});
    out.push_back({Region("graphic\\intro_back.png", 512, 256, kKeyMagenta, 320, 240, "winner background"), DrawBattleArt});
    out.push_back({Spelling(Region("graphic\\win_message.png", 512, 64, kKeyMagenta, 320, 64, "winner message"), "WINNER!"), DrawBattleArt});
    return out;
}

}  // namespace tools
