// The regional settings the Qt platform hands to the game, read from the
// environment the program starts in, and the plain decimal text of the C
// library, which stays "." whatever the region. Each case starts a probe
// process, since a process reads its region once, when the application
// starts.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <string>

namespace {

struct RegionCase {
    const char* name;
    const char* lang;
    bool libraryData;            // the C library has the region's data
    std::map<std::string, std::string> expected;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

// The probe's "name=value" lines, started with LANG as given and no other
// locale variable.
std::map<std::string, std::string> probe(const RegionCase& c, const QString& emptyDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANGUAGE"}) env.remove(QString::fromLatin1(name));
    env.insert("LANG", QString::fromLatin1(c.lang));
    env.insert("LOCPATH", c.libraryData ? QString::fromLatin1(KENO_LOCALE_DIR) : emptyDir);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QString::fromLatin1(KENO_LOCALE_PROBE), {});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    std::map<std::string, std::string> lines;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0) lines[line.left(eq).toStdString()] = line.mid(eq + 1).toStdString();
    }
    return lines;
}

std::string valueOf(const std::map<std::string, std::string>& lines, const std::string& name) {
    const auto it = lines.find(name);
    return it == lines.end() ? "(missing)" : it->second;
}

class PlatformLocale : public ::testing::TestWithParam<RegionCase> {};

TEST_P(PlatformLocale, HandsTheRegionsFormsToTheGameAndKeepsPlainTextPlain) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const std::map<std::string, std::string> got = probe(GetParam(), empty.path());
    for (const auto& [name, value] : GetParam().expected) EXPECT_EQ(valueOf(got, name), value) << name;
    // Plain decimal text whatever the region.
    EXPECT_EQ(valueOf(got, "to_string"), "2.500000");
    EXPECT_EQ(valueOf(got, "printf"), "2.5");
    EXPECT_EQ(valueOf(got, "strtod"), "2.5");
}

INSTANTIATE_TEST_SUITE_P(
    Platform, PlatformLocale,
    ::testing::Values(
        RegionCase{"English", "en_US.UTF-8", true,
                   {{"numeric-at-start", "en_US.UTF-8"}, {"group", ","}, {"decimal", "."},
                    {"million", "1,234,567"}, {"percent", "66.67%"}}},
        // The application start switched the C library to the region: the
        // case where printf and strtod would take "," for the point.
        RegionCase{"German", "de_DE.UTF-8", true,
                   {{"numeric-at-start", "de_DE.UTF-8"}, {"group", "."}, {"decimal", ","},
                    {"million", "1.234.567"}, {"percent", "66,67%"}}},
        RegionCase{"French", "fr_FR.UTF-8", true,
                   {{"numeric-at-start", "fr_FR.UTF-8"}, {"group", "\xE2\x80\xAF"}, {"decimal", ","},
                    {"million", "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567"}, {"percent", "66,67%"}}},
        // Qt reads the region from the environment even where the C library
        // has no data for it.
        RegionCase{"GermanWithoutLibraryData", "de_DE.UTF-8", false,
                   {{"numeric-at-start", "C"}, {"group", "."}, {"decimal", ","}, {"million", "1.234.567"}}}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

}  // namespace
