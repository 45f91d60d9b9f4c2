-- The room that step 22 left in the headers' pages is kept by the server only in pages written after it, so
-- books that had headers before it kept them in full pages. Rewriting the table gives every page its room.
@postgresql CLUSTER GLTRHdr USING gltrhdr_pkey;
@postgresql ALTER TABLE GLTRHdr SET WITHOUT CLUSTER;
