-- Posting rewrites each journal's header. On the server, room left in every page lets the new version of a
-- row stay in the page of the old, where it needs no new entry in each index of the headers.
@postgresql ALTER TABLE GLTRHdr SET (fillfactor = 45);
