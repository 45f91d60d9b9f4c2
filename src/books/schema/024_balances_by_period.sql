-- The balances of one period lie together, in the order of their keys. Posting a month then writes the pages
-- of that month alone, and not a page of every account's earlier months as well, however long the books are;
-- and the reports, which read a period or a span of periods at a time, read the pages of those periods. The
-- index by period became the key itself. SQLite cannot change a key, so there the tables are copied.

@postgresql ALTER TABLE GLBalance DROP CONSTRAINT glbalance_pkey;
@postgresql ALTER TABLE GLBalance ADD PRIMARY KEY (PeriodID, COAID);
@postgresql DROP INDEX GLBalance_period;
@postgresql ALTER TABLE GLTransCCBalance DROP CONSTRAINT gltransccbalance_pkey;
@postgresql ALTER TABLE GLTransCCBalance ADD PRIMARY KEY (PeriodID, COAID, CC_No, CC_ID);

@sqlite DROP VIEW vGLBalanceSummary;
@sqlite DROP VIEW vGLCCAccountSummary;

@sqlite CREATE TABLE GLBalanceByPeriod (
@sqlite     COAID    INTEGER NOT NULL REFERENCES GLCOA (COAID),
@sqlite     PeriodID INTEGER NOT NULL REFERENCES KXPeriod (PeriodID),
@sqlite     Begin_   AMOUNT NOT NULL DEFAULT 0,
@sqlite     Dr       AMOUNT NOT NULL DEFAULT 0,
@sqlite     Cr       AMOUNT NOT NULL DEFAULT 0,
@sqlite     Begin1   AMOUNT NOT NULL DEFAULT 0,
@sqlite     Dr1      AMOUNT NOT NULL DEFAULT 0,
@sqlite     Cr1      AMOUNT NOT NULL DEFAULT 0,
@sqlite     Begin2   AMOUNT NOT NULL DEFAULT 0,
@sqlite     Dr2      AMOUNT NOT NULL DEFAULT 0,
@sqlite     Cr2      AMOUNT NOT NULL DEFAULT 0,
@sqlite     StatBeg  AMOUNT NOT NULL DEFAULT 0,
@sqlite     StatDr   AMOUNT NOT NULL DEFAULT 0,
@sqlite     StatCr   AMOUNT NOT NULL DEFAULT 0,
@sqlite     PRIMARY KEY (PeriodID, COAID)
@sqlite );
@sqlite INSERT INTO GLBalanceByPeriod SELECT * FROM GLBalance ORDER BY PeriodID, COAID;
@sqlite DROP TABLE GLBalance;
@sqlite ALTER TABLE GLBalanceByPeriod RENAME TO GLBalance;

@sqlite CREATE TABLE GLTransCCBalanceByPeriod (
@sqlite     COAID    INTEGER NOT NULL REFERENCES GLCOA (COAID),
@sqlite     PeriodID INTEGER NOT NULL REFERENCES KXPeriod (PeriodID),
@sqlite     CC_No    INTEGER NOT NULL,
@sqlite     CC_ID    TEXT(10) NOT NULL,
@sqlite     Begin_   AMOUNT NOT NULL DEFAULT 0,
@sqlite     Dr       AMOUNT NOT NULL DEFAULT 0,
@sqlite     Cr       AMOUNT NOT NULL DEFAULT 0,
@sqlite     Begin1   AMOUNT NOT NULL DEFAULT 0,
@sqlite     Dr1      AMOUNT NOT NULL DEFAULT 0,
@sqlite     Cr1      AMOUNT NOT NULL DEFAULT 0,
@sqlite     Begin2   AMOUNT NOT NULL DEFAULT 0,
@sqlite     Dr2      AMOUNT NOT NULL DEFAULT 0,
@sqlite     Cr2      AMOUNT NOT NULL DEFAULT 0,
@sqlite     PRIMARY KEY (PeriodID, COAID, CC_No, CC_ID),
@sqlite     FOREIGN KEY (CC_No, CC_ID) REFERENCES GLCostCenter (CC_No, CC_ID)
@sqlite );
@sqlite INSERT INTO GLTransCCBalanceByPeriod SELECT * FROM GLTransCCBalance ORDER BY PeriodID, COAID, CC_No, CC_ID;
@sqlite DROP TABLE GLTransCCBalance;
@sqlite ALTER TABLE GLTransCCBalanceByPeriod RENAME TO GLTransCCBalance;
@sqlite CREATE INDEX GLTransCCBalance_period ON GLTransCCBalance (PeriodID, CC_No, CC_ID, COAID);

@sqlite CREATE VIEW vGLBalanceSummary AS
@sqlite SELECT COAID, PeriodID,
@sqlite     Begin1, Dr1 AS Debit1, Cr1 AS Credit1, Begin1 + Dr1 - Cr1 AS Ending1,
@sqlite     Begin2, Dr2 AS Debit2, Cr2 AS Credit2, Begin2 + Dr2 - Cr2 AS Ending2
@sqlite FROM (
@sqlite     SELECT b.COAID, b.PeriodID, b.Dr1, b.Cr1, b.Dr2, b.Cr2,
@sqlite         CASE WHEN a.AccType IN ('L', 'R') THEN -b.Begin1 ELSE b.Begin1 END AS Begin1,
@sqlite         CASE WHEN a.AccType IN ('L', 'R') THEN -b.Begin2 ELSE b.Begin2 END AS Begin2
@sqlite     FROM GLBalance b
@sqlite     JOIN GLCOA a ON a.COAID = b.COAID
@sqlite ) debitPositive;

@sqlite CREATE VIEW vGLCCAccountSummary AS
@sqlite SELECT PeriodID, COAID, CC_No, CC_ID, Code,
@sqlite     Begin1, Dr1 AS DB1, Cr1 AS CR1, Begin1 + Dr1 - Cr1 AS Ending1,
@sqlite     Begin2, Dr2 AS DB2, Cr2 AS CR2, Begin2 + Dr2 - Cr2 AS Ending2
@sqlite FROM (
@sqlite     SELECT b.PeriodID, b.COAID, b.CC_No, b.CC_ID, a.Code, b.Dr1, b.Cr1, b.Dr2, b.Cr2,
@sqlite         CASE WHEN a.AccType IN ('L', 'R') THEN -b.Begin1 ELSE b.Begin1 END AS Begin1,
@sqlite         CASE WHEN a.AccType IN ('L', 'R') THEN -b.Begin2 ELSE b.Begin2 END AS Begin2
@sqlite     FROM GLTransCCBalance b
@sqlite     JOIN GLCOA a ON a.COAID = b.COAID
@sqlite ) debitPositive;
