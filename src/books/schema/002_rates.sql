-- Currencies and exchange rates.

CREATE TABLE KXCurrency (
    CurrencyID  TEXT(3) NOT NULL,
    Description TEXT(25) NOT NULL DEFAULT '',
    FormatType  TEXT(10) NOT NULL DEFAULT '',
    LocalSymbol TEXT(5) NOT NULL DEFAULT '',
    PRIMARY KEY (CurrencyID)
);

CREATE TABLE KXXRType (
    XRType      TEXT(5) NOT NULL,
    Description TEXT(25) NOT NULL DEFAULT '',
    PRIMARY KEY (XRType)
);

CREATE TABLE KXXRPeriod (
    XRPeriod INTEGER NOT NULL,
    Date1    DATE,
    Date2    DATE,
    XRType   TEXT(5) NOT NULL REFERENCES KXXRType (XRType),
    PRIMARY KEY (XRPeriod),
    CHECK (Date1 <= Date2)
);
CREATE INDEX KXXRPeriod_type ON KXXRPeriod (XRType, XRPeriod);

CREATE TABLE KXXRate (
    XRPeriod INTEGER NOT NULL REFERENCES KXXRPeriod (XRPeriod) ON DELETE CASCADE ON UPDATE CASCADE,
    Ccy1     TEXT(3) NOT NULL REFERENCES KXCurrency (CurrencyID),
    Ccy2     TEXT(3) NOT NULL REFERENCES KXCurrency (CurrencyID),
    Rate     RATE NOT NULL DEFAULT 0,
    PRIMARY KEY (XRPeriod, Ccy1, Ccy2)
);
