#include "books/records/suite.h"

namespace books {

const db::Table& KXUser::table()
{
    using R = KXUser;
    static const db::Table table{"KXUser",
                                 "User",
                                 "users",
                                 {COLUMN(LoginID).key().width(12), COLUMN(Name).width(40),
                                  COLUMN(UserGroup).width(20), COLUMN(SecurityLevel),
                                  COLUMN(PasswordHash).width(128), COLUMN(SiteID1).width(10),
                                  COLUMN(SiteID2).width(10), COLUMN(Entity1).width(10),
                                  COLUMN(Entity2).width(10), COLUMN(EnterEntity)}};
    return table;
}

const db::Table& KXUserRights::table()
{
    using R = KXUserRights;
    static const db::Table table{"KXUserRights",
                                 "Rights entry",
                                 "rights",
                                 {COLUMN(LoginID).key().width(12), COLUMN(AccessName).key().width(40),
                                  COLUMN(Granted), COLUMN(Withheld)}};
    return table;
}

const db::Table& LoginEntities::table()
{
    using R = LoginEntities;
    static const db::Table table{"LoginEntities",
                                 "Entity of a login",
                                 "entities of logins",
                                 {COLUMN(LoginID).key().width(12), COLUMN(EntityID).key().width(10)}};
    return table;
}

const db::Table& KXConfig::table()
{
    using R = KXConfig;
    static const db::Table table{
        "KXConfig", "Setting", "settings", {COLUMN(Name).key().width(30), COLUMN(Setting).width(255)}};
    return table;
}

const db::Table& KXPreserved::table()
{
    using R = KXPreserved;
    static const db::Table table{"KXPreserved",
                                 "Preserved value",
                                 "preserved values",
                                 {COLUMN(LoginID).key().width(12), COLUMN(Section).key().width(40),
                                  COLUMN(Name).key().width(40), COLUMN(Setting).width(255)}};
    return table;
}

const db::Table& KXEntConfig::table()
{
    using R = KXEntConfig;
    static const db::Table table{"KXEntConfig",
                                 "Entity setting",
                                 "entity settings",
                                 {COLUMN(EntityID).key().width(10), COLUMN(Name).key().width(60),
                                  COLUMN(Module).width(10), COLUMN(Setting).width(255)}};
    return table;
}

const db::Table& KX_PrintButtonReportFile::table()
{
    using R = KX_PrintButtonReportFile;
    static const db::Table table{
        "KX_PrintButtonReportFile",
        "Report",
        "reports",
        {COLUMN(ReportID).key().width(10), COLUMN(ReportFile).width(255), COLUMN(Label).width(12)}};
    return table;
}

const db::Table& KX_PrintButtonParameter::table()
{
    using R = KX_PrintButtonParameter;
    static const db::Table table{"KX_PrintButtonParameter",
                                 "Report parameter",
                                 "report parameters",
                                 {COLUMN(ReportID).key().width(10), COLUMN(ParamName).key().width(20),
                                  COLUMN(ParamType).width(10), COLUMN(ParamKind).width(1),
                                  COLUMN(ParamValue).width(255)}};
    return table;
}

std::vector<const db::Table*> suiteTables()
{
    return {&KXUser::table(),
            &KXUserRights::table(),
            &LoginEntities::table(),
            &KXConfig::table(),
            &KXPreserved::table(),
            &KXEntConfig::table(),
            &KX_PrintButtonReportFile::table(),
            &KX_PrintButtonParameter::table()};
}

} // namespace books
