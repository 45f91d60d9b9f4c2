#pragma once

// The company: its setup, sites and legal entities.

#include "books/records/record.h"

namespace books {

/// The one row has the ID 1.
struct KXSetup {
    int ID = 0;
    QString Currency1;
    QString Currency2;
    /// The picture through which account codes are typed.
    QString COAFORMAT;
    /// "2" allows received checks to be entered in the single-entry editor.
    QString COLUMN_5;
    /// A coupled voucher line must name its opposite type and list before approval.
    bool CoupleCheck = false;

    static const db::Table& table();
    bool operator==(const KXSetup&) const = default;
};

struct KXSite {
    QString SiteID;
    QString Description;

    static const db::Table& table();
    bool operator==(const KXSite&) const = default;
};

struct KXCountry {
    QString COUNTRYID;
    QString NAME_;

    static const db::Table& table();
    bool operator==(const KXCountry&) const = default;
};

/// An account needs its entity, so the first entity is stored without special accounts and given them
/// afterwards.
struct KXEntity {
    QString EntityID;
    QString Description;
    QString TAXID;
    /// Profit or loss of the previous periods.
    int RE_ACCOUNT = 0;
    /// Last year's retained earnings.
    int LYRE_ACCOUNT = 0;
    /// Unrealized forex gain and loss.
    int FX_GL_ACCOUNT = 0;
    /// Inter-company.
    int IC_ACCOUNT = 0;
    /// Undefined ledger grouping.
    int SYSERR_ACC = 0;
    /// Gain and loss on inventory.
    int INVGAINLOSS = 0;
    int ROUND_ACC = 0;
    /// Gain and loss on fixed assets.
    int FAGAINLOSS = 0;
    /// It has an opening-balance journal.
    bool OPENING_JOURNAL = false;
    /// With BatchID, where its forex journals go.
    QString GL_UFXType;
    QString BatchID;

    static const db::Table& table();
    bool operator==(const KXEntity&) const = default;
};

/// An entity's particulars. The row outlives the entity.
struct KXCompanyInfo {
    QString ENTITYID;
    QString COMPANYNAME;
    QString COMPANYDESC;
    QString COMPANYADDRESS;
    QString CITY;
    QString STATE;
    /// The country's name, not its code.
    QString COUNTRY;
    QString POSTCODE;
    QString PHONE;
    QString FAX;
    QString EMAIL;
    QString WEBSITE;
    QString WORKSECTOR;
    int YEARFOUNDED = 0;
    QString TAXID;
    QString TAXADDRESS;

    static const db::Table& table();
    bool operator==(const KXCompanyInfo&) const = default;
};

/// The entities, as drop lists offer them.
struct vEntities {
    QString EntityID;
    QString Description;

    static const db::Table& table();
    bool operator==(const vEntities&) const = default;
};

std::vector<const db::Table*> companyTables();

} // namespace books
