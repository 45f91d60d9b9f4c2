-- What the whole suite shares: its users and their rights, its settings, and its print buttons.

CREATE TABLE KXUser (
    LoginID TEXT(12) NOT NULL PRIMARY KEY CHECK (LoginID <> ''),
    Name TEXT(40) NOT NULL,
    UserGroup TEXT(20) NOT NULL,
    SecurityLevel INTEGER NOT NULL CHECK (SecurityLevel BETWEEN 1 AND 3),
    PasswordHash TEXT(128) NOT NULL,
    SiteID1 TEXT(10) NOT NULL,
    SiteID2 TEXT(10) NOT NULL,
    Entity1 TEXT(10) NOT NULL,
    Entity2 TEXT(10) NOT NULL,
    EnterEntity FLAG NOT NULL
);

CREATE TABLE KXUserRights (
    LoginID TEXT(12) NOT NULL REFERENCES KXUser (LoginID) ON DELETE CASCADE,
    AccessName TEXT(40) NOT NULL,
    Granted INTEGER NOT NULL,
    Withheld INTEGER NOT NULL,
    PRIMARY KEY (LoginID, AccessName)
);

CREATE TABLE LoginEntities (
    LoginID TEXT(12) NOT NULL REFERENCES KXUser (LoginID) ON DELETE CASCADE,
    EntityID TEXT(10) NOT NULL,
    PRIMARY KEY (LoginID, EntityID)
);

CREATE TABLE KXConfig (
    Name TEXT(30) NOT NULL PRIMARY KEY,
    Setting TEXT(255) NOT NULL
);

CREATE TABLE KXPreserved (
    LoginID TEXT(12) NOT NULL,
    Section TEXT(40) NOT NULL,
    Name TEXT(40) NOT NULL,
    Setting TEXT(255) NOT NULL,
    PRIMARY KEY (LoginID, Section, Name)
);

CREATE TABLE KXEntConfig (
    EntityID TEXT(10) NOT NULL,
    Name TEXT(60) NOT NULL,
    Module TEXT(10) NOT NULL,
    Setting TEXT(255) NOT NULL,
    PRIMARY KEY (EntityID, Name)
);

CREATE TABLE KX_PrintButtonReportFile (
    ReportID TEXT(10) NOT NULL PRIMARY KEY,
    ReportFile TEXT(255) NOT NULL,
    Label TEXT(12) NOT NULL
);

CREATE TABLE KX_PrintButtonParameter (
    ReportID TEXT(10) NOT NULL REFERENCES KX_PrintButtonReportFile (ReportID) ON DELETE CASCADE,
    ParamName TEXT(20) NOT NULL,
    ParamType TEXT(10) NOT NULL,
    ParamKind TEXT(1) NOT NULL,
    ParamValue TEXT(255) NOT NULL,
    PRIMARY KEY (ReportID, ParamName)
);
