#pragma once

// Cost centers, the groups that split an account, and an account's allocation templates.

#include "books/records/record.h"

namespace books {

inline constexpr int maxCostCenterGroups = 12;

struct GLCostCenterNames {
    int No_ = 0;
    QString Description;

    static const db::Table& table();
    bool operator==(const GLCostCenterNames&) const = default;
};

/// The cost center "0" of a group stands for what is not allocated yet.
struct GLCostCenter {
    int CC_No = 0;
    QString CC_ID;
    QString Description;
    QDateTime REGISTERDATE;
    QString REGISTERUSER;
    QString CHANGEUSER;
    /// Blocked for new allocations.
    bool Closed = false;

    /// The view vGLCC01 to vGLCC12 of one group, for reading.
    static const db::Table& ofGroup(int group);
    static const db::Table& table();
    bool operator==(const GLCostCenter&) const = default;
};

/// A group by which an account's lines must be split.
struct GLCOACCDTL {
    int COAID = 0;
    int CC_No = 0;
    /// The default cost center.
    QString CC_ID;

    static const db::Table& table();
    bool operator==(const GLCOACCDTL&) const = default;
};

/// A ready-made split. Several accounts may use the same TemplateID.
struct KXCCTpl {
    QString TemplateID;
    QString Description;
    int COAID = 0;

    static const db::Table& table();
    bool operator==(const KXCCTpl&) const = default;
};

struct KXCCTplDtl {
    QString TemplateID;
    int COAID = 0;
    int LineNo = 0;
    int CC_No = 0;
    QString CC_ID;
    /// A percentage, not an amount.
    bool Pct_ = false;
    Decimal Pct;
    Decimal Amount;

    static const db::Table& table();
    bool operator==(const KXCCTplDtl&) const = default;
};

/// The accounts that are split by cost centers.
struct GLCOACC {
    int COAID = 0;

    static const db::Table& table();
    bool operator==(const GLCOACC&) const = default;
};

/// The groups of an account, with their names.
struct VCCDTL {
    int coaid = 0;
    int cc_no = 0;
    QString description;

    static const db::Table& table();
    bool operator==(const VCCDTL&) const = default;
};

struct VGLCOSTCENTERTPL {
    int CCNo = 0;
    QString Description;

    static const db::Table& table();
    bool operator==(const VGLCOSTCENTERTPL&) const = default;
};

/// A template's total in each group in which it has lines.
struct VSUMKXCCTPLDTL {
    QString TemplateID;
    int COAID = 0;
    int CC_No = 0;
    Decimal TPct;

    static const db::Table& table();
    bool operator==(const VSUMKXCCTPLDTL&) const = default;
};

std::vector<const db::Table*> costCenterTables();

} // namespace books
