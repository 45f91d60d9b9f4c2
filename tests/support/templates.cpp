/*
 * Stores journal templates for tests and turns a journal's lines into text that a test can
 * compare. A template is written header first, then each line followed by its splits, with account
 * names resolved through the company. The spreading template is built on the general function and
 * adds its two shares afterwards.
 */
#include "support/templates.h"

namespace support {

using namespace books;

GLTplHdr addTemplate(Company& company, GLTplHdr header, const std::vector<TemplateRow>& rows)
{
    db::Database& db = company.db();
    // The header is a copy, so the currency filled in here reaches the caller only through the
    // returned header.
    if (header.CurrencyID.isEmpty())
        header.CurrencyID = "IDR";
    db.insert(header);
    int lineNo = 0;
    for (const TemplateRow& row : rows) {
        const GLCOA account = company.account(row.account);
        // The figure lands in one of two fields: a row of kind "FX" stores it as the amount, any
        // other kind stores it as the factor and keeps a default amount. The splits below take
        // their percentage of that amount, so 30 percent of an "FX" figure of 200 is 60.
        const Decimal amount = row.kind == "FX" ? Decimal::of(row.figure) : Decimal();
        db.insert(GLTplDtl{header.TemplateID, ++lineNo, account.COAID, row.side, amount,
                           row.currency.isEmpty() ? account.CurrencyID : row.currency, row.kind,
                           row.kind == "FX" ? Decimal() : Decimal::of(row.figure), row.ofLine});
        for (const Split& split : row.splits) {
            db.insert(GLTplCC{header.TemplateID, lineNo, split.group, split.costCenter, true,
                              split.percent.toDouble(), amount.percent(Decimal::of(split.percent))});
        }
    }
    return header;
}

GLTplHdr addSpreadingTemplate(Company& company, const QString& id)
{
    GLTplHdr header = addTemplate(company,
                                  {.TemplateID = id,
                                   .Option_ = 2,
                                   .COAID1 = company.account("Travel").COAID,
                                   .Auto_ = true,
                                   .CC_No = 1,
                                   .CC_ID = "ADM"},
                                  {{"Travel", "D"}, {"Travel", "C"}});
    company.db().insert(GLTplCCHdr{id, 1, "OPS", true, 70});
    company.db().insert(GLTplCCHdr{id, 1, "SLS", true, 30});
    return header;
}

QStringList describeLines(const Company& company, const JournalKey& journal)
{
    QStringList described;
    // The splits of the whole journal are read once and matched to each line by GLDetSys; a line
    // without splits shows only code, side and amount.
    const auto splits = company.splits(journal);
    for (const GLTRDtl& line : company.lines(journal)) {
        described << line.Code + " " + line.DC + " " + line.Amount.toString();
        for (const GLTRCCDtl& split : splits) {
            if (split.GLDetSys == line.GLDetSys)
                described.last() += " " + split.CC_ID + " " + split.Amount.toString();
        }
    }
    return described;
}

} // namespace support
