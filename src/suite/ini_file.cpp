/*
 * Reads and writes single settings by loading the whole file as lines, finding the key's place,
 * and, for a write, saving all the lines again. Nothing is kept between calls.
 */
#include "suite/ini_file.h"

#include "core/error.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace suite {
namespace {

/// GL.INI and gl.ini are one file, also where the file system tells them apart.
QString pathOf(const QString& name)
{
    const QFileInfo file(name);
    if (file.exists())
        return file.absoluteFilePath();
    // Name filters ignore case by default, so a request for GL.INI finds gl.ini. If there is no
    // such file either, the path stays as asked, and a write creates it there.
    return file.absoluteDir().entryInfoList({file.fileName()}, QDir::Files).value(0, file).absoluteFilePath();
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Text that ends in a line break splits into one empty last piece. Left in, it would add a
    // blank line at each write.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool same(const QString& written, const QString& name)
{
    return written.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

struct Place {
    /// The key's line, or -1.
    qsizetype entry = -1;
    /// The section's last line that is not blank, or -1.
    qsizetype sectionEnd = -1;
};

Place locate(const QStringList& lines, const QString& section, const QString& key)
{
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size() && place.entry < 0; ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith('['))
            inSection = same(line, '[' + section + ']');
        if (!inSection || line.isEmpty())
            continue;
        // The heading counts as well, so a section without keys still has an end. For [A], x=1, a
        // blank line and [B], looking for y in A gives 1, and write() inserts y at 2, before the
        // blank.
        place.sectionEnd = i;
        if (line.contains('=') && same(line.section('=', 0, 0), key))
            place.entry = i;
    }
    return place;
}

} // namespace

QString IniFile::read(const QString& section, const QString& key, const QString& fallback) const
{
    const QStringList lines = linesOf(pathOf(name_));
    const Place place = locate(lines, section, key);
    // Only the first "=" divides, so "a=b=c" reads as "b=c". A key with nothing after it gives an
    // empty text, not the fallback.
    return place.entry < 0 ? fallback : lines[place.entry].section('=', 1).trimmed();
}

void IniFile::write(const QString& section, const QString& key, const QString& value) const
{
    const QString path = pathOf(name_);
    QStringList lines = linesOf(path);
    // A line break in the value would start a line of its own and could pass for another key or
    // section.
    const QString entry = QString(key + '=' + value).replace('\n', ' ').replace('\r', ' ');
    const Place place = locate(lines, section, key);
    if (place.entry >= 0)
        lines[place.entry] = entry;
    else if (place.sectionEnd >= 0)
        lines.insert(place.sectionEnd + 1, entry);
    else
        lines << '[' + section + ']' << entry;

    // The new text goes to a temporary file that replaces the old one only on commit(), so a
    // failed write leaves the old settings whole.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Text) &&
                         file.write((lines.join('\n') + '\n').toUtf8()) >= 0 && file.commit();
    if (!written)
        throw core::Error("The settings file " + QDir::toNativeSeparators(path) + " cannot be written.",
                          file.errorString());
}

} // namespace suite
