#pragma once

// The chart of accounts.

#include "books/records/record.h"

#include <array>

namespace books {

enum class SystemAccount {
    None = 0,
    Inventory = 1,
    Receivables = 2,
    Payables = 3,
    ReceivablesAdvance = 4,
    PayablesAdvance = 5,
    Cash = 6,
    FixedAsset = 7,
    Manufacturing = 8,
    Entity = 9,
    Tax = 10
};

struct GLCOA {
    int COAID = 0;
    QString Code;
    QString EntityID;
    QString SEGMENT01;
    QString SEGMENT02;
    QString SEGMENT03;
    QString SEGMENT04;
    QString SEGMENT05;
    QString SEGMENT06;
    QString SEGMENT07;
    QString SEGMENT08;
    QString SEGMENT09;
    QString SEGMENT10;
    /// The twelve flags are only shown: GLCOACCDTL says which groups split the account.
    bool CC01_ = false;
    bool CC02_ = false;
    bool CC03_ = false;
    bool CC04_ = false;
    bool CC05_ = false;
    bool CC06_ = false;
    bool CC07_ = false;
    bool CC08_ = false;
    bool CC09_ = false;
    bool CC10_ = false;
    bool CC11_ = false;
    bool CC12_ = false;
    bool PROJECT_ = false;
    bool Blocked = false;
    /// Revalued at the closing rate.
    bool AUTOADJUSTFX = false;
    QString CashFlowID;
    /// Takes its forex gain and loss in place of the entity's account.
    int FX_GL_ACCOUNT = 0;
    QString CurrencyID;
    QString ShortDesc;
    QString LongDesc;
    /// Its lines can have no other currency.
    bool FixedCcy = false;
    /// "A" asset, "L" liability or equity, "R" revenue, "X" expense.
    QString AccType = "A";
    QDateTime REGISTERDATE;
    QString AddedBy;
    QString ChangedBy;
    SystemAccount SystemAcc_ = SystemAccount::None;

    static const db::Table& table();
    bool operator==(const GLCOA&) const = default;
};

/// The members of segments 1 to 10 and of groups 1 to 12, for loops.
inline constexpr std::array accountSegments{
    &GLCOA::SEGMENT01, &GLCOA::SEGMENT02, &GLCOA::SEGMENT03, &GLCOA::SEGMENT04, &GLCOA::SEGMENT05,
    &GLCOA::SEGMENT06, &GLCOA::SEGMENT07, &GLCOA::SEGMENT08, &GLCOA::SEGMENT09, &GLCOA::SEGMENT10};
inline constexpr std::array accountGroupFlags{&GLCOA::CC01_, &GLCOA::CC02_, &GLCOA::CC03_, &GLCOA::CC04_,
                                              &GLCOA::CC05_, &GLCOA::CC06_, &GLCOA::CC07_, &GLCOA::CC08_,
                                              &GLCOA::CC09_, &GLCOA::CC10_, &GLCOA::CC11_, &GLCOA::CC12_};

struct GLCOAHist {
    int COAID = 0;
    /// Counts the account's changes from 1.
    int Nom = 0;
    QString LoginID;
    QString OldCode;
    QString NewCode;
    QString Reason;

    static const db::Table& table();
    bool operator==(const GLCOAHist&) const = default;
};

/// The accounts on which an entity books what another one owes it and is owed.
struct GLXEntity {
    QString EntityID;
    QString Entity2;
    /// Receivable.
    int COAID_DB = 0;
    /// Payable.
    int COAID_CR = 0;

    static const db::Table& table();
    bool operator==(const GLXEntity&) const = default;
};

/// The descriptions of an account's segment values.
struct VGLSEGMENTDESC {
    int COAID = 0;
    QString SD1;
    QString SD2;
    QString SD3;
    QString SD4;
    QString SD5;
    QString SD6;
    QString SD7;
    QString SD8;
    QString SD9;
    QString SD10;

    static const db::Table& table();
    bool operator==(const VGLSEGMENTDESC&) const = default;
};

inline constexpr std::array segmentDescriptions{
    &VGLSEGMENTDESC::SD1, &VGLSEGMENTDESC::SD2, &VGLSEGMENTDESC::SD3, &VGLSEGMENTDESC::SD4,
    &VGLSEGMENTDESC::SD5, &VGLSEGMENTDESC::SD6, &VGLSEGMENTDESC::SD7, &VGLSEGMENTDESC::SD8,
    &VGLSEGMENTDESC::SD9, &VGLSEGMENTDESC::SD10};

std::vector<const db::Table*> accountTables();

} // namespace books
