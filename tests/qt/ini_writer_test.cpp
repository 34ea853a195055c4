// The store's INI text read back by QSettings: every name and value as it
// was written, however it is spelled.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <vector>

#include "qt/platform/ini_writer.h"
#include "test_files.h"

namespace {

using keno::qtui::IniWriter;

// Text that QSettings spells with care: spaces at the ends, quotes,
// escapes, list and comment marks, a leading '@', non-ASCII, controls.
const std::vector<QString>& trickyTexts() {
    // Built on first use and reused by every pass of the loop in EveryTextReadsBackExactly.
    static const std::vector<QString> texts{
        QString(),
        QStringLiteral(" "),
        QStringLiteral("  padded  "),
        QStringLiteral("\tleading tab"),
        QStringLiteral("trailing tab\t"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("\"unclosed"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("\\x41 not an escape"),
        QStringLiteral("a,b"),
        QStringLiteral(", leading comma"),
        QStringLiteral("semi;colon"),
        QStringLiteral("; a note?"),
        QStringLiteral("key=value"),
        QStringLiteral("=leading"),
        QStringLiteral("@Variant(x)"),
        QStringLiteral("@@"),
        QStringLiteral("@"),
        QStringLiteral("@Invalid()"),
        QStringLiteral("#hash"),
        QStringLiteral("[section]"),
        QStringLiteral("%20 and %U0041"),
        QString::fromUtf8("Jos\xc3\xa9 M\xc3\xbcller"),
        QString::fromUtf8("\xe5\x8d\x81\xe4\xb8\x87 \xe2\x82\xac"),
        QString::fromUtf8("\xf0\x9f\x8e\xb2 dice"),
        QStringLiteral("line\nbreak\r\nand return\r"),
        QStringLiteral("\x01\x02\x1f\x7f"),
        QStringLiteral("\x01" "f then a hex digit"),
        QString(QChar(0)) + QStringLiteral("9 after a nul"),
        QStringLiteral("bell\a back\b feed\f vtab\v"),
        QString::fromUtf8("\xc2\x80\xc2\x9f\xc3\xbf"),
        QStringLiteral("trailing backslash \\"),
        QStringLiteral("/slash/"),
    };
    return texts;
}

// Writes the values with IniWriter and reads them back with QSettings.
void expectReadBack(const std::vector<std::pair<QString, QVariant>>& values) {
    // All values go into one file. Each name must then read back equal to its value, and QSettings
    // must see exactly these names and no others, so a badly escaped name that splits into a stray
    // key also fails.
    IniWriter writer;
    for (const auto& [name, value] : values) writer.set(name, value);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("store.ini"));
    const QByteArray text = writer.text();
    keno::testing::writeFile(file, text);
    // IniFormat makes QSettings parse the written file as INI; a status other than NoError means
    // it could not read it.
    const QSettings ini(file, QSettings::IniFormat);
    EXPECT_EQ(ini.status(), QSettings::NoError) << text.toStdString();
    QStringList want;
    for (const auto& [name, value] : values) {
        want.append(name);
        const QVariant read = ini.value(name);
        // On failure, prints the type and text that were read, together with the whole file.
        EXPECT_TRUE(read == value) << "name " << name.toStdString() << " read as " << read.typeName() << " "
                                   << read.toString().toStdString() << " in:\n" << text.toStdString();
    }
    want.sort();
    QStringList got = ini.allKeys();
    got.sort();
    // Both key lists are sorted and joined with '|', so the order of keys is ignored and any
    // missing or extra key shows in a single comparison.
    EXPECT_EQ(got.join(QLatin1Char('|')).toStdString(), want.join(QLatin1Char('|')).toStdString()) << text.toStdString();
}

TEST(IniWriter, EveryTextReadsBackExactly) {
    for (std::size_t i = 0; i < trickyTexts().size(); ++i) {
        // The index is traced as well as the text, since some texts print unreadably.
        SCOPED_TRACE("text #" + std::to_string(i) + ": " + trickyTexts()[i].toStdString());
        expectReadBack({{QStringLiteral("options/value"), trickyTexts()[i]}});
    }
}

TEST(IniWriter, EveryNameReadsBackExactly) {
    // Besides marks and non-ASCII, these names include one with no section and names next to
    // QSettings' own General group; each must come back under its own name.
    const std::vector<QString> names{
        QStringLiteral("options/plain_name-1.2"),
        QStringLiteral("options/with space"),
        QStringLiteral("with space/key"),
        QStringLiteral("options/nested/key"),
        QStringLiteral("options/a=b"),
        QStringLiteral("options/semi;colon"),
        QStringLiteral("options/#hash"),
        QStringLiteral("options/@at"),
        QStringLiteral("options/%25 percent"),
        QStringLiteral("options/back\\slash"),
        QStringLiteral("options/[bracket]"),
        QStringLiteral("[bracket]/key"),
        QString::fromUtf8("opti\xc3\xb6ns/caf\xc3\xa9"),
        QString::fromUtf8("options/\xe5\x8d\x81\xe4\xb8\x87"),
        QStringLiteral("outside a section"),
        QStringLiteral("general/key"),
        QStringLiteral("%general/key"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE("name " + name.toStdString());
        expectReadBack({{name, QStringLiteral("1")}});
    }
    // All at once, in sections of their own and shared.
    std::vector<std::pair<QString, QVariant>> all;
    // Each name is also its own value, so a mix-up between two keys shows up as a wrong value.
    for (const QString& name : names) all.emplace_back(name, name);
    expectReadBack(all);
}

// Values QSettings itself read from a file edited by hand: lists and values
// of other types, written back as it would write them.
TEST(IniWriter, ValuesOfOtherTypesReadBackExactly) {
    // Each value is written under the same name, in a file of its own.
    const std::vector<std::pair<const char*, QVariant>> values{
        {"list", QStringList{QStringLiteral("a"), QStringLiteral(" b "), QStringLiteral("c,d"), QString()}},
        {"bytes", QByteArray("\x00\x01 bytes \xff", 11)},
        {"rect", QRect(1, -2, 30, 40)},
        {"size", QSize(640, 480)},
        {"point", QPoint(-5, 7)},
        {"invalid", QVariant()},
        {"number", QVariant::fromValue(QList<int>{1, 2, 3})},
    };
    for (const auto& [what, value] : values) {
        SCOPED_TRACE(what);
        expectReadBack({{QStringLiteral("other/value"), value}});
    }
    // An empty list, as QSettings writes it, reads as no value, which is an
    // empty list again, and not a list of one empty text.
    IniWriter writer;
    writer.set(QStringLiteral("other/value"), QStringList{});
    QTemporaryDir dir;
    keno::testing::writeFile(dir.filePath(QStringLiteral("store.ini")), writer.text());
    const QVariant read = QSettings(dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat).value("other/value");
    // Checked through toStringList rather than by comparing QVariants, since the empty list reads
    // back as no value.
    EXPECT_TRUE(read.toStringList().isEmpty()) << writer.text().toStdString();
}

// Setting options/sound twice keeps the last value. Sections and keys come out sorted by name, not
// in the order they were set, with a blank line between sections.
TEST(IniWriter, SectionsAndKeysInOrderOfNameABlankLineBetween) {
    IniWriter writer;
    writer.set(QStringLiteral("options/sound"), QStringLiteral("1"));
    writer.set(QStringLiteral("other/x"), QStringLiteral("y"));
    writer.set(QStringLiteral("options/delay"), QStringLiteral("70"));
    writer.set(QStringLiteral("options/sound"), QStringLiteral("0"));
    EXPECT_EQ(writer.text(), QByteArray("[options]\ndelay=70\nsound=0\n\n[other]\nx=y\n"));
}

}  // namespace
