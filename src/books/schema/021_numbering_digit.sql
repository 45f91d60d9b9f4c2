-- A journal type's numbering mode is the digit "1" to "5", as its forms and lists show it; a type whose
-- mode was never chosen holds the blank.

ALTER TABLE GLJournalType ADD COLUMN NumberingDigit TEXT(1) NOT NULL DEFAULT ''
    CHECK (NumberingDigit IN ('', '1', '2', '3', '4', '5'));

UPDATE GLJournalType SET NumberingDigit = CASE WHEN Numbering BETWEEN 1 AND 5 THEN CAST(Numbering AS TEXT) ELSE '' END;

ALTER TABLE GLJournalType DROP COLUMN Numbering;

ALTER TABLE GLJournalType RENAME COLUMN NumberingDigit TO Numbering;
