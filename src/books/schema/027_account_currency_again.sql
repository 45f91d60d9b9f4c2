-- An account always has a currency. One that was kept without takes the company's first working currency,
-- or the first currency there is in books without a setup.
UPDATE GLCOA SET CurrencyID = coalesce((SELECT Currency1 FROM KXSetup WHERE ID = 1), (SELECT min(CurrencyID) FROM KXCurrency)) WHERE CurrencyID IS NULL;
-- The column refuses a blank again, unless some account is left without one, which books without any
-- currency could hold: those stay as they are rather than fail to open.
@postgresql DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM GLCOA WHERE CurrencyID IS NULL) THEN ALTER TABLE GLCOA ALTER COLUMN CurrencyID SET NOT NULL; END IF; END $$;
@sqlite PRAGMA writable_schema = ON;
@sqlite UPDATE sqlite_schema SET sql = replace(sql, ' REFERENCES KXCurrency', ' NOT NULL REFERENCES KXCurrency') WHERE type = 'table' AND name = 'GLCOA' AND sql NOT LIKE '%NOT NULL REFERENCES KXCurrency%' AND NOT EXISTS (SELECT 1 FROM GLCOA WHERE CurrencyID IS NULL);
@sqlite PRAGMA writable_schema = RESET;
-- Connections that read the schema before read it again, as after the step that took the word away.
@sqlite CREATE TABLE TarneSchemaChanged (Changed INTEGER);
@sqlite DROP TABLE TarneSchemaChanged;
