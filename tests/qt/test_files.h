#pragma once
// Files the Qt platform tests set up by hand.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace keno::testing {

// Writes `bytes` as the whole of the file at `path`, failing the test when
// it cannot.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace keno::testing
