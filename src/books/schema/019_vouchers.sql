-- Cash, bank and check vouchers.

CREATE TABLE CATRHdr (
    SiteID       TEXT(10) NOT NULL REFERENCES KXSite (SiteID),
    CATRSys      INTEGER NOT NULL,
    EntityID     TEXT(10) REFERENCES KXEntity (EntityID),
    PeriodID     INTEGER NOT NULL REFERENCES KXPeriod (PeriodID),
    XRPeriod     INTEGER REFERENCES KXXRPeriod (XRPeriod),
    XRStdRate    AMOUNT NOT NULL DEFAULT 0,
    TRDate       DATE,
    TRType       TEXT(5) REFERENCES CATrType (TRType),
    TRNo         TEXT(15),
    ManualRef    TEXT(15) NOT NULL DEFAULT '',
    AmountCA     AMOUNT NOT NULL DEFAULT 0,
    Amount1      AMOUNT NOT NULL DEFAULT 0,
    Amount2      AMOUNT NOT NULL DEFAULT 0,
    ADDED_BY     TEXT(12) NOT NULL DEFAULT '',
    CHANGED_BY   TEXT(12) NOT NULL DEFAULT '',
    BankDate     DATE,
    Reconciled   FLAG NOT NULL DEFAULT 0,
    ApprovalLock FLAG NOT NULL DEFAULT 0,
    HdrRemarks   TEXT(100) NOT NULL DEFAULT '',
    OrgTrNo      TEXT(15) NOT NULL DEFAULT '',
    Approved     FLAG NOT NULL DEFAULT 0,
    Advance_     FLAG NOT NULL DEFAULT 0,
    EmployeeID   TEXT(10) REFERENCES KXEmployee (EmployeeID),
    AdvanceNo    TEXT(15) NOT NULL DEFAULT '',
    DocType      TEXT(1) NOT NULL DEFAULT '',
    EditLock     FLAG NOT NULL DEFAULT 0,
    ProjectID    TEXT(10) REFERENCES KXProjects (ProjectID),
    Void_        FLAG NOT NULL DEFAULT 0,
    AppSetDtlID  INTEGER REFERENCES KXApprovalSetDtl (AppSetDtlID),
    PRIMARY KEY (SiteID, CATRSys),
    UNIQUE (TRNo)
);
CREATE INDEX CATRHdr_advance ON CATRHdr (AdvanceNo);

CREATE TABLE CATRDtl (
    SiteID       TEXT(10) NOT NULL,
    CATRSys      INTEGER NOT NULL,
    CA_DetSys    INTEGER NOT NULL,
    ListID       TEXT(10) REFERENCES CAContraAccList (ListID),
    COAID        INTEGER REFERENCES GLCOA (COAID),
    DC           TEXT(1) NOT NULL DEFAULT '',
    EntityID     TEXT(10) NOT NULL DEFAULT '',
    PeriodID     INTEGER NOT NULL DEFAULT 0,
    Amount       AMOUNT NOT NULL DEFAULT 0,
    AmountCA     AMOUNT NOT NULL DEFAULT 0,
    Amount1      AMOUNT NOT NULL DEFAULT 0,
    Amount2      AMOUNT NOT NULL DEFAULT 0,
    CustomerID   TEXT(10) NOT NULL DEFAULT '',
    SupplierID   TEXT(10) NOT NULL DEFAULT '',
    LineMark     TEXT(15) NOT NULL DEFAULT '',
    Remarks      TEXT(255) NOT NULL DEFAULT '',
    XRRateAcc    RATE NOT NULL DEFAULT 0,
    XRRateCA     RATE NOT NULL DEFAULT 0,
    CurrencyID   TEXT(3) REFERENCES KXCurrency (CurrencyID),
    TRNo         TEXT(15) NOT NULL DEFAULT '',
    CoupleTRNo   TEXT(15) NOT NULL DEFAULT '',
    CoupleTRType TEXT(5) NOT NULL DEFAULT '',
    CoupleListID TEXT(10) NOT NULL DEFAULT '',
    PRIMARY KEY (SiteID, CATRSys, CA_DetSys),
    FOREIGN KEY (SiteID, CATRSys) REFERENCES CATRHdr (SiteID, CATRSys) ON DELETE CASCADE ON UPDATE CASCADE
);
CREATE INDEX CATRDtl_account ON CATRDtl (COAID);

CREATE TABLE CATRCCDtl (
    SiteID    TEXT(10) NOT NULL,
    CATRSys   INTEGER NOT NULL,
    CA_DetSys INTEGER NOT NULL,
    CC_No     INTEGER NOT NULL,
    CC_ID     TEXT(10) NOT NULL,
    PCT_      FLAG NOT NULL DEFAULT 0,
    Pct       AMOUNT NOT NULL DEFAULT 0,
    Amount    AMOUNT NOT NULL DEFAULT 0,
    Amount1   AMOUNT NOT NULL DEFAULT 0,
    Amount2   AMOUNT NOT NULL DEFAULT 0,
    PRIMARY KEY (SiteID, CATRSys, CA_DetSys, CC_No, CC_ID),
    FOREIGN KEY (SiteID, CATRSys, CA_DetSys) REFERENCES CATRDtl (SiteID, CATRSys, CA_DetSys)
        ON DELETE CASCADE ON UPDATE CASCADE,
    FOREIGN KEY (CC_No, CC_ID) REFERENCES GLCostCenter (CC_No, CC_ID)
);
CREATE INDEX CATRCCDtl_center ON CATRCCDtl (CC_No, CC_ID);

CREATE TABLE CATRHdrApproval (
    SiteID       TEXT(10) NOT NULL,
    CATRsys      INTEGER NOT NULL,
    ApproverNo   INTEGER NOT NULL,
    ApproverID   TEXT(12) NOT NULL DEFAULT '',
    Approved     FLAG NOT NULL DEFAULT 0,
    GroupNo      INTEGER NOT NULL DEFAULT 0,
    ApprovedDate DATE,
    PRIMARY KEY (SiteID, CATRsys, ApproverNo),
    FOREIGN KEY (SiteID, CATRsys) REFERENCES CATRHdr (SiteID, CATRSys) ON DELETE CASCADE ON UPDATE CASCADE,
    UNIQUE (SiteID, CATRsys, ApproverID)
);

CREATE TABLE CAChkTrType (
    TransID     INTEGER NOT NULL,
    Description TEXT(40) NOT NULL DEFAULT '',
    PRIMARY KEY (TransID)
);
INSERT INTO CAChkTrType (TransID, Description) VALUES
    (1, 'Received'), (2, 'Issued'), (3, 'Deposited'), (4, 'Rejected'), (5, 'Cleared'), (6, 'Cancelled'),
    (100, 'Taken up');

CREATE TABLE CACheckDtl (
    SiteID         TEXT(10) NOT NULL,
    CATRSys        INTEGER NOT NULL,
    CA_DetSys      INTEGER NOT NULL,
    ChkSys         INTEGER NOT NULL,
    ChkNo          TEXT(15) NOT NULL DEFAULT '',
    BankID         TEXT(10) REFERENCES CABanks (BankID),
    TransID        INTEGER NOT NULL REFERENCES CAChkTrType (TransID),
    Date_Effective DATE,
    Amount         AMOUNT NOT NULL DEFAULT 0,
    Amount1        AMOUNT NOT NULL DEFAULT 0,
    Amount2        AMOUNT NOT NULL DEFAULT 0,
    Remarks        TEXT(50) NOT NULL DEFAULT '',
    EntityID       TEXT(10) NOT NULL DEFAULT '',
    SourceChkSys   INTEGER,
    PRIMARY KEY (SiteID, CATRSys, CA_DetSys, ChkSys),
    UNIQUE (ChkSys),
    UNIQUE (SourceChkSys),
    FOREIGN KEY (SiteID, CATRSys, CA_DetSys) REFERENCES CATRDtl (SiteID, CATRSys, CA_DetSys)
        ON DELETE CASCADE ON UPDATE CASCADE,
    FOREIGN KEY (SourceChkSys) REFERENCES CACheckDtl (ChkSys)
);
CREATE INDEX CACheckDtl_number ON CACheckDtl (ChkNo);

CREATE TABLE RPPmtAllocation (
    SiteID    TEXT(10) NOT NULL,
    CATRSys   INTEGER NOT NULL,
    CA_DetSys INTEGER NOT NULL,
    No_       INTEGER NOT NULL,
    SchSiteID TEXT(10) NOT NULL,
    SchSys    INTEGER NOT NULL,
    SchNo_    INTEGER NOT NULL,
    Amount    AMOUNT NOT NULL DEFAULT 0,
    TrNo      TEXT(15) NOT NULL DEFAULT '',
    FromMovt  TEXT(1) NOT NULL DEFAULT '',
    PRIMARY KEY (SiteID, CATRSys, CA_DetSys, No_),
    FOREIGN KEY (SiteID, CATRSys, CA_DetSys) REFERENCES CATRDtl (SiteID, CATRSys, CA_DetSys)
        ON DELETE CASCADE ON UPDATE CASCADE,
    FOREIGN KEY (SchSiteID, SchSys, SchNo_) REFERENCES RPSchedule (SiteID, Sys, No_)
);
CREATE INDEX RPPmtAllocation_schedule ON RPPmtAllocation (SchSiteID, SchSys, SchNo_);
CREATE INDEX RPPmtAllocation_number ON RPPmtAllocation (TrNo);
