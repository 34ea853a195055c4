// The X server's going away as Qt reports it, with either of its wordings:
// the work done at once (the display forgets the server) and then every
// live game thread's part, the newest first, run once, before Qt's own
// exit; a part destroyed before takes nothing else with it; other warnings
// change nothing; reported on another thread than the game's, only the work
// done at once runs there. A probe warns and says what ran. The real thing,
// an X server killed under the game, is the end-to-end run xserver.sh.

#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct LossRun {
    const char* name;
    const char* message;  // what the probe warns
    const char* said;     // the probe's whole output
};

void PrintTo(const LossRun& r, std::ostream* os) { *os << r.name; }

class XConnectionLoss : public ::testing::TestWithParam<LossRun> {};

TEST_P(XConnectionLoss, RunsWhatMustBeDoneOnceBeforeQtEndsTheProgram) {
    QProcess probe;
    probe.start(KENO_X_LOSS_PROBE, {GetParam().message});
    ASSERT_TRUE(probe.waitForFinished(15000)) << "the probe did not end";
    EXPECT_EQ(probe.readAllStandardOutput().toStdString(), GetParam().said);
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
}

constexpr const char* kReacted =
    "the server is forgotten\nthe newer part ran\nthe older part ran\nthe warnings returned\n";

INSTANTIATE_TEST_SUITE_P(
    Wordings, XConnectionLoss,
    ::testing::Values(
        // The event dispatcher's, on the game's thread.
        LossRun{"dispatcher", "The X11 connection broke (error 1). Did the X11 server die?", kReacted},
        // Qt's Xlib I/O error handler's.
        LossRun{"xlib", "The X11 connection broke: I/O error (code 1)", kReacted},
        // Another warning is only a warning.
        LossRun{"other", "QXcbConnection: XCB error: 3 (BadWindow)", "the warnings returned\n"},
        // Reported first on another thread: the server is forgotten there,
        // and the game's thread, which Qt ends from that thread, is not
        // touched from it.
        LossRun{"otherthread", "thread:The X11 connection broke: I/O error (code 1)",
                "the server is forgotten\nthe warnings returned\n"}),
    [](const ::testing::TestParamInfo<LossRun>& info) { return std::string(info.param.name); });

}  // namespace
