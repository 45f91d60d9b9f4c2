-- What posting has added up. Beginnings are stored in the account's natural sign (A and X debit-positive, L
-- and R credit-positive), and movements as plain sums. The views are debit-positive for every type.

CREATE TABLE GLBalance (
    COAID    INTEGER NOT NULL REFERENCES GLCOA (COAID),
    PeriodID INTEGER NOT NULL REFERENCES KXPeriod (PeriodID),
    Begin_   AMOUNT NOT NULL DEFAULT 0,
    Dr       AMOUNT NOT NULL DEFAULT 0,
    Cr       AMOUNT NOT NULL DEFAULT 0,
    Begin1   AMOUNT NOT NULL DEFAULT 0,
    Dr1      AMOUNT NOT NULL DEFAULT 0,
    Cr1      AMOUNT NOT NULL DEFAULT 0,
    Begin2   AMOUNT NOT NULL DEFAULT 0,
    Dr2      AMOUNT NOT NULL DEFAULT 0,
    Cr2      AMOUNT NOT NULL DEFAULT 0,
    StatBeg  AMOUNT NOT NULL DEFAULT 0,
    StatDr   AMOUNT NOT NULL DEFAULT 0,
    StatCr   AMOUNT NOT NULL DEFAULT 0,
    PRIMARY KEY (COAID, PeriodID)
);
CREATE INDEX GLBalance_period ON GLBalance (PeriodID, COAID);

CREATE TABLE GLTransCCBalance (
    COAID    INTEGER NOT NULL REFERENCES GLCOA (COAID),
    PeriodID INTEGER NOT NULL REFERENCES KXPeriod (PeriodID),
    CC_No    INTEGER NOT NULL,
    CC_ID    TEXT(10) NOT NULL,
    Begin_   AMOUNT NOT NULL DEFAULT 0,
    Dr       AMOUNT NOT NULL DEFAULT 0,
    Cr       AMOUNT NOT NULL DEFAULT 0,
    Begin1   AMOUNT NOT NULL DEFAULT 0,
    Dr1      AMOUNT NOT NULL DEFAULT 0,
    Cr1      AMOUNT NOT NULL DEFAULT 0,
    Begin2   AMOUNT NOT NULL DEFAULT 0,
    Dr2      AMOUNT NOT NULL DEFAULT 0,
    Cr2      AMOUNT NOT NULL DEFAULT 0,
    PRIMARY KEY (COAID, PeriodID, CC_No, CC_ID),
    FOREIGN KEY (CC_No, CC_ID) REFERENCES GLCostCenter (CC_No, CC_ID)
);
CREATE INDEX GLTransCCBalance_period ON GLTransCCBalance (PeriodID, CC_No, CC_ID, COAID);

CREATE VIEW vGLBalanceSummary AS
SELECT COAID, PeriodID,
    Begin1, Dr1 AS Debit1, Cr1 AS Credit1, Begin1 + Dr1 - Cr1 AS Ending1,
    Begin2, Dr2 AS Debit2, Cr2 AS Credit2, Begin2 + Dr2 - Cr2 AS Ending2
FROM (
    SELECT b.COAID, b.PeriodID, b.Dr1, b.Cr1, b.Dr2, b.Cr2,
        CASE WHEN a.AccType IN ('L', 'R') THEN -b.Begin1 ELSE b.Begin1 END AS Begin1,
        CASE WHEN a.AccType IN ('L', 'R') THEN -b.Begin2 ELSE b.Begin2 END AS Begin2
    FROM GLBalance b
    JOIN GLCOA a ON a.COAID = b.COAID
) debitPositive;

CREATE VIEW vGLCCAccountSummary AS
SELECT PeriodID, COAID, CC_No, CC_ID, Code,
    Begin1, Dr1 AS DB1, Cr1 AS CR1, Begin1 + Dr1 - Cr1 AS Ending1,
    Begin2, Dr2 AS DB2, Cr2 AS CR2, Begin2 + Dr2 - Cr2 AS Ending2
FROM (
    SELECT b.PeriodID, b.COAID, b.CC_No, b.CC_ID, a.Code, b.Dr1, b.Cr1, b.Dr2, b.Cr2,
        CASE WHEN a.AccType IN ('L', 'R') THEN -b.Begin1 ELSE b.Begin1 END AS Begin1,
        CASE WHEN a.AccType IN ('L', 'R') THEN -b.Begin2 ELSE b.Begin2 END AS Begin2
    FROM GLTransCCBalance b
    JOIN GLCOA a ON a.COAID = b.COAID
) debitPositive;
