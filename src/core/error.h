#pragma once

#include <QString>

#include <stdexcept>

namespace core {

/// A failure that ends the user's action. The message is a sentence the user can act on; the detail
/// is for whoever helps them.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, QString detail = {})
        : std::runtime_error(message.toStdString()), message_(message), detail_(std::move(detail))
    {
    }

    const QString& message() const { return message_; }
    const QString& detail() const { return detail_; }

private:
    QString message_;
    QString detail_;
};

/// An amount out of range, or a division by zero.
class ArithmeticError : public Error {
public:
    using Error::Error;
};

} // namespace core
