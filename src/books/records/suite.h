#pragma once

#include "db/table.h"

namespace books {

struct KXUser {
    static constexpr int supervisorLevel = 3;

    QString LoginID;
    QString Name;
    QString UserGroup;
    int SecurityLevel = 1;
    /// Argon2id, with its salt and cost.
    QString PasswordHash;
    /// The permitted ranges, both ends included. An empty end is open.
    QString SiteID1;
    QString SiteID2;
    QString Entity1;
    QString Entity2;
    /// Whether the user may type a journal's entity.
    bool EnterEntity = false;

    static const db::Table& table();
};

/// How a login's rights in one window differ from those its level starts with, a bit for each right.
struct KXUserRights {
    QString LoginID;
    QString AccessName;
    int Granted = 0;
    int Withheld = 0;

    static const db::Table& table();
};

/// An entity whose accounts a login may use while "RUV_CounterAcc_UserLimited" is 1.
struct LoginEntities {
    QString LoginID;
    QString EntityID;

    static const db::Table& table();
};

/// A setting of the whole suite.
struct KXConfig {
    QString Name;
    QString Setting;

    static const db::Table& table();
};

/// A value kept for one login.
struct KXPreserved {
    QString LoginID;
    QString Section;
    QString Name;
    QString Setting;

    static const db::Table& table();
};

/// A setting of one entity.
struct KXEntConfig {
    QString EntityID;
    QString Name;
    /// The module that owns the setting.
    QString Module;
    QString Setting;

    static const db::Table& table();
};

/// The report that a print button's id stands for, and the button's text.
struct KX_PrintButtonReportFile {
    QString ReportID;
    QString ReportFile;
    QString Label;

    static const db::Table& table();
};

/// Where one parameter of a report gets its value.
struct KX_PrintButtonParameter {
    QString ReportID;
    QString ParamName;
    /// "Date", "String", or anything else for a number.
    QString ParamType;
    /// "S" for a system keyword, "E" for an expression, "U" for the value as it stands.
    QString ParamKind;
    QString ParamValue;

    static const db::Table& table();
};

std::vector<const db::Table*> suiteTables();

} // namespace books
