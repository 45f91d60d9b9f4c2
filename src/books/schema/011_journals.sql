-- Journals of all three kinds: headers, lines, cost-center splits and approval rows.

CREATE TABLE GLTRHdr (
    SiteID       TEXT(10) NOT NULL REFERENCES KXSite (SiteID),
    GLTRSys      INTEGER NOT NULL,
    EntityID     TEXT(10) NOT NULL REFERENCES KXEntity (EntityID),
    PeriodID     INTEGER NOT NULL REFERENCES KXPeriod (PeriodID),
    TRDate       DATE,
    ENTRYDATE    DATE,
    POSTDATE     STAMP,
    BatchID      TEXT(10) REFERENCES GLBatch (BatchID),
    JournalType  TEXT(5) REFERENCES GLJournalType (JournalType),
    JournalNo    TEXT(15) NOT NULL DEFAULT '',
    ManualRef    TEXT(15) NOT NULL DEFAULT '',
    XRPeriod     INTEGER REFERENCES KXXRPeriod (XRPeriod),
    Balance1     AMOUNT NOT NULL DEFAULT 0,
    Balance2     AMOUNT NOT NULL DEFAULT 0,
    Posted       FLAG NOT NULL DEFAULT 0,
    XRStdRate    RATE NOT NULL DEFAULT 0,
    Remarks      TEXT(40) NOT NULL DEFAULT '',
    Approved     FLAG NOT NULL DEFAULT 0,
    Rev_         FLAG NOT NULL DEFAULT 0,
    REVDATE      DATE,
    ADDED_BY     TEXT(12) NOT NULL DEFAULT '',
    CHANGED_BY   TEXT(12) NOT NULL DEFAULT '',
    Printed      FLAG NOT NULL DEFAULT 0,
    Void_        FLAG NOT NULL DEFAULT 0,
    ReversalOf   INTEGER,
    RecurrenceOf INTEGER,
    PRIMARY KEY (SiteID, GLTRSys)
);
CREATE INDEX GLTRHdr_period ON GLTRHdr (PeriodID, SiteID, GLTRSys);
-- The date is spelt as a list orders by it, or the index would not be used.
CREATE INDEX GLTRHdr_date ON GLTRHdr (PeriodID, COALESCE(TRDate, '0001-01-01'), JournalNo, SiteID, GLTRSys);
CREATE INDEX GLTRHdr_listed ON GLTRHdr (PeriodID, JournalNo, SiteID, GLTRSys);
CREATE INDEX GLTRHdr_batch ON GLTRHdr (PeriodID, BatchID, JournalNo, SiteID, GLTRSys);
CREATE INDEX GLTRHdr_unapproved ON GLTRHdr (PeriodID, SiteID, GLTRSys) WHERE Approved = 0;
CREATE INDEX GLTRHdr_number ON GLTRHdr (JournalNo);
CREATE INDEX GLTRHdr_type ON GLTRHdr (JournalType, JournalNo);
CREATE INDEX GLTRHdr_reversal ON GLTRHdr (SiteID, ReversalOf) WHERE ReversalOf IS NOT NULL;
CREATE INDEX GLTRHdr_recurrence ON GLTRHdr (SiteID, RecurrenceOf) WHERE RecurrenceOf IS NOT NULL;

CREATE TABLE GLTRDtl (
    SiteID       TEXT(10) NOT NULL,
    GLTRSys      INTEGER NOT NULL,
    GLDetSys     INTEGER NOT NULL,
    EntityID     TEXT(10) NOT NULL DEFAULT '',
    PeriodID     INTEGER NOT NULL DEFAULT 0,
    COAID        INTEGER NOT NULL REFERENCES GLCOA (COAID),
    Code         TEXT(100) NOT NULL DEFAULT '',
    CurrencyID   TEXT(3) NOT NULL REFERENCES KXCurrency (CurrencyID),
    DC           TEXT(1) NOT NULL DEFAULT 'D' CHECK (DC IN ('D', 'C')),
    Amount       AMOUNT NOT NULL DEFAULT 0,
    Amount1      AMOUNT NOT NULL DEFAULT 0,
    Amount2      AMOUNT NOT NULL DEFAULT 0,
    STAT         AMOUNT NOT NULL DEFAULT 0,
    Description  TEXT(1000) NOT NULL DEFAULT '',
    XRRateAcc    RATE NOT NULL DEFAULT 0,
    Side_        TEXT(1) NOT NULL DEFAULT 'B' CHECK (Side_ IN ('B', '1', '2')),
    Changed_by   TEXT(12) NOT NULL DEFAULT '',
    InterEntity_ FLAG NOT NULL DEFAULT 0,
    PRIMARY KEY (SiteID, GLTRSys, GLDetSys),
    FOREIGN KEY (SiteID, GLTRSys) REFERENCES GLTRHdr (SiteID, GLTRSys) ON DELETE CASCADE ON UPDATE CASCADE
);
CREATE INDEX GLTRDtl_account ON GLTRDtl (COAID, PeriodID, SiteID, GLTRSys, GLDetSys);

CREATE TABLE GLTRCCDtl (
    SiteID   TEXT(10) NOT NULL,
    GLTRSys  INTEGER NOT NULL,
    GLDetSys INTEGER NOT NULL,
    CC_No    INTEGER NOT NULL,
    CC_ID    TEXT(10) NOT NULL,
    PCT_     FLAG NOT NULL DEFAULT 0,
    Pct      AMOUNT NOT NULL DEFAULT 0,
    Amount   AMOUNT NOT NULL DEFAULT 0,
    Amount1  AMOUNT NOT NULL DEFAULT 0,
    Amount2  AMOUNT NOT NULL DEFAULT 0,
    PRIMARY KEY (SiteID, GLTRSys, GLDetSys, CC_No, CC_ID),
    FOREIGN KEY (SiteID, GLTRSys, GLDetSys) REFERENCES GLTRDtl (SiteID, GLTRSys, GLDetSys)
        ON DELETE CASCADE ON UPDATE CASCADE,
    FOREIGN KEY (CC_No, CC_ID) REFERENCES GLCostCenter (CC_No, CC_ID)
);
CREATE INDEX GLTRCCDtl_center ON GLTRCCDtl (CC_No, CC_ID);

CREATE TABLE GLTrHdrApproval (
    SiteID       TEXT(10) NOT NULL,
    GLTRsys      INTEGER NOT NULL,
    ApproverNo   INTEGER NOT NULL,
    ApproverID   TEXT(12) NOT NULL DEFAULT '',
    Approved     FLAG NOT NULL DEFAULT 0,
    GroupNo      INTEGER NOT NULL DEFAULT 0,
    ApprovedDate DATE,
    PRIMARY KEY (SiteID, GLTRsys, ApproverNo),
    FOREIGN KEY (SiteID, GLTRsys) REFERENCES GLTRHdr (SiteID, GLTRSys) ON DELETE CASCADE ON UPDATE CASCADE,
    UNIQUE (SiteID, GLTRsys, ApproverID)
);
CREATE INDEX GLTrHdrApproval_pending ON GLTrHdrApproval (ApproverID, Approved, SiteID, GLTRsys);
