-- Journal types and batches, with the logins that may use them and the number counters.

CREATE TABLE GLJournalType (
    JournalType     TEXT(5) NOT NULL,
    AppSetID        TEXT(10) REFERENCES KXApprovalSet (AppSetID),
    Description     TEXT(40) NOT NULL DEFAULT '',
    Role_           TEXT(1) NOT NULL DEFAULT '',
    System_         FLAG NOT NULL DEFAULT 0,
    SystemType      TEXT(5) NOT NULL DEFAULT '',
    EDIT_           FLAG NOT NULL DEFAULT 0,
    Numbering       INTEGER NOT NULL DEFAULT 0 CHECK (Numbering BETWEEN 0 AND 5),
    Budget_         FLAG NOT NULL DEFAULT 0,
    XRType          TEXT(5) REFERENCES KXXRType (XRType),
    UFX_            FLAG NOT NULL DEFAULT 0,
    CL              INTEGER NOT NULL DEFAULT 0,
    OpeningBalance_ FLAG NOT NULL DEFAULT 0,
    PRIMARY KEY (JournalType)
);
CREATE UNIQUE INDEX GLJournalType_opening ON GLJournalType (OpeningBalance_) WHERE OpeningBalance_ = 1;

CREATE TABLE GLJournalTypeUsers (
    JournalType TEXT(5) NOT NULL REFERENCES GLJournalType (JournalType) ON DELETE CASCADE ON UPDATE CASCADE,
    LoginID     TEXT(12) NOT NULL,
    PRIMARY KEY (JournalType, LoginID)
);

CREATE TABLE GLNumbering (
    JournalType TEXT(5) NOT NULL REFERENCES GLJournalType (JournalType) ON DELETE CASCADE ON UPDATE CASCADE,
    SeqSet      TEXT(4) NOT NULL,
    NextNo      INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (JournalType, SeqSet)
);

CREATE TABLE GLBatch (
    BatchID     TEXT(10) NOT NULL,
    Description TEXT(50) NOT NULL DEFAULT '',
    PRIMARY KEY (BatchID)
);

CREATE TABLE GLBatchUsers (
    BatchID TEXT(10) NOT NULL REFERENCES GLBatch (BatchID) ON DELETE CASCADE ON UPDATE CASCADE,
    LoginID TEXT(12) NOT NULL,
    PRIMARY KEY (BatchID, LoginID)
);
