// The platform failure log: truncation per run, appending, literal text.
#include "platform/error_log.h"

#include <filesystem>

#include "app/work_dir_fixture.h"

namespace {

// Checks how log lines reach dxerror.log. The global g_errorLogStarted decides between truncating
// and appending, so the fixture clears it to make each test a new run in its own working
// directory.
class ErrorLogTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        g_errorLogStarted = false;  // a new run
    }
};

TEST_F(ErrorLogTest, FirstLineOfRunTruncatesAndLaterLinesAppend) {
    WriteWholeFile("dxerror.log", "old line 1\nold line 2\nold line 3\n");
    WriteErrorLog("CDirect3D::Init:デバイスの作成に失敗しました。");
    WriteErrorLog("DirectXの処理でエラーが発生しました。");
    EXPECT_EQ(ReadWholeFile("dxerror.log"),
              "CDirect3D::Init:デバイスの作成に失敗しました。\nDirectXの処理でエラーが発生しました。\n");
}

// The text must not be used as a format string: %s or %n would otherwise read or write through
// arguments that were never passed.
TEST_F(ErrorLogTest, MessagesWithPercentSignsAreWrittenLiterally) {
    WriteErrorLog("load 100%s %d %n.png");
    WritePrefixedErrorLog("DirectSound エラー : %s", "CDSBuffer::Load:50%s%n");
    EXPECT_EQ(ReadWholeFile("dxerror.log"), "load 100%s %d %n.png\nDirectSound エラー : CDSBuffer::Load:50%s%n\n");
}

// The flag is set after a successful open, not at the first attempt, so the stale content is still
// truncated once the directory is out of the way.
TEST_F(ErrorLogTest, UnopenableLogIsRetriedAndStillTruncatesOnFirstSuccess) {
    std::filesystem::create_directory("dxerror.log");  // cannot be opened as a file
    WriteErrorLog("lost");
    EXPECT_FALSE(g_errorLogStarted);
    std::filesystem::remove("dxerror.log");
    WriteWholeFile("dxerror.log", "stale\n");
    WriteErrorLog("kept");
    EXPECT_EQ(ReadWholeFile("dxerror.log"), "kept\n");
}

}  // namespace
