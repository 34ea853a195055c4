#pragma once
// The text of an INI file as QSettings writes it and reads it back: the
// settings store writes its file itself, so that a write that did not
// reach the disk is seen (QSettings' own writes cannot be checked).

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <map>

namespace keno::qtui {

class IniWriter {
public:
    // A value under a name as QSettings spells it: "section/key", or "key"
    // outside any section. A second value for a name replaces the first.
    void set(const QString& name, const QVariant& value);
    // The whole file: a section after another, a blank line between them,
    // each in order of name, as are their keys.
    QByteArray text() const;

private:
    std::map<QString, std::map<QString, QVariant>> m_sections;
};

}  // namespace keno::qtui
