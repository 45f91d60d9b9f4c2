-- Accounting periods.

CREATE TABLE KXPeriod (
    PeriodID          INTEGER NOT NULL,
    Description       TEXT(25) NOT NULL DEFAULT '',
    StartDate         DATE,
    EndDate           DATE,
    GLStatus          INTEGER NOT NULL DEFAULT 0 CHECK (GLStatus BETWEEN 0 AND 2),
    CAStatus          INTEGER NOT NULL DEFAULT 0 CHECK (CAStatus BETWEEN 0 AND 2),
    OtherStatus1      INTEGER NOT NULL DEFAULT 0 CHECK (OtherStatus1 BETWEEN 0 AND 2),
    OtherStatus2      INTEGER NOT NULL DEFAULT 0 CHECK (OtherStatus2 BETWEEN 0 AND 2),
    OtherStatus3      INTEGER NOT NULL DEFAULT 0 CHECK (OtherStatus3 BETWEEN 0 AND 2),
    GLTransfer_       FLAG NOT NULL DEFAULT 0,
    PeriodYear        INTEGER NOT NULL DEFAULT 0,
    PeriodMonth       INTEGER NOT NULL DEFAULT 0,
    ClosingRateStart_ FLAG NOT NULL DEFAULT 0,
    ClosingRateID     INTEGER REFERENCES KXXRPeriod (XRPeriod),
    YearEnd_          FLAG NOT NULL DEFAULT 0,
    FAStatus          INTEGER NOT NULL DEFAULT 0 CHECK (FAStatus BETWEEN 0 AND 2),
    YearClosed_       FLAG NOT NULL DEFAULT 0,
    PRIMARY KEY (PeriodID),
    CHECK (StartDate <= EndDate)
);
