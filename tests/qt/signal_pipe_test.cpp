// The signals that end the program: the watcher's work (the display put
// back) runs at once on a thread of its own whatever the game's thread is
// doing, a repeated signal is absorbed, the game's thread does its part from
// its next event loop (every live part, each its own registration), sounds
// are cut short, and the program dies by the signal, by the grace counted
// from the signal when the game's thread or the watcher's work never gets
// there. A probe raises SIGTERM and reports what happened when, and how it
// ended.

#include <gtest/gtest.h>

#include <QElapsedTimer>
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
    QElapsedTimer took;
    took.start();
    probe.start(KENO_SIGNAL_PROBE, {GetParam().way});
    ASSERT_TRUE(probe.waitForFinished(15000)) << "the probe did not end";
    EXPECT_EQ(probe.readAllStandardOutput().toStdString(), GetParam().said);
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(probe.exitCode(), SIGTERM);
    // The probe's grace is a second; its own waits take under half of one.
    EXPECT_LT(took.elapsed(), 5000) << "the probe ended late";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SignalPipe,
    ::testing::Values(
        // The handler only notes the signal; the game's part comes from the loop.
        SignalRun{"inloop", "outside the loop\nreacted\n"},
        // The game's thread is busy: the work does not wait for it, and a
        // second signal does not end the program before the game's part.
        SignalRun{"blocked", "after both: the work ran promptly off the game's thread\nreacted\n"},
        // A game thread that never reaches a loop is ended after the grace.
        SignalRun{"stuck", "stuck: the work ran promptly off the game's thread\n"},
        // The sounds of a count stop once the program is ending.
        SignalRun{"sound", "the count was cut short\nreacted\n"},
        // With no application to read the pipe, the default action is back.
        SignalRun{"appgone", "the application is gone\n"},
        // A watcher's work that hangs: the grace counts from the signal, so
        // the program still ends by it, the game's part never reached.
        SignalRun{"hang", "in the loop\n"},
        // Each part is its own registration: a part's end takes away only
        // its own work, and every live one runs, the newest first.
        SignalRun{"two", "the second reacted\nreacted\n"}),
    [](const ::testing::TestParamInfo<SignalRun>& info) { return std::string(info.param.way); });

}  // namespace
