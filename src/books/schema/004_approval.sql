-- Approval sets: who must approve a journal or a voucher.

CREATE TABLE KXApprovalSet (
    AppSetID    TEXT(10) NOT NULL,
    Description TEXT(40) NOT NULL DEFAULT '',
    PRIMARY KEY (AppSetID)
);

CREATE TABLE KXApprovalSetDtl (
    AppSetID    TEXT(10) NOT NULL REFERENCES KXApprovalSet (AppSetID) ON DELETE CASCADE ON UPDATE CASCADE,
    AppSetDtlID INTEGER NOT NULL,
    FromAmount  AMOUNT NOT NULL DEFAULT 0,
    Sequential_ FLAG NOT NULL DEFAULT 0,
    Partial_    FLAG NOT NULL DEFAULT 0,
    Minimal     INTEGER NOT NULL DEFAULT 0,
    ByGroup_    FLAG NOT NULL DEFAULT 0,
    PRIMARY KEY (AppSetDtlID)
);
CREATE INDEX KXApprovalSetDtl_set ON KXApprovalSetDtl (AppSetID, FromAmount);

CREATE TABLE KXApprovalSetUsers (
    AppSetDtlID INTEGER NOT NULL REFERENCES KXApprovalSetDtl (AppSetDtlID) ON DELETE CASCADE ON UPDATE CASCADE,
    LoginID     TEXT(12) NOT NULL,
    GroupNo     INTEGER NOT NULL DEFAULT 0,
    SeqNo       INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (AppSetDtlID, LoginID)
);
