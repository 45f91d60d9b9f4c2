-- An account may be kept without a currency. SQLite cannot drop a NOT NULL by ALTER TABLE; its own way is to
-- take the word out of the stored definition, which changes nothing in the rows, and to read the schema again.
@postgresql ALTER TABLE GLCOA ALTER COLUMN CurrencyID DROP NOT NULL;
@sqlite PRAGMA writable_schema = ON;
@sqlite UPDATE sqlite_schema SET sql = replace(sql, 'NOT NULL REFERENCES KXCurrency', 'REFERENCES KXCurrency') WHERE type = 'table' AND name = 'GLCOA';
@sqlite PRAGMA writable_schema = RESET;
-- A connection that read the schema before would go on holding the account to a currency, unless the schema's
-- version moves on, as any change of the schema makes it do.
@sqlite CREATE TABLE TarneSchemaChanged (Changed INTEGER);
@sqlite DROP TABLE TarneSchemaChanged;
