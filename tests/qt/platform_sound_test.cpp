// The sound layer's file handling: where a name is looked for, what a
// missing or broken file plays, how long a call lasts without a sound
// device or without the sound libraries, when those libraries (and XRandR)
// are loaded, and the five sounds the build synthesizes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qt/platform/alsa_sound.h"
#include "qt/platform/sound_libraries.h"
#include "qt/platform/sound_library.h"

namespace {

using keno::qtui::AlsaSoundPlayer;
using keno::qtui::Sound;
using keno::qtui::SoundLibrary;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A 16-bit PCM WAV of the given samples.
void writeWav(const fs::path& file, int rate, int channels, const std::vector<std::int16_t>& samples) {
    // Writes the 44-byte RIFF/WAVE header, with a 16-byte fmt chunk and one data chunk, then the
    // samples, little-endian throughout.
    std::ofstream out(file, std::ios::binary);
    // Writes the low bytes of v, lowest first; put(16, 2) writes 0x10 and then 0x00.
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    // The RIFF size counts everything after this field: 4 bytes for WAVE, 8+16 for the fmt chunk
    // and 8 for the data chunk header, so 36 plus the data bytes.
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    // Format tag 1 is uncompressed PCM in the WAVE format.
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    // Byte rate and block align for 16-bit samples: at 22050 Hz in stereo, 88200 bytes a second
    // and 4 bytes a frame.
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out << "data";
    put(dataBytes, 4);
    // Negative samples keep their two's complement bits through the unsigned cast, so -10000 is
    // written as 55536.
    for (const std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);
}

std::vector<std::int16_t> ramp(std::size_t n) {
    std::vector<std::int16_t> v(n);
    // A saw starting at -10000, rising 37 per sample and wrapping every 20000, so values stay in
    // -10000..9999 and neighbouring samples differ. For example, i=0 gives -10000 and i=1 gives
    // -9963.
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::int16_t>((static_cast<int>(i) * 37) % 20000 - 10000);
    return v;
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

class SoundFiles : public ::testing::Test {
protected:
    fs::path first() const { return fs::path(a.path().toStdString()); }
    fs::path second() const { return fs::path(b.path().toStdString()); }
    QTemporaryDir a, b;
};

TEST_F(SoundFiles, ANameIsLookedForInTheDirectoriesInOrder) {
    // The library is built before any file exists, so finding the files below shows that the
    // directories are searched when find is called.
    SoundLibrary library({first(), second()});
    writeWav(second() / "deal.wav", 8000, 1, ramp(800));
    EXPECT_EQ(library.find("deal.wav"), second() / "deal.wav");
    // Now the same name is in both directories. The first directory listed wins, and load reads
    // that 400-sample mono file.
    writeWav(first() / "deal.wav", 8000, 1, ramp(400));
    EXPECT_EQ(library.find("deal.wav"), first() / "deal.wav");
    EXPECT_EQ(library.load("deal.wav").frames(), 400);
    EXPECT_EQ(library.find("hit.wav"), std::nullopt);
    // An absolute name is taken as it is.
    EXPECT_EQ(library.find((second() / "deal.wav").string()), second() / "deal.wav");
}

TEST_F(SoundFiles, TheStandardLibraryLooksInTheCurrentDirectoryFirstThenBesideTheProgram) {
    const fs::path exeDir = keno::qtui::executableDirectory();
    ASSERT_FALSE(exeDir.empty());
    // The process id keeps the name apart from other test runs that write beside the same program.
    const std::string name = "keno_sound_test_" + std::to_string(getpid()) + ".wav";
    writeWav(exeDir / name, 8000, 1, ramp(100));
    const fs::path cwd = fs::current_path();
    // The current directory is switched to an empty folder before standard() is built, so the
    // first lookup can only be satisfied beside the program.
    fs::current_path(first());
    const SoundLibrary library = SoundLibrary::standard();
    const auto besideProgram = library.find(name);
    // Once a copy sits in the current directory, the same library prefers it.
    writeWav(first() / name, 8000, 1, ramp(100));
    const auto inCurrent = library.find(name);
    // Compared as files, not as spellings, since the path find returns need not read the same as
    // the one built here.
    const bool foundBeside = besideProgram && fs::equivalent(*besideProgram, exeDir / name);
    const bool foundCurrent = inCurrent && fs::equivalent(*inCurrent, first() / name);
    // The directory is restored and the file beside the program removed before any expectation, so
    // a failure leaves neither behind.
    fs::current_path(cwd);
    fs::remove(exeDir / name);
    EXPECT_TRUE(foundBeside) << besideProgram.value_or("<none>");
    EXPECT_TRUE(foundCurrent) << inCurrent.value_or("<none>");
}

TEST_F(SoundFiles, AFileIsDecodedAsItIs) {
    // 4410 stereo samples at 22050 Hz make 2205 frames, hence 100 ms.
    const auto samples = ramp(2 * 2205);
    writeWav(first() / "stereo.wav", 22050, 2, samples);
    const Sound s = SoundLibrary({first()}).load("stereo.wav");
    EXPECT_FALSE(s.isDefault);
    EXPECT_EQ(s.sampleRate, 22050);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.samples, samples);
    EXPECT_EQ(s.length(), 100ms);
}

TEST_F(SoundFiles, AMissingOrBrokenFilePlaysTheDefaultSound) {
    // Plain text, an empty file, a 16-byte header that stops right after the fmt chunk's name, a
    // directory, an absent name and an empty name must each load the default sound.
    writeText(first() / "text.wav", "this is not a sound");
    writeText(first() / "empty.wav", "");
    writeText(first() / "truncated.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
    fs::create_directory(first() / "folder.wav");
    const SoundLibrary library({first()});
    for (const char* name : {"missing.wav", "text.wav", "empty.wav", "truncated.wav", "folder.wav", ""}) {
        SCOPED_TRACE(name);
        const Sound s = library.load(name);
        EXPECT_TRUE(s.isDefault);
        EXPECT_EQ(s.samples, SoundLibrary::defaultSound().samples);
    }
    // The default is a real sound, not silence.
    const Sound& d = SoundLibrary::defaultSound();
    // Longer than 100 ms and peaking above 5000, so a default that is silent or only a click
    // fails.
    EXPECT_GT(d.length(), 100ms);
    EXPECT_GT(*std::max_element(d.samples.begin(), d.samples.end()), 5000);
}

// The call lasts as long as the sound, also with no device to play it on.
TEST_F(SoundFiles, APlayLastsTheSoundsLengthWithoutADevice) {
    // 3200 mono samples at 8000 Hz: 400 ms.
    writeWav(first() / "long.wav", 8000, 1, ramp(8000 * 400 / 1000));
    writeText(first() / "broken.wav", "garbage");
    // A device name that does not exist, so playing cannot reach any sound device.
    AlsaSoundPlayer player(SoundLibrary({first()}), "keno_no_such_device");
    struct Case {
        const char* file;
        std::chrono::microseconds length;
    };
    // A missing or undecodable file falls back to the default sound, so the call lasts that
    // sound's length.
    const Case cases[] = {
        {"long.wav", 400ms},
        {"missing.wav", SoundLibrary::defaultSound().length()},
        {"broken.wav", SoundLibrary::defaultSound().length()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto start = std::chrono::steady_clock::now();
        player.playSync(c.file);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, c.length);
        // The slack is 300 ms above the length. The lower bound means the call waits out the sound
        // even when nothing is played.
        EXPECT_LT(took, c.length + 300ms);
    }
}

TEST_F(SoundFiles, NoWindowEventIsHandledWhileASoundPlays) {
    writeWav(first() / "short.wav", 8000, 1, ramp(400));
    AlsaSoundPlayer player(SoundLibrary({first()}), "keno_no_such_device");
    bool handled = false;
    // Queued before the play. It stays pending through playSync and runs only when events are
    // processed explicitly afterwards.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&handled] { handled = true; }, Qt::QueuedConnection);
    player.playSync("short.wav");
    EXPECT_FALSE(handled);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
}

// A library that is missing, or lacks one of the functions, leaves the game
// as it is without a sound device: each call lasts the sound's length.
TEST_F(SoundFiles, APlayLastsTheSoundsLengthWhenASoundLibraryCannotBeLoaded) {
    writeWav(first() / "long.wav", 8000, 1, ramp(8000 * 400 / 1000));
    const std::string missing = "libkeno_no_such_library.so.1";
    struct Case {
        std::string alsa, decoder;
        std::chrono::microseconds length;
        bool isDefault;
    };
    // alsa names the library opened for playing and decoder the one for reading files. A missing
    // or wrong ALSA library still waits 400 ms for the decoded file. A missing or wrong decoder
    // makes the file load as the default sound, whose length then sets the wait.
    const Case cases[] = {
        {missing, keno::qtui::kSndfileLibrary, 400ms, false},
        {keno::qtui::kSndfileLibrary, keno::qtui::kSndfileLibrary, 400ms, false},  // no ALSA functions in it
        {keno::qtui::kAlsaLibrary, missing, SoundLibrary::defaultSound().length(), true},
        {keno::qtui::kAlsaLibrary, keno::qtui::kAlsaLibrary, SoundLibrary::defaultSound().length(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alsa + " " + c.decoder);
        const SoundLibrary library({first()}, c.decoder);
        // Whether the file decodes depends only on the decoder library.
        EXPECT_EQ(library.load("long.wav").isDefault, c.isDefault);
        // The real default device is used here, so only the library choice can stop the play.
        AlsaSoundPlayer player(library, "default", c.alsa);
        const auto start = std::chrono::steady_clock::now();
        player.playSync("long.wav");
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, c.length);
        EXPECT_LT(took, c.length + 300ms);
    }
}

TEST(SoundLibraries, AreFoundByTheirNamesWithAllTheirFunctions) {
    using keno::qtui::alsaFunctions;
    using keno::qtui::sndfileFunctions;
    EXPECT_NE(alsaFunctions(keno::qtui::kAlsaLibrary), nullptr);
    EXPECT_NE(sndfileFunctions(keno::qtui::kSndfileLibrary), nullptr);
    EXPECT_EQ(alsaFunctions("libkeno_no_such_library.so.1"), nullptr);
    EXPECT_EQ(sndfileFunctions("libkeno_no_such_library.so.1"), nullptr);
    // A library that loads but lacks the other library's functions gives nullptr, just as a
    // missing one does.
    EXPECT_EQ(alsaFunctions(keno::qtui::kSndfileLibrary), nullptr) << "a library without ALSA's functions";
    EXPECT_EQ(sndfileFunctions(keno::qtui::kAlsaLibrary), nullptr) << "a library without libsndfile's functions";
    // Asked again, the same table.
    EXPECT_EQ(alsaFunctions(keno::qtui::kAlsaLibrary), alsaFunctions(keno::qtui::kAlsaLibrary));
}

// The sound libraries (libsndfile with its codecs, and ALSA) and XRandR
// are slow to load: the program must start without them and load them when
// first needed. Seen in a fresh process built from the real platform.
TEST(LoadedLibraries, AreLoadedWhenFirstNeededNotAtStartUp) {
    QProcess probe;
    // The probe is handed one sound file and prints, for each stage, which of the slow libraries
    // are loaded.
    probe.start(QString::fromLatin1(KENO_LIBRARY_PROBE), {QString::fromLatin1(KENO_SOUND_DIR "/check.wav")});
    ASSERT_TRUE(probe.waitForFinished(30000));
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
    // Compared as a whole, so any library loaded early or extra fails. The expected stages are
    // none at start, the two sound libraries after a sound, and XRandR added once the display is
    // used.
    EXPECT_EQ(out, QStringLiteral("start=\n"
                                  "sound=libsndfile libasound\n"
                                  "display=libsndfile libasound libXrandr\n"));
}

TEST(GameSounds, TheBuildMakesFiveShortSoundsBesideTheGame) {
    // Only the build's sound folder is searched.
    const SoundLibrary library({fs::path(KENO_SOUND_DIR)});
    struct Expect {
        const char* name;
        std::chrono::milliseconds atLeast, atMost;
    };
    // Short enough for the pace of a deal; "money.wav" plays once per counted
    // credit, up to 600 times in a row.
    const Expect sounds[] = {
        {"deal.wav", 30ms, 250ms}, {"hit.wav", 50ms, 400ms},  {"check.wav", 10ms, 150ms},
        {"money.wav", 40ms, 60ms}, {"open.wav", 100ms, 800ms},
    };
    // At most 60 ms each, 600 counted credits of money.wav last no more than 36 s.
    for (const Expect& e : sounds) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(library.find(e.name).has_value());
        // Decoded straight from the found path instead of through load, so a file that fails to
        // decode fails the test instead of quietly becoming the default sound.
        const auto decoded = SoundLibrary::decode(*library.find(e.name));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_GE(decoded->length(), e.atLeast);
        EXPECT_LE(decoded->length(), e.atMost);
        const auto [lo, hi] = std::minmax_element(decoded->samples.begin(), decoded->samples.end());
        // Peak magnitude must be above 3000 to be heard, and below 32767 so that no sample reaches
        // full scale.
        EXPECT_GT(std::max(-static_cast<int>(*lo), static_cast<int>(*hi)), 3000) << "audible";
        EXPECT_LT(std::max(-static_cast<int>(*lo), static_cast<int>(*hi)), 32767) << "not clipped";
    }
}

}  // namespace
