#include "ini_writer.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace keno::qtui {

namespace {

// What follows mirrors Qt 6.4's qsettings.cpp (iniEscapedKey,
// iniEscapedString, iniEscapedStringList, variantToString and
// writeIniFile), so that QSettings reads each value back as it was.

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isHexDigit(char32_t ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// Letters, digits, '_', '-' and '.' as they are; '/' as '\'; any other
// character as %XX, or %UXXXX beyond Latin-1.
void escapeKey(const QString& key, QByteArray& out) {
    for (const QChar qch : key) {
        char16_t ch = qch.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                   ch == '-' || ch == '.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHexDigits[ch / 16];
            out += kHexDigits[ch % 16];
        } else {
            out += "%U";
            char hex[4];
            for (int i = 3; i >= 0; --i, ch = static_cast<char16_t>(ch >> 4)) hex[i] = kHexDigits[ch % 16];
            out.append(hex, 4);
        }
    }
}

// Control characters and '"' and '\' escaped, the rest as UTF-8 (a value
// that holds bytes, "@ByteArray(...)", escapes everything beyond ASCII); in
// quotes when it holds ';', ',' or '=' (which would end or split it) or
// begins or ends with a space (which the reader trims).
void escapeString(const QString& str, QByteArray& out) {
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    const bool asUtf8 = !(str.startsWith(QLatin1String("@ByteArray(")) || str.startsWith(QLatin1String("@Variant(")) ||
                          str.startsWith(QLatin1String("@DateTime(")));
    const qsizetype start = out.size();
    for (qsizetype i = 0; i < str.size(); ++i) {
        const char16_t ch = str.at(i).unicode();
        if (ch == ';' || ch == ',' || ch == '=') needsQuotes = true;
        // "\x1" followed by "f" would read as "\x1f".
        if (escapeNextIfDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0': out += "\\0"; escapeNextIfDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(ch);
            break;
        default:
            if (ch <= 0x1F || (ch >= 0x7F && !asUtf8)) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (ch >= 0x7F) {
                // A pair of surrogates is one character.
                const bool pair = QChar::isHighSurrogate(ch) && i + 1 < str.size() && str.at(i + 1).isLowSurrogate();
                out += QStringView(str).mid(i, pair ? 2 : 1).toUtf8();
                if (pair) ++i;
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString variantToString(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        return QLatin1String("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString text = v.toString();
        // "@" begins a value of another type.
        if (text.contains(QChar::Null)) return QLatin1String("@String(") + text + QLatin1Char(')');
        if (text.startsWith(QLatin1Char('@'))) text.prepend(QLatin1Char('@'));
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = v.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = v.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = v.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        const bool dateTime = v.typeId() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << v;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QLatin1String(bytes.constData(), bytes.size()) +
               QLatin1Char(')');
    }
    }
}

void escapeValue(const QVariant& value, QByteArray& out) {
    // A list of one reads back as that one value; so it does from QSettings.
    const bool list = value.typeId() == QMetaType::QStringList ||
                      (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1);
    if (!list) {
        escapeString(variantToString(value), out);
        return;
    }
    const QVariantList items = value.toList();
    // An empty list and a list of one empty text must differ.
    if (items.isEmpty()) out += "@Invalid()";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i != 0) out += ", ";
        escapeString(variantToString(items.at(i)), out);
    }
}

}  // namespace

void IniWriter::set(const QString& name, const QVariant& value) {
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0)
        m_sections[QString()][name] = value;
    else
        m_sections[name.left(slash)][name.mid(slash + 1)] = value;
}

QByteArray IniWriter::text() const {
    QByteArray out;
    for (const auto& [section, keys] : m_sections) {
        QByteArray header;
        escapeKey(section, header);
        // Keys outside any section go under [General]; a section of that
        // name is marked apart from them, in its own case (QSettings
        // itself writes "[%General]", which reads back as "General").
        if (header.isEmpty())
            header = "[General]";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header = "[%" + header + ']';
        else
            header = '[' + header + ']';
        if (!out.isEmpty()) out += '\n';
        out += header + '\n';
        for (const auto& [key, value] : keys) {
            escapeKey(key, out);
            out += '=';
            escapeValue(value, out);
            out += '\n';
        }
    }
    return out;
}

}  // namespace keno::qtui
