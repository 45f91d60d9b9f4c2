-- The logs, and what the forex run remembers.

CREATE TABLE KXExceptionLog (
    Sys         INTEGER NOT NULL,
    EventDate   STAMP,
    EventStatus INTEGER NOT NULL DEFAULT 0,
    EventStr    TEXT(255) NOT NULL DEFAULT '',
    Module      TEXT(3) NOT NULL DEFAULT '',
    Menu        TEXT(25) NOT NULL DEFAULT '',
    Submenu     TEXT(25) NOT NULL DEFAULT '',
    UserID      TEXT(15) NOT NULL DEFAULT '',
    PRIMARY KEY (Sys)
);
CREATE INDEX KXExceptionLog_date ON KXExceptionLog (Module, EventDate);

CREATE TABLE KXTempExceptionLog (
    SessionID      INTEGER NOT NULL,
    Sys            INTEGER NOT NULL,
    EventDate_DATE DATE,
    EventDate_TIME TIME,
    EventStatus    INTEGER NOT NULL DEFAULT 0,
    EventStr       TEXT(255) NOT NULL DEFAULT '',
    Menu           TEXT(25) NOT NULL DEFAULT '',
    Submenu        TEXT(25) NOT NULL DEFAULT '',
    UserID         TEXT(15) NOT NULL DEFAULT '',
    PRIMARY KEY (SessionID, Sys)
);

CREATE TABLE KXDeleteLog (
    Sys       INTEGER NOT NULL,
    EventDate STAMP,
    Module    TEXT(3) NOT NULL DEFAULT '',
    TrType    TEXT(5) NOT NULL DEFAULT '',
    TrNo      TEXT(15) NOT NULL DEFAULT '',
    UserID    TEXT(15) NOT NULL DEFAULT '',
    PRIMARY KEY (Sys)
);

CREATE TABLE KXCalculateUFXLog (
    AppID      TEXT(3) NOT NULL,
    PeriodID   INTEGER NOT NULL REFERENCES KXPeriod (PeriodID) ON DELETE CASCADE ON UPDATE CASCADE,
    EntityID   TEXT(10) NOT NULL REFERENCES KXEntity (EntityID) ON DELETE CASCADE ON UPDATE CASCADE,
    Reprocess_ FLAG NOT NULL DEFAULT 0,
    PRIMARY KEY (AppID, PeriodID, EntityID)
);

CREATE TABLE GLUFXPostList (
    PeriodID      INTEGER NOT NULL REFERENCES KXPeriod (PeriodID) ON DELETE CASCADE ON UPDATE CASCADE,
    No_           INTEGER NOT NULL,
    TransPeriod   INTEGER NOT NULL DEFAULT 0,
    "transaction" TEXT(25) NOT NULL DEFAULT '',
    TRNo          TEXT(15) NOT NULL DEFAULT '',
    CurrencyID    TEXT(3) NOT NULL DEFAULT '',
    RelatedPeriod INTEGER NOT NULL DEFAULT 0,
    RelatedTRNo   TEXT(15) NOT NULL DEFAULT '',
    PRIMARY KEY (PeriodID, No_)
);
