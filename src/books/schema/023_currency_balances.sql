-- What posting has moved on each account in each currency of its lines, period by period, as plain sums.
-- Forex revalues an account's holding of a currency from these rows, so that closing a month reads no line of
-- the months before it. Nothing is carried from one period to the next: a holding is the sum of the periods
-- up to the one revalued.

CREATE TABLE GLCurrencyBalance (
    COAID      INTEGER NOT NULL REFERENCES GLCOA (COAID),
    PeriodID   INTEGER NOT NULL REFERENCES KXPeriod (PeriodID),
    CurrencyID TEXT(3) NOT NULL REFERENCES KXCurrency (CurrencyID),
    Dr         AMOUNT NOT NULL DEFAULT 0,
    Cr         AMOUNT NOT NULL DEFAULT 0,
    Dr1        AMOUNT NOT NULL DEFAULT 0,
    Cr1        AMOUNT NOT NULL DEFAULT 0,
    Dr2        AMOUNT NOT NULL DEFAULT 0,
    Cr2        AMOUNT NOT NULL DEFAULT 0,
    PRIMARY KEY (PeriodID, COAID, CurrencyID)
);

INSERT INTO GLCurrencyBalance (COAID, PeriodID, CurrencyID, Dr, Cr, Dr1, Cr1, Dr2, Cr2)
SELECT l.COAID, h.PeriodID, l.CurrencyID,
    sum(CASE WHEN l.DC = 'D' THEN l.Amount ELSE 0 END), sum(CASE WHEN l.DC = 'C' THEN l.Amount ELSE 0 END),
    sum(CASE WHEN l.DC = 'D' THEN l.Amount1 ELSE 0 END), sum(CASE WHEN l.DC = 'C' THEN l.Amount1 ELSE 0 END),
    sum(CASE WHEN l.DC = 'D' THEN l.Amount2 ELSE 0 END), sum(CASE WHEN l.DC = 'C' THEN l.Amount2 ELSE 0 END)
FROM GLTRDtl l
JOIN GLTRHdr h ON h.SiteID = l.SiteID AND h.GLTRSys = l.GLTRSys
WHERE h.Posted = 1
GROUP BY l.COAID, h.PeriodID, l.CurrencyID;

DELETE FROM GLCurrencyBalance WHERE Dr = 0 AND Cr = 0 AND Dr1 = 0 AND Cr1 = 0 AND Dr2 = 0 AND Cr2 = 0;
