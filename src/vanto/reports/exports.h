#pragma once

// The financial report formatter. A list or a copy window works on the definition, column or row in its
// buffer.

namespace vanto {

void TGLRPTLIST();
void FGLRPTLIST();
void FGLRPTLISTUSERS();
void PRECOPYGLRPTLIST();

void TGLRPTCOLS();
void FGLRPTCOLS();
void PRECOPYGLRPTCOL();
void FGLRPTCCDTL();

void TGLRPTROWS();
void FGLRPTROWS();
void FROWDETAILS();
void FROWTOTALDETAILS();
void PRECOPYGLRPTROW();

} // namespace vanto
