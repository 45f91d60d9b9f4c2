-- What lists and inquiries read of the journals. Read a view of totals by its key: joined to another table,
-- it is computed whole.

CREATE VIEW vGLTRDtl AS
SELECT SiteID, GLTRSys, GLDetSys,
    CASE DC WHEN 'D' THEN Amount ELSE 0 END AS DB,
    CASE DC WHEN 'C' THEN Amount ELSE 0 END AS CR,
    CASE DC WHEN 'D' THEN Amount1 ELSE 0 END AS DB1,
    CASE DC WHEN 'C' THEN Amount1 ELSE 0 END AS CR1,
    CASE DC WHEN 'D' THEN Amount2 ELSE 0 END AS DB2,
    CASE DC WHEN 'C' THEN Amount2 ELSE 0 END AS CR2,
    CASE DC WHEN 'D' THEN STAT ELSE 0 END AS StatDB,
    CASE DC WHEN 'C' THEN STAT ELSE 0 END AS StatCR
FROM GLTRDtl;

CREATE VIEW VSUMGLTRDTL AS
SELECT h.SiteID, h.GLTRSys,
    sum(CASE d.DC WHEN 'D' THEN d.Amount ELSE 0 END) AS TDB,
    sum(CASE d.DC WHEN 'C' THEN d.Amount ELSE 0 END) AS TCR,
    sum(CASE d.DC WHEN 'D' THEN d.Amount1 ELSE 0 END) AS TDB1,
    sum(CASE d.DC WHEN 'C' THEN d.Amount1 ELSE 0 END) AS TCR1,
    sum(CASE d.DC WHEN 'D' THEN d.Amount2 ELSE 0 END) AS TDB2,
    sum(CASE d.DC WHEN 'C' THEN d.Amount2 ELSE 0 END) AS TCR2,
    sum(CASE d.DC WHEN 'D' THEN d.Amount1 WHEN 'C' THEN -d.Amount1 ELSE 0 END) AS Balance1,
    sum(CASE d.DC WHEN 'D' THEN d.Amount2 WHEN 'C' THEN -d.Amount2 ELSE 0 END) AS Balance2
FROM GLTRHdr h
LEFT JOIN GLTRDtl d ON d.SiteID = h.SiteID AND d.GLTRSys = h.GLTRSys
GROUP BY h.SiteID, h.GLTRSys;

CREATE VIEW vGLTRCCDtl AS
SELECT s.SiteID, s.GLTRSys, s.GLDetSys, s.CC_No AS cc_no, s.CC_ID AS cc_id,
    CASE d.DC WHEN 'D' THEN s.Amount1 ELSE 0 END AS DB1,
    CASE d.DC WHEN 'C' THEN s.Amount1 ELSE 0 END AS CR1,
    CASE d.DC WHEN 'D' THEN s.Amount2 ELSE 0 END AS DB2,
    CASE d.DC WHEN 'C' THEN s.Amount2 ELSE 0 END AS CR2
FROM GLTRCCDtl s
JOIN GLTRDtl d ON d.SiteID = s.SiteID AND d.GLTRSys = s.GLTRSys AND d.GLDetSys = s.GLDetSys;

CREATE VIEW VSUMGLTRCCDTL AS
SELECT SiteID, GLTRSys, GLDetSys, CC_No,
    sum(Pct) AS TPct, sum(Amount) AS TAmount, sum(Amount1) AS TAmount1, sum(Amount2) AS TAmount2
FROM GLTRCCDtl
GROUP BY SiteID, GLTRSys, GLDetSys, CC_No;

CREATE VIEW vGLSubsidiary AS
SELECT d.SiteID, d.GLTRSys, d.GLDetSys, d.COAID, d.PeriodID, h.TRDate, h.Posted AS posted,
    coalesce(h.BatchID, '') AS BatchID, t.JournalType, h.JournalNo, h.Remarks, h.Approved,
    t.Budget_ AS BUDGET_, d.Description,
    CASE d.DC WHEN 'D' THEN d.Amount ELSE 0 END AS DB,
    CASE d.DC WHEN 'C' THEN d.Amount ELSE 0 END AS CR,
    CASE d.DC WHEN 'D' THEN d.Amount1 ELSE 0 END AS DB1,
    CASE d.DC WHEN 'C' THEN d.Amount1 ELSE 0 END AS CR1,
    CASE d.DC WHEN 'D' THEN d.Amount2 ELSE 0 END AS DB2,
    CASE d.DC WHEN 'C' THEN d.Amount2 ELSE 0 END AS CR2,
    CASE d.DC WHEN 'D' THEN d.STAT ELSE 0 END AS DBStat,
    CASE d.DC WHEN 'C' THEN d.STAT ELSE 0 END AS CRStat
FROM GLTRDtl d
JOIN GLTRHdr h ON h.SiteID = d.SiteID AND h.GLTRSys = d.GLTRSys
JOIN GLJournalType t ON t.JournalType = h.JournalType
WHERE h.Void_ = 0;

CREATE VIEW vGLSumSubsPosted AS
SELECT PeriodID, COAID, sum(DB) AS DB, sum(CR) AS CR, sum(DB1) AS DB1, sum(CR1) AS CR1,
    sum(DB2) AS DB2, sum(CR2) AS CR2, sum(DBStat) AS DBStat, sum(CRStat) AS CRStat
FROM vGLSubsidiary
WHERE BUDGET_ = 0 AND posted = 1
GROUP BY PeriodID, COAID;

CREATE VIEW vGLSumSubsUnposted AS
SELECT PeriodID, COAID, sum(DB) AS DB, sum(CR) AS CR, sum(DB1) AS DB1, sum(CR1) AS CR1,
    sum(DB2) AS DB2, sum(CR2) AS CR2, sum(DBStat) AS DBStat, sum(CRStat) AS CRStat
FROM vGLSubsidiary
WHERE BUDGET_ = 0 AND posted = 0
GROUP BY PeriodID, COAID;

CREATE VIEW vGLSumSubsUnposted_BGT AS
SELECT PeriodID, COAID, sum(DB) AS DB, sum(CR) AS CR, sum(DB1) AS DB1, sum(CR1) AS CR1,
    sum(DB2) AS DB2, sum(CR2) AS CR2, sum(DBStat) AS DBStat, sum(CRStat) AS CRStat
FROM vGLSubsidiary
WHERE BUDGET_ = 1
GROUP BY PeriodID, COAID;
