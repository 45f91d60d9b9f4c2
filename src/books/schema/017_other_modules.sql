-- What the ledger reads of the suite's other modules.

CREATE TABLE KXTrType (
    TrType    TEXT(5) NOT NULL,
    TR        TEXT(2) NOT NULL,
    Transcode INTEGER NOT NULL,
    System_   INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (TrType, TR, Transcode)
);

CREATE TABLE RPTrType (
    TrType    TEXT(5) NOT NULL,
    TR        TEXT(2) NOT NULL,
    Transcode INTEGER NOT NULL,
    System_   INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (TrType, TR, Transcode)
);

CREATE TABLE PRTrType (
    TrType    TEXT(5) NOT NULL,
    TR        TEXT(2) NOT NULL,
    Transcode INTEGER NOT NULL,
    System_   INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (TrType, TR, Transcode)
);

CREATE TABLE INTransHdr (
    SiteID TEXT(10) NOT NULL REFERENCES KXSite (SiteID),
    Sys    INTEGER NOT NULL,
    TrNo   TEXT(15) NOT NULL DEFAULT '',
    RO_    INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (SiteID, Sys)
);
CREATE INDEX INTransHdr_number ON INTransHdr (TrNo);

CREATE TABLE INLocation (
    LocationID TEXT(10) NOT NULL,
    WIP_Acc    INTEGER REFERENCES GLCOA (COAID),
    PRIMARY KEY (LocationID)
);

CREATE TABLE FA_TRANS (
    SiteID TEXT(10) NOT NULL REFERENCES KXSite (SiteID),
    Sys    INTEGER NOT NULL,
    TRNo   TEXT(15) NOT NULL DEFAULT '',
    PRIMARY KEY (SiteID, Sys)
);
CREATE INDEX FA_TRANS_number ON FA_TRANS (TRNo);

CREATE TABLE ARTableNames (
    ID             INTEGER NOT NULL,
    UseReceivable_ FLAG NOT NULL DEFAULT 0,
    PRIMARY KEY (ID)
);

CREATE TABLE ARGLGroupDtl (
    GLGroup       TEXT(10) NOT NULL,
    EntityID      TEXT(10) NOT NULL REFERENCES KXEntity (EntityID),
    ReceivableAcc INTEGER REFERENCES GLCOA (COAID),
    DeferredAcc   INTEGER REFERENCES GLCOA (COAID),
    PRIMARY KEY (GLGroup, EntityID)
);

CREATE TABLE ARCustomer (
    CustomerID TEXT(10) NOT NULL,
    Name       TEXT(200) NOT NULL DEFAULT '',
    Address    TEXT(200) NOT NULL DEFAULT '',
    GLGroup    TEXT(10) NOT NULL DEFAULT '',
    PRIMARY KEY (CustomerID)
);

CREATE TABLE APSupplier (
    SupplierID TEXT(10) NOT NULL,
    Name       TEXT(200) NOT NULL DEFAULT '',
    PRIMARY KEY (SupplierID)
);

CREATE TABLE RPTransHdr (
    SiteID      TEXT(10) NOT NULL REFERENCES KXSite (SiteID),
    Sys         INTEGER NOT NULL,
    TRNo        TEXT(15) NOT NULL DEFAULT '',
    TRManualRef TEXT(25) NOT NULL DEFAULT '',
    CustomerID  TEXT(10) REFERENCES ARCustomer (CustomerID),
    SupplierID  TEXT(10) REFERENCES APSupplier (SupplierID),
    CurrencyID  TEXT(3) NOT NULL REFERENCES KXCurrency (CurrencyID),
    OrderNo     TEXT(255) NOT NULL DEFAULT '',
    ShipNo      TEXT(255) NOT NULL DEFAULT '',
    PRIMARY KEY (SiteID, Sys)
);
CREATE INDEX RPTransHdr_number ON RPTransHdr (TRNo);

CREATE TABLE RPSchedule (
    SiteID  TEXT(10) NOT NULL,
    Sys     INTEGER NOT NULL,
    No_     INTEGER NOT NULL,
    Duedate DATE,
    Amount  AMOUNT NOT NULL DEFAULT 0,
    PRIMARY KEY (SiteID, Sys, No_),
    FOREIGN KEY (SiteID, Sys) REFERENCES RPTransHdr (SiteID, Sys) ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE TABLE KXEmployee (
    EmployeeID TEXT(10) NOT NULL,
    Name       TEXT(50) NOT NULL DEFAULT '',
    EmpBlocked FLAG NOT NULL DEFAULT 0,
    PRIMARY KEY (EmployeeID)
);

CREATE TABLE KXEmployeeEntities (
    EmployeeID TEXT(10) NOT NULL REFERENCES KXEmployee (EmployeeID) ON DELETE CASCADE ON UPDATE CASCADE,
    EntityID   TEXT(10) NOT NULL REFERENCES KXEntity (EntityID) ON DELETE CASCADE ON UPDATE CASCADE,
    PRIMARY KEY (EmployeeID, EntityID)
);

CREATE TABLE KXProjects (
    ProjectID TEXT(10) NOT NULL,
    PRIMARY KEY (ProjectID)
);
