#pragma once

#include <QString>

#include <array>

namespace suite {

/// What each user, or each machine, chooses in "GL Set Default".
struct ModuleDefaults {
    QString GLDefaultJournalType;
    QString DefaultBatchID;
    /// "L" opens the account form with segment lookups, anything else the one with drop lists.
    QString fGLCOAFormType;
    /// "1" opens the cost-center forms by typed id, anything else those with drop lists.
    QString CCFormType;
    bool GLImmediateApprove = false;
    bool Trf_after_Post = false;

    bool operator==(const ModuleDefaults&) const = default;
};

/// Who is signed on, and where they are working.
struct Login {
    /// The upper end of a range that has none: it sorts after every code. An open lower end is the empty
    /// text. So a range can always be tested with BETWEEN, but is shown through entitiesInRange().
    static inline const QString openEnd = QChar(0xFFFF);

    QString CurrentLogin;
    QString CurrentName;
    QString CurrentUserGroup;
    int CurrentLevel = 1;

    QString CurrentSiteID;
    QString CurrentEntityID;
    int CurrentPeriod = 0;

    /// The permitted ranges, both ends included.
    QString SiteID1;
    QString SiteID2 = openEnd;
    QString Entity1;
    QString Entity2 = openEnd;
    /// Whether a journal's entity may be typed.
    bool EnterEntity = false;

    /// The two working currencies.
    QString Ccy1;
    QString Ccy2;

    ModuleDefaults defaults;

    /// The rate period that a new voucher takes.
    int CACurrentXRPeriod = 0;
    bool CAImmediateApprove = false;
    /// A voucher line's amounts follow its allocated total.
    bool CACopyAllocation = false;
    /// The totals of a line's checks are not carried into the line.
    bool CANotCopy = false;
    /// Received checks are entered in the single-entry editor, provided KXSetup.COLUMN_5 is "2".
    bool ReceiveCheck = false;
    /// The default contra lists of that editor's ten lines.
    std::array<QString, 10> ListID;
    /// Shipments are entered customer first.
    bool ChooseCustomerFirst = false;

    bool isSupervisor() const { return CurrentLevel == 3; }
};

} // namespace suite
