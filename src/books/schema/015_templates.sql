-- Journal templates and recurring journals.

CREATE TABLE GLTplHdr (
    TemplateID    TEXT(15) NOT NULL,
    Description   TEXT(25) NOT NULL DEFAULT '',
    Option_       INTEGER NOT NULL DEFAULT 0,
    FixedAmt      AMOUNT NOT NULL DEFAULT 0,
    COAID1        INTEGER REFERENCES GLCOA (COAID),
    COAID2        INTEGER REFERENCES GLCOA (COAID),
    "offset"      AMOUNT NOT NULL DEFAULT 0,
    Factor        AMOUNT NOT NULL DEFAULT 0,
    UseAmtDtl_    FLAG NOT NULL DEFAULT 0,
    CurrencyID    TEXT(3) REFERENCES KXCurrency (CurrencyID),
    EntityID      TEXT(10) REFERENCES KXEntity (EntityID),
    Auto_         FLAG NOT NULL DEFAULT 0,
    GetFromBegin_ INTEGER NOT NULL DEFAULT 0,
    CC_No         INTEGER REFERENCES GLCostCenterNames (No_),
    CC_ID         TEXT(10),
    UseBudget_    FLAG NOT NULL DEFAULT 0,
    JournalBudget TEXT(5) REFERENCES GLJournalType (JournalType),
    PRIMARY KEY (TemplateID),
    FOREIGN KEY (CC_No, CC_ID) REFERENCES GLCostCenter (CC_No, CC_ID)
);

CREATE TABLE GLTplDtl (
    TemplateID TEXT(15) NOT NULL REFERENCES GLTplHdr (TemplateID) ON DELETE CASCADE ON UPDATE CASCADE,
    LineNo     INTEGER NOT NULL,
    COAID      INTEGER NOT NULL REFERENCES GLCOA (COAID),
    DC         TEXT(1) NOT NULL DEFAULT 'D' CHECK (DC IN ('D', 'C')),
    Amount     AMOUNT NOT NULL DEFAULT 0,
    CurrencyID TEXT(3) REFERENCES KXCurrency (CurrencyID),
    FType      TEXT(2) NOT NULL DEFAULT '',
    FFactor    AMOUNT NOT NULL DEFAULT 0,
    FLineNo    INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (TemplateID, LineNo)
);
CREATE INDEX GLTplDtl_account ON GLTplDtl (COAID);

CREATE TABLE GLTplCC (
    TemplateID TEXT(15) NOT NULL,
    LineNo     INTEGER NOT NULL,
    CC_No      INTEGER NOT NULL,
    CC_ID      TEXT(10) NOT NULL,
    PCT_       FLAG NOT NULL DEFAULT 0,
    Pct        RATE NOT NULL DEFAULT 0,
    Amount     AMOUNT NOT NULL DEFAULT 0,
    PRIMARY KEY (TemplateID, LineNo, CC_No, CC_ID),
    FOREIGN KEY (TemplateID, LineNo) REFERENCES GLTplDtl (TemplateID, LineNo)
        ON DELETE CASCADE ON UPDATE CASCADE,
    FOREIGN KEY (CC_No, CC_ID) REFERENCES GLCostCenter (CC_No, CC_ID)
);

CREATE TABLE GLTplCCHdr (
    TemplateID TEXT(15) NOT NULL REFERENCES GLTplHdr (TemplateID) ON DELETE CASCADE ON UPDATE CASCADE,
    CC_No      INTEGER NOT NULL,
    CC_ID      TEXT(10) NOT NULL,
    PCT_       FLAG NOT NULL DEFAULT 0,
    Pct        AMOUNT NOT NULL DEFAULT 0,
    Amount     AMOUNT NOT NULL DEFAULT 0,
    PRIMARY KEY (TemplateID, CC_No, CC_ID),
    FOREIGN KEY (CC_No, CC_ID) REFERENCES GLCostCenter (CC_No, CC_ID)
);

CREATE TABLE GLTplCCCopy (
    SessionID INTEGER NOT NULL,
    CC_No     INTEGER NOT NULL,
    CC_ID     TEXT(10) NOT NULL,
    Pct       INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (SessionID, CC_No, CC_ID),
    FOREIGN KEY (CC_No, CC_ID) REFERENCES GLCostCenter (CC_No, CC_ID) ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE GLJournalToRecur (
    ID        INTEGER NOT NULL,
    RecurFrom INTEGER NOT NULL DEFAULT 0,
    RecurTo   INTEGER NOT NULL DEFAULT 0,
    Active_   FLAG NOT NULL DEFAULT 0,
    JournalNo TEXT(15) NOT NULL DEFAULT '',
    PRIMARY KEY (ID)
);
CREATE INDEX GLJournalToRecur_number ON GLJournalToRecur (JournalNo);

CREATE VIEW vSumGLTplCC AS
SELECT TemplateID, LineNo, CC_No,
@sqlite     CAST(round(sum(Pct) * 10000) AS BIGINT) AS TPct,
@postgresql round(CAST(sum(Pct) AS NUMERIC), 4) AS TPct,
    sum(Amount) AS TAmount
FROM GLTplCC
GROUP BY TemplateID, LineNo, CC_No;

CREATE VIEW VSUMGLTPLCCHDR AS
SELECT TemplateID, CC_No, sum(Pct) AS TPct FROM GLTplCCHdr GROUP BY TemplateID, CC_No;

CREATE VIEW vSumGLTplCCCopy AS
SELECT SessionID, CC_No, sum(Pct) AS TPct FROM GLTplCCCopy GROUP BY SessionID, CC_No;
