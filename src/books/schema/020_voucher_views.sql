-- What the voucher editors and their lookups read.

CREATE VIEW vSumCATRDtl AS
SELECT h.SiteID, h.CATRSys,
    coalesce(sum(d.AmountCA), 0) AS TAmountCA, coalesce(sum(d.Amount1), 0) AS TAmount1,
    coalesce(sum(d.Amount2), 0) AS TAmount2, coalesce(sum(d.Amount), 0) AS TAmount
FROM CATRHdr h
LEFT JOIN CATRDtl d ON d.SiteID = h.SiteID AND d.CATRSys = h.CATRSys
GROUP BY h.SiteID, h.CATRSys;

CREATE VIEW vSumCACheckDtl AS
SELECT SiteID, CATRSys, CA_DetSys, count(*) AS Checks,
    sum(Amount) AS TAmount, sum(Amount1) AS TAmount1, sum(Amount2) AS TAmount2
FROM CACheckDtl
GROUP BY SiteID, CATRSys, CA_DetSys;

CREATE VIEW vCAAdvance_To_Settle AS
SELECT h.TRNo, h.SiteID, h.CATRSys, coalesce(h.EntityID, '') AS EntityID, coalesce(h.TRType, '') AS TRType,
    h.TRDate, coalesce(h.EmployeeID, '') AS EmployeeID,
    (SELECT coalesce(sum(d.AmountCA), 0)
     FROM CATRDtl d
     JOIN CACashAccounts c ON c.COAID = d.COAID
     WHERE d.SiteID = h.SiteID AND d.CATRSys = h.CATRSys AND c.CB_ = 4) AS Amount,
    (SELECT coalesce(sum(d.AmountCA), 0)
     FROM CATRHdr s
     JOIN CATRDtl d ON d.SiteID = s.SiteID AND d.CATRSys = s.CATRSys
     WHERE s.AdvanceNo = h.TRNo AND s.Void_ = 0) AS Settled
FROM CATRHdr h
WHERE h.Advance_ = 1 AND h.DocType <> '9' AND h.Approved = 1 AND h.Void_ = 0 AND h.TRNo IS NOT NULL;

CREATE VIEW vInvoiceToPay AS
SELECT s.SiteID, s.Sys, s.No_, h.TRNo, s.Duedate, h.TRManualRef,
    coalesce(h.CustomerID, '') AS CustomerID, coalesce(h.SupplierID, '') AS SupplierID, h.CurrencyID, s.Amount,
    s.Amount - (SELECT coalesce(sum(a.Amount), 0)
                FROM RPPmtAllocation a
                WHERE a.SchSiteID = s.SiteID AND a.SchSys = s.Sys AND a.SchNo_ = s.No_) AS Discrepancy,
    h.OrderNo, h.ShipNo
FROM RPSchedule s
JOIN RPTransHdr h ON h.SiteID = s.SiteID AND h.Sys = s.Sys;
