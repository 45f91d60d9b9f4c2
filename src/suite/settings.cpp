/*
 * Reads and writes texts in three tables, by key alone, by login, section and key, or by entity
 * and key. Only a missing row yields the fallback; a stored empty text is returned as it is.
 * Numbers are read through the same texts.
 */
#include "suite/settings.h"

#include "books/records/suite.h"

namespace suite {
namespace {

template <class Row>
QString settingOf(const std::optional<Row>& row, const QString& fallback)
{
    return row ? row->Setting : fallback;
}

} // namespace

QString GETCONFIG(db::Database& db, const QString& key, const QString& fallback)
{
    return settingOf(db.find<books::KXConfig>(key), fallback);
}

void SETCONFIG(db::Database& db, const QString& key, const QString& value)
{
    db.put(books::KXConfig{key, value});
}

int configNumber(db::Database& db, const QString& key, int fallback)
{
    return GETCONFIG(db, key, QString::number(fallback)).toInt();
}

int amountDecimals(db::Database& db)
{
    // Anything but 4 shows two decimals, so a stored "3" or "abc" gives 2, as does a missing
    // setting.
    return configNumber(db, "GL_FormatAmount", 2) == 4 ? 4 : 2;
}

QString GETPRESERVED(db::Database& db, const QString& login, const QString& key, const QString& fallback,
                     const QString& section)
{
    return settingOf(db.find<books::KXPreserved>(login, section, key), fallback);
}

void SETPRESERVED(db::Database& db, const QString& login, const QString& key, const QString& value,
                  const QString& section)
{
    // The record takes the section before the key, unlike this function's parameters.
    db.put(books::KXPreserved{login, section, key, value});
}

QString GETENTCONFIG(db::Database& db, const QString& entity, const QString& key, const QString& fallback)
{
    return settingOf(db.find<books::KXEntConfig>(entity, key), fallback);
}

void SETENTCONFIG(db::Database& db, const QString& entity, const QString& key, const QString& value,
                  const QString& module)
{
    // The module is stored with the value, but GETENTCONFIG does not look at it.
    db.put(books::KXEntConfig{entity, key, module, value});
}

} // namespace suite
