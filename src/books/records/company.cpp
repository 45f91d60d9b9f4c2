/*
 * Describes the company-level records: setup, sites, countries, entities and their particulars.
 * Each table() returns one static description, built on first use. companyTables() returns their
 * addresses, so the list can be copied freely while the descriptions stay where they are.
 */
#include "books/records/company.h"

namespace books {

// Both currencies are nullable, so the setup row can be stored before they are chosen.
const db::Table& KXSetup::table()
{
    using R = KXSetup;
    static const db::Table table{"KXSetup",
                                 "Setup record",
                                 "setup records",
                                 {COLUMN(ID).key(), COLUMN(Currency1).width(3).nullable(),
                                  COLUMN(Currency2).width(3).nullable(), COLUMN(COAFORMAT).width(100),
                                  COLUMN(COLUMN_5).width(10), COLUMN(CoupleCheck)}};
    return table;
}

const db::Table& KXSite::table()
{
    using R = KXSite;
    static const db::Table table{
        "KXSite", "Site", "sites", {COLUMN(SiteID).key().width(10), COLUMN(Description).width(50)}};
    return table;
}

const db::Table& KXCountry::table()
{
    using R = KXCountry;
    static const db::Table table{
        "KXCountry", "Country", "countries", {COLUMN(COUNTRYID).key().width(2), COLUMN(NAME_).width(25)}};
    return table;
}

// All eight account columns are nullable because entities and accounts refer to each other: an
// account needs its entity's ID, so the entity has to be stored first. If one of these columns
// were required, the first entity could not be entered.
const db::Table& KXEntity::table()
{
    using R = KXEntity;
    static const db::Table table{
        "KXEntity",
        "Entity",
        "entities",
        {COLUMN(EntityID).key().width(10), COLUMN(Description).width(50), COLUMN(TAXID).width(25),
         COLUMN(RE_ACCOUNT).nullable(), COLUMN(LYRE_ACCOUNT).nullable(), COLUMN(FX_GL_ACCOUNT).nullable(),
         COLUMN(IC_ACCOUNT).nullable(), COLUMN(SYSERR_ACC).nullable(), COLUMN(INVGAINLOSS).nullable(),
         COLUMN(ROUND_ACC).nullable(), COLUMN(FAGAINLOSS).nullable(), COLUMN(OPENING_JOURNAL),
         COLUMN(GL_UFXType).width(5).nullable(), COLUMN(BatchID).width(10).nullable()}};
    return table;
}

// ENTITYID has the width of KXEntity's key. COUNTRY is 25 wide to fit NAME_ in KXCountry, not the
// two-character code. TAXID takes 40 characters here but 25 in KXEntity, so a value that fits this
// row may be too long for that one.
const db::Table& KXCompanyInfo::table()
{
    using R = KXCompanyInfo;
    static const db::Table table{"KXCompanyInfo",
                                 "Company information",
                                 "company information",
                                 {COLUMN(ENTITYID).key().width(10), COLUMN(COMPANYNAME).width(100),
                                  COLUMN(COMPANYDESC).width(200), COLUMN(COMPANYADDRESS).width(100),
                                  COLUMN(CITY).width(25), COLUMN(STATE).width(25), COLUMN(COUNTRY).width(25),
                                  COLUMN(POSTCODE).width(10), COLUMN(PHONE).width(25), COLUMN(FAX).width(25),
                                  COLUMN(EMAIL).width(40), COLUMN(WEBSITE).width(50),
                                  COLUMN(WORKSECTOR).width(25), COLUMN(YEARFOUNDED), COLUMN(TAXID).width(40),
                                  COLUMN(TAXADDRESS).width(500)}};
    return table;
}

// Carries just the key and description of KXEntity, in the same widths, which is enough for
// choosing an entity.
const db::Table& vEntities::table()
{
    using R = vEntities;
    static const db::Table table{
        "vEntities", "Entity", "entities", {COLUMN(EntityID).key().width(10), COLUMN(Description).width(50)}};
    return table;
}

std::vector<const db::Table*> companyTables()
{
    return {&KXSetup::table(),  &KXSite::table(),        &KXCountry::table(),
            &KXEntity::table(), &KXCompanyInfo::table(), &vEntities::table()};
}

} // namespace books
