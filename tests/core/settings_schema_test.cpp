// The settings store's keys: how each kind of stored text is read, what a
// missing or damaged value gives, and a batch written as one.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "fake/fake_platform.h"
#include "shell/settings_schema.h"

namespace keno {
namespace {

struct ReadCase {
    const Setting* setting;
    const char* stored;  // nullptr: the key is missing
    std::optional<double> read;
};

class StoredSetting : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StoredSetting, ReadsAsItsRowSays) {
    const ReadCase& c = GetParam();
    fake::FakeStore store;
    if (c.stored) store.values[fake::FakeStore::path(kAppTitle, c.setting->section, c.setting->key)] = c.stored;
    const StoreSnapshot stored = store.snapshot(kAppTitle);
    EXPECT_EQ(readSetting(stored, fake::kEnglish, *c.setting), c.read);
    EXPECT_EQ(readSettingOrDefault(stored, fake::kEnglish, *c.setting), c.read.value_or(c.setting->byDefault));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StoredSetting,
    ::testing::Values(
        // Whole numbers round halves to even and keep to their bounds.
        ReadCase{&settings::delay, nullptr, 50}, ReadCase{&settings::delay, "  ", 50},
        ReadCase{&settings::delay, "0", std::nullopt}, ReadCase{&settings::delay, "64.5", 64},
        ReadCase{&settings::delay, "500", 500}, ReadCase{&settings::delay, "501", std::nullopt},
        ReadCase{&settings::sound, "1", 1}, ReadCase{&settings::sound, "2", std::nullopt},
        ReadCase{&settings::fullmode, "32767", 32767}, ReadCase{&settings::fullmode, "32768", std::nullopt},
        ReadCase{&settings::license, "2147483647", 2147483647.0},
        ReadCase{&settings::license, "2147483648", std::nullopt}, ReadCase{&settings::license, "yes", std::nullopt},
        // Amounts are taken only whole and not below 0.
        ReadCase{&settings::lastcredits, nullptr, 0}, ReadCase{&settings::lastcredits, "100048", 100048},
        ReadCase{&settings::lastcredits, "47.5", std::nullopt},
        // ... and only while one credit more or less still changes them.
        ReadCase{&settings::lastcredits, "999999999999999", 999999999999999.0},
        ReadCase{&settings::coinsout, "9.99999999999999E+14", 999999999999999.0},
        ReadCase{&settings::totaldeals, "1000000000000000", std::nullopt},
        ReadCase{&settings::lastcredits, "2.5E+15", std::nullopt},
        ReadCase{&settings::totalbet, "1e17", std::nullopt},
        ReadCase{&settings::totalbet, "-1", std::nullopt}, ReadCase{&settings::hopper2, "1e999", std::nullopt},
        // Marks are 1 or 0.
        ReadCase{&settings::mark(1), "1", 1}, ReadCase{&settings::mark(80), "0", 0},
        ReadCase{&settings::mark(40), "2", std::nullopt}, ReadCase{&settings::mark(40), "0.5", std::nullopt}));

TEST(SettingsRows, TheMarksAreC1ToC80) {
    EXPECT_EQ(settings::mark(1).key, "c1");
    EXPECT_EQ(settings::mark(80).key, "c80");
    EXPECT_THROW(settings::mark(81), std::out_of_range);
}

TEST(SettingsBatch, IsStoredInOneWrite) {
    fake::FakeStore store;
    SettingsBatch batch;
    batch.put(settings::playersname, "Ann");
    batch.put(settings::lastcredits, 47);
    batch.put(settings::mark(3), checkon);
    batch.commit(store);
    EXPECT_EQ(store.commits, 1);
    EXPECT_EQ(store.values, (std::map<std::string, std::string>{{"corvana video keno/options/playersname", "Ann"},
                                                                {"corvana video keno/options/lastcredits", "47"},
                                                                {"corvana video keno/options/c3", "1"}}));
    EXPECT_EQ(readTextSetting(store, settings::playersname), "Ann");
}

}  // namespace
}  // namespace keno
