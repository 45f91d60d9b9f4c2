-- Cash-flow codes, in subgroups, in groups.

CREATE TABLE GLCFGroup1 (
    GroupID     TEXT(10) NOT NULL,
    Description TEXT(200) NOT NULL DEFAULT '',
    PRIMARY KEY (GroupID)
);

CREATE TABLE GLCFGroup2 (
    GroupID2    TEXT(10) NOT NULL,
    GroupID     TEXT(10) REFERENCES GLCFGroup1 (GroupID),
    Description TEXT(200) NOT NULL DEFAULT '',
    PRIMARY KEY (GroupID2)
);
CREATE INDEX GLCFGroup2_group ON GLCFGroup2 (GroupID);

CREATE TABLE GLCashFlow (
    CashFlowID  TEXT(10) NOT NULL,
    GroupID2    TEXT(10) REFERENCES GLCFGroup2 (GroupID2),
    IO          TEXT(1) NOT NULL DEFAULT '',
    Description TEXT(200) NOT NULL DEFAULT '',
    PRIMARY KEY (CashFlowID)
);
CREATE INDEX GLCashFlow_subgroup ON GLCashFlow (GroupID2);
