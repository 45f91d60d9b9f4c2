-- The cash module's masters, which vouchers name.

CREATE TABLE CACashAccounts (
    COAID INTEGER NOT NULL REFERENCES GLCOA (COAID),
    CB_   INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (COAID)
);

CREATE TABLE CATrType (
    TRType      TEXT(5) NOT NULL,
    COAID       INTEGER NOT NULL REFERENCES CACashAccounts (COAID),
    Description TEXT(40) NOT NULL DEFAULT '',
    DocType     TEXT(1) NOT NULL DEFAULT '1' CHECK (DocType BETWEEN '1' AND '9'),
    AppSetID    TEXT(10) REFERENCES KXApprovalSet (AppSetID),
    XRType      TEXT(5) REFERENCES KXXRType (XRType),
    Numbering   INTEGER NOT NULL DEFAULT 0 CHECK (Numbering BETWEEN 0 AND 5),
    System_     FLAG NOT NULL DEFAULT 0,
    Checks_     FLAG NOT NULL DEFAULT 0,
    PRIMARY KEY (TRType)
);

CREATE TABLE CATrTypeUsers (
    TRType  TEXT(5) NOT NULL REFERENCES CATrType (TRType) ON DELETE CASCADE ON UPDATE CASCADE,
    LoginID TEXT(12) NOT NULL,
    PRIMARY KEY (TRType, LoginID)
);

CREATE TABLE CANumbering (
    TRType TEXT(5) NOT NULL REFERENCES CATrType (TRType) ON DELETE CASCADE ON UPDATE CASCADE,
    SeqSet TEXT(4) NOT NULL,
    NextNo INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (TRType, SeqSet)
);

CREATE TABLE CAContraAccList (
    ListID          TEXT(10) NOT NULL,
    COAID           INTEGER NOT NULL REFERENCES GLCOA (COAID),
    Description     TEXT(50) NOT NULL DEFAULT '',
    ListKind        INTEGER NOT NULL DEFAULT 0,
    AllowAllocation FLAG NOT NULL DEFAULT 0,
    NoAccDesc       FLAG NOT NULL DEFAULT 0,
    PRIMARY KEY (ListID)
);
CREATE INDEX CAContraAccList_account ON CAContraAccList (COAID);

CREATE TABLE CABanks (
    BankID      TEXT(10) NOT NULL,
    Description TEXT(40) NOT NULL DEFAULT '',
    PRIMARY KEY (BankID)
);

CREATE VIEW CACRContraAccList AS
SELECT ListID, COAID, Description, ListKind, AllowAllocation, NoAccDesc FROM CAContraAccList;

CREATE VIEW vKXAllTrType AS
SELECT TrType, TR, Transcode, System_ FROM KXTrType
UNION SELECT TrType, TR, Transcode, System_ FROM RPTrType
UNION SELECT TrType, TR, Transcode, System_ FROM PRTrType
UNION SELECT TRType, 'CA', CAST(DocType AS INT), System_ FROM CATrType;
