#pragma once

#include "books/records/templates.h"
#include "support/company.h"

namespace support {

/// A template's line, by the account's name. `figure` is a fixed line's amount, and any other's factor.
struct TemplateRow {
    QString account;
    QString side;
    QString kind = "FA";
    QString figure = "1";
    std::vector<Split> splits;
    /// Empty for the account's own.
    QString currency;
    int ofLine = 0;
};

/// Stores the template, with its lines numbered from 1. Without a currency it is in IDR.
books::GLTplHdr addTemplate(Company& company, books::GLTplHdr header, const std::vector<TemplateRow>& rows);

/// Takes the ending balance of Travel's department ADM, and spreads it 70 to 30 over OPS and SLS.
books::GLTplHdr addSpreadingTemplate(Company& company, const QString& id);

/// The lines as "01.5000 D 250", each followed by its splits as " ADM 150".
QStringList describeLines(const Company& company, const books::JournalKey& journal);

} // namespace support
