// The signals that end the program are acted on from the event loop, never
// inside the signal handler: a probe raises SIGTERM where no event loop runs
// and reports what happened when, and how it ended.

#include <gtest/gtest.h>

#include <QProcess>
#include <csignal>

namespace {

struct SignalRun {
    const char* way;
    const char* said;  // the probe's whole output
};

void PrintTo(const SignalRun& r, std::ostream* os) { *os << r.way; }

class SignalPipe : public ::testing::TestWithParam<SignalRun> {};

TEST_P(SignalPipe, TheProgramDiesByTheSignalAfterWhatItSaid) {
    QProcess probe;
    // The runner may have started us with SIGTERM ignored, which the probe
    // would inherit.
    probe.setChildProcessModifier([] { std::signal(SIGTERM, SIG_DFL); });
    probe.start(KENO_SIGNAL_PROBE, {GetParam().way});
    ASSERT_TRUE(probe.waitForFinished(15000)) << "the probe did not end";
    EXPECT_EQ(probe.readAllStandardOutput().toStdString(), GetParam().said);
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(probe.exitCode(), SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SignalPipe,
    ::testing::Values(
        // The handler only notes the signal; the reaction comes from the loop.
        SignalRun{"inloop", "outside the loop\nreacted\n"},
        // A program that never reaches a loop still ends at the second signal.
        SignalRun{"twice", "after the first\n"},
        // With no application to read the pipe, the default action is back.
        SignalRun{"appgone", "the application is gone\n"}),
    [](const ::testing::TestParamInfo<SignalRun>& info) { return std::string(info.param.way); });

}  // namespace
