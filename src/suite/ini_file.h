#pragma once

#include <QString>

namespace suite {

/// A file of "[section]" and "key=value" lines. Names are written as they stand and found whatever their
/// case. Every call goes to the file, so what another workstation or window wrote is seen at once.
class IniFile {
public:
    /// A bare name is a file in the working directory. It need not exist yet.
    explicit IniFile(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    QString read(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// Leaves every other line as it is. Throws core::Error when the file cannot be written.
    void write(const QString& section, const QString& key, const QString& value) const;

private:
    QString name_;
};

} // namespace suite
